// The frame of the web page in Chromium's software WebGL against the desktop build's in Mesa's, in one run and
// alternating: the falling heap at a level's start, and the heap at rest. Both run the driver's `frames`, whose
// medians are the game's update and its drawing until the driver has finished. Then the page itself at rest on
// the menu, on two phones (390x844 points at a pixel ratio of 3, 412x915 at 2.6): the share of a core that all
// of the browser's processes take, for each page folder given (the built one by default), alternating. Needs build/stackmoor-drive, the page built (tools/web/build.sh) and
// tests/web's packages installed.
//
//   node tools/bench/web_frames.mjs [ROUNDS] [LEVEL] [PAGE_FOLDER...]
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import url from 'node:url';

const here = path.dirname(url.fileURLToPath(import.meta.url));
const root = path.join(here, '../..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
const { chromium } = require('playwright-core');
const rounds = Number(process.argv[2] ?? 3);
const level = Number(process.argv[3] ?? 5);
const folders = process.argv.length > 4 ? process.argv.slice(4) : [path.join(root, 'build-web/page')];
const kSize = [1170, 2532]; // A phone of 390x844 points at a pixel ratio of 3.
const kScript = ['frames 120', 'wait 10', 'frames 120'];
const kPhone = { viewport: { width: kSize[0] / 3, height: kSize[1] / 3 }, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true };
const kPhones = [kPhone, { ...kPhone, viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6 }];
// On the first phone, in points: the consent's button and the tutorial's Skip, which lie alike on the other.
const kTaps = [{ x: 195, y: 587 }, { x: 340, y: 27 }];
const kIdleSeconds = 10;

function native() {
    const output = execFileSync(path.join(root, 'build/stackmoor-drive'),
        ['--level', String(level), '--seed', '1', '--size', kSize.join('x')],
        { input: kScript.join('\n') + '\n', stdio: ['pipe', 'pipe', 'ignore'] });
    const answers = String(output).trim().split('\n').map((line) => JSON.parse(line));
    return [answers[0], answers[2]];
}

async function serve(folder) {
    const server = spawn(process.execPath, [path.join(root, 'tools/web/serve.mjs'), '--port', '0', '--root', folder],
        { stdio: ['ignore', 'pipe', 'inherit'] });
    const address = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(String(line).trim())));
    return { server, address };
}

const pages = await Promise.all(folders.map(serve));
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'] });

async function web() {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();
    await page.goto(`${pages[0].address}?test&level=${level}&seed=1`);
    await page.waitForFunction(() => document.body.classList.contains('playing'), null, { timeout: 120_000 });
    const answers = [];
    for (const line of kScript) answers.push(await page.evaluate((line) => window.stackmoor.drive(line), line));
    await context.close();
    return [answers[0], answers[2]];
}

// The processor time, in seconds, of this process's descendants: the browser's processes and the servers.
function browserSeconds() {
    const parents = new Map();
    const times = new Map();
    for (const entry of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            parents.set(Number(entry), Number(fields[1]));
            times.set(Number(entry), stat.includes('(chromium)') || stat.includes('(chrome')
                ? (Number(fields[11]) + Number(fields[12])) / 100 : 0);
        } catch {
            // Gone meanwhile.
        }
    }
    const isOurs = (pid) => {
        for (let at = pid; at > 1; at = parents.get(at)) if (at === process.pid) return true;
        return false;
    };
    return [...times].filter(([pid]) => isOurs(pid)).reduce((sum, [, seconds]) => sum + seconds, 0);
}

// The real page, its consent answered and the tutorial skipped on a first visit, resting on the menu
// ($STACKMOOR_IDLE_SHOT names a screenshot of it).
async function idle(address, phone) {
    const context = await browser.newContext(phone);
    const scale = phone.viewport.width / kPhone.viewport.width;
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForFunction(() => document.body.classList.contains('playing'), null, { timeout: 120_000 });
    for (const tap of kTaps) {
        await page.waitForTimeout(4000);
        await page.touchscreen.tap(tap.x * scale, tap.y * phone.viewport.height / kPhone.viewport.height);
    }
    // The next start goes to the menu.
    await page.waitForTimeout(4000);
    await page.reload();
    await page.waitForFunction(() => document.body.classList.contains('playing'), null, { timeout: 120_000 });
    await page.waitForTimeout(10_000);
    if (process.env.STACKMOOR_IDLE_SHOT) await page.screenshot({ path: process.env.STACKMOOR_IDLE_SHOT });
    const before = browserSeconds();
    await page.waitForTimeout(kIdleSeconds * 1000);
    const cores = (browserSeconds() - before) / kIdleSeconds;
    await context.close();
    return cores;
}

const rows = [];
const resting = kPhones.map(() => folders.map(() => []));
for (let round = 0; round < rounds; round++) {
    const [nativeFalling, nativeResting] = native();
    const [webFalling, webResting] = await web();
    rows.push({ nativeFalling, nativeResting, webFalling, webResting });
    for (const [p, phone] of kPhones.entries()) {
        for (let i = 0; i < pages.length; i++) resting[p][i].push(await idle(pages[i].address, phone));
    }
}
await browser.close();
for (const { server } of pages) server.kill();

const total = (answer) => answer.updateMs + answer.drawMs;
console.log(`Level ${level} at ${kSize.join('x')}: medians in ms (update + draw), page against desktop`);
console.log('round  falling: desktop  page  ratio    resting: desktop  page  ratio');
rows.forEach((row, i) => console.log([i + 1,
    total(row.nativeFalling).toFixed(2), total(row.webFalling).toFixed(2),
    (total(row.webFalling) / total(row.nativeFalling)).toFixed(2),
    total(row.nativeResting).toFixed(2), total(row.webResting).toFixed(2),
    (total(row.webResting) / total(row.nativeResting)).toFixed(2)].join('  ')));
console.log(JSON.stringify(rows[rows.length - 1]));
console.log(`The browser's processes on the resting menu, in cores, over ${kIdleSeconds} s a round:`);
kPhones.forEach((phone, p) => folders.forEach((folder, i) => console.log(
    `${phone.viewport.width}x${phone.viewport.height} at ${phone.deviceScaleFactor}, ${folder}: ` +
    resting[p][i].map((cores) => cores.toFixed(3)).join('  '))));
