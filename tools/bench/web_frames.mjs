// The frame of the web page in Chromium's software WebGL against the desktop build's in Mesa's, in one run and
// alternating: the falling heap at a level's start, and the heap at rest. Both run the driver's `frames`, whose
// medians are the game's update and its drawing until the driver has finished. Needs build/stackmoor-drive, the
// page built (tools/web/build.sh) and tests/web's packages installed.
//
//   node tools/bench/web_frames.mjs [ROUNDS] [LEVEL]
import { execFileSync, spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import url from 'node:url';

const here = path.dirname(url.fileURLToPath(import.meta.url));
const root = path.join(here, '../..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
const { chromium } = require('playwright-core');
const rounds = Number(process.argv[2] ?? 3);
const level = Number(process.argv[3] ?? 5);
const kSize = [1170, 2532]; // A phone of 390x844 points at a pixel ratio of 3.
const kScript = ['frames 120', 'wait 10', 'frames 120'];

function native() {
    const output = execFileSync(path.join(root, 'build/stackmoor-drive'),
        ['--level', String(level), '--seed', '1', '--size', kSize.join('x')],
        { input: kScript.join('\n') + '\n', stdio: ['pipe', 'pipe', 'ignore'] });
    const answers = String(output).trim().split('\n').map((line) => JSON.parse(line));
    return [answers[0], answers[2]];
}

const server = spawn(process.execPath, [path.join(root, 'tools/web/serve.mjs'), '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
const address = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(String(line).trim())));
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'] });

async function web() {
    const context = await browser.newContext({ viewport: { width: kSize[0] / 3, height: kSize[1] / 3 },
        deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.goto(`${address}?test&level=${level}&seed=1`);
    await page.waitForFunction(() => document.body.classList.contains('playing'), null, { timeout: 120_000 });
    const answers = [];
    for (const line of kScript) answers.push(await page.evaluate((line) => window.stackmoor.drive(line), line));
    await context.close();
    return [answers[0], answers[2]];
}

const rows = [];
for (let round = 0; round < rounds; round++) {
    const [nativeFalling, nativeResting] = native();
    const [webFalling, webResting] = await web();
    rows.push({ nativeFalling, nativeResting, webFalling, webResting });
}
await browser.close();
server.kill();

const total = (answer) => answer.updateMs + answer.drawMs;
console.log(`Level ${level} at ${kSize.join('x')}: medians in ms (update + draw), page against desktop`);
console.log('round  falling: desktop  page  ratio    resting: desktop  page  ratio');
rows.forEach((row, i) => console.log([i + 1,
    total(row.nativeFalling).toFixed(2), total(row.webFalling).toFixed(2),
    (total(row.webFalling) / total(row.nativeFalling)).toFixed(2),
    total(row.nativeResting).toFixed(2), total(row.webResting).toFixed(2),
    (total(row.webResting) / total(row.nativeResting)).toFixed(2)].join('  ')));
console.log(JSON.stringify(rows[rows.length - 1]));
