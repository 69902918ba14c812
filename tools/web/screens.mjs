// Pictures of the same moments from the page in Chromium, as a phone (390x844 points at a pixel ratio of 3), and
// from the desktop build's driver at the same 1170x2532 pixels, for looking at side by side:
//
//   node tools/web/screens.mjs FOLDER
//
// FOLDER/web/NAME.png and FOLDER/native/NAME.png for the splash, the menu, a popup, a level and a win. Needs the
// page built (tools/web/build.sh) and build/stackmoor-drive; the browser tests' packages (tests/web) installed.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import url from 'node:url';

import { servePage } from '../../tests/web/page_server.mjs';

const root = path.join(path.dirname(url.fileURLToPath(import.meta.url)), '../..');
const folder = path.resolve(process.argv[2] ?? '');
if (!process.argv[2]) {
    console.error('Usage: node tools/web/screens.mjs FOLDER');
    process.exit(2);
}

const kClock = '2027-03-01T10:00:00Z';
// Each run: the driver's options, and its commands, where `shot NAME` takes a picture.
const kRuns = [
    { options: {}, commands: ['wait 2', 'shot splash'] },
    { options: { skipIntro: '1', record: '{"level": 45}' },
        commands: ['until scene Menu', 'wait 2', 'shot menu', 'tap Settings', 'wait 1', 'shot popup'] },
    { options: { level: '45' }, commands: ['wait 2', 'shot level', 'play', 'wait 3', 'shot win'] },
];

// The same options as the driver's command line.
function commandLine(options) {
    const words = ['--size', '1170x2532', '--seed', '7', '--clock', kClock];
    if (options.skipIntro) words.push('--skip-intro');
    if (options.record) words.push('--record', options.record);
    if (options.level) words.push('--level', options.level);
    return words;
}

function runNative({ options, commands }) {
    const data = fs.mkdtempSync(path.join(folder, 'data-'));
    const script = commands.map((command) =>
        command.startsWith('shot ') ? `shot ${path.join(folder, 'native', command.slice(5))}.png` : command);
    const drive = spawn(path.join(root, 'build/stackmoor-drive'), [...commandLine(options), '--data', data],
        { stdio: ['pipe', 'pipe', 'ignore'] });
    let output = '';
    drive.stdout.on('data', (chunk) => { output += chunk; });
    drive.stdin.end(script.join('\n') + '\n');
    return new Promise((resolve, reject) => drive.on('exit', (code) => {
        fs.rmSync(data, { recursive: true, force: true });
        code === 0 ? resolve() : reject(new Error(`The driver failed: ${output.trim().split('\n').pop()}`));
    }));
}

async function runInBrowser(browser, address, { options, commands }) {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
        isMobile: true, hasTouch: true });
    const page = await context.newPage();
    const query = new URLSearchParams({ seed: '7', clock: kClock, ...options });
    await page.goto(`${address}?test&${query}`);
    await page.waitForFunction(() => document.body.classList.contains('playing') ||
        document.body.classList.contains('failed'), null, { timeout: 60_000 });
    for (const command of commands) {
        if (command.startsWith('shot ')) {
            await page.screenshot({ path: path.join(folder, 'web', `${command.slice(5)}.png`) });
            continue;
        }
        const answer = await page.evaluate((line) => window.stackmoor.drive(line), command);
        if (!answer.ok) throw new Error(`${command}: ${answer.error}`);
    }
    await context.close();
}

for (const side of ['web', 'native']) fs.mkdirSync(path.join(folder, side), { recursive: true });
const { address, browser, stop } = await servePage();
try {
    for (const run of kRuns) await Promise.all([runNative(run), runInBrowser(browser, address, run)]);
} finally {
    await stop();
}
console.log(fs.readdirSync(path.join(folder, 'web')).map((name) => path.join(folder, '*', name)).join('\n'));
