// Abuses the web page as tools/abuse.sh abuses the game: runs of the monkey in Chromium as a phone.
//     node tools/web/abuse.mjs STEPS
// The steps are shared out in runs over seeds, starts (a new player; the saved levels 1, 12, 45, 2000, 6000 and
// 6001, in a level or in the menu), the three screen shapes as the page's size, and the embedded or a shared
// backend (build/stackmoor-backend). A run faults when a command answers not ok (a fault in the game, a stock
// below zero, a screen that stopped answering), the page throws or logs an error, the module traps or a command
// never ends. It prints the table, keeps the log of each faulty run in build-web/abuse/ (results.txt has a line
// for each run as it ends), and fails when a run did. Runs take RUN_STEPS steps each, JOBS pages at a time in
// one browser, from SEED on:
//     JOBS=2 SEED=100 RUN_STEPS=1500 node tools/web/abuse.mjs 100000
import fs from 'node:fs';
import path from 'node:path';
import url from 'node:url';

import { servePage, startBackend } from '../../tests/web/page_server.mjs';

const root = path.join(path.dirname(url.fileURLToPath(import.meta.url)), '../..');
const steps = Number(process.argv[2]);
if (!(steps > 0)) {
    console.error('Usage: node tools/web/abuse.mjs STEPS');
    process.exit(2);
}
const jobs = Number(process.env.JOBS ?? 2);
const firstSeed = Number(process.env.SEED ?? 1);
const runSteps = Number(process.env.RUN_STEPS ?? 1500);
const logs = path.join(root, 'build-web/abuse');
const backendProgram = process.env.STACKMOOR_BACKEND ?? path.join(root, 'build/stackmoor-backend');
const noBackend = { address: null, stop: () => {} };

const kLevels = ['new', 1, 12, 45, 2000, 6000, 6001];
// Past it there is no level file until one is downloaded, so the menu is where such a player starts.
const kLastShippedLevel = 6000;
const kSizes = [[540, 960], [540, 1260], [720, 960]];
// Far more than any command takes in a busy browser; past it the page is taken as hung.
const kLongestCommandMs = 15 * 60_000;

// What a run's number picks: the seed, the start, the screen shape and the backend.
function plan(number, backend) {
    const seed = firstSeed + number;
    const level = kLevels[number % kLevels.length];
    const [width, height] = kSizes[Math.floor(number / kLevels.length) % kSizes.length];
    const query = new URLSearchParams({ test: '', seed });
    const script = [];
    const shared = backend !== null && number % 3 === 2;
    if (shared) query.set('backend', backend);
    if (level === 'new') {
        // Nothing saved.
    } else if (number % 2 && level <= kLastShippedLevel) {
        query.set('level', level);
    } else {
        query.set('skipIntro', '1');
        query.set('record', JSON.stringify({ level }));
        script.push('until scene Menu');
    }
    const what = `${level}, ${width}x${height}, ${shared ? 'shared' : 'embedded'}, seed ${seed}`;
    return { query, script, what, viewport: { width, height } };
}

function withinTime(promise, what) {
    let timer;
    const late = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`${what} did not end in ${kLongestCommandMs / 1000} s`)),
            kLongestCommandMs);
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Plays one run in a page of its own; gives its number, its steps and its line of results.txt.
async function run(browser, address, number, count, backend) {
    const { query, script, what, viewport } = plan(number, backend);
    const lines = [];
    const faults = [];
    const context = await browser.newContext({ viewport, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    page.on('console', (message) => {
        lines.push(`${message.type()}: ${message.text()}`);
        // The browser says so of each request that the network refused, which the game hears as offline.
        if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
            faults.push(`logged: ${message.text()}`);
        }
    });
    page.on('pageerror', (error) => faults.push(`threw: ${error.stack ?? error.message}`));
    page.on('crash', () => faults.push('the page crashed'));
    script.push(`monkey ${count}`);
    try {
        await page.goto(`${address}?${query}`);
        await page.waitForFunction(() => document.body.classList.contains('playing') ||
            document.body.classList.contains('failed'), null, { timeout: 120_000 });
        const failure = await page.evaluate(() => document.getElementById('failure').textContent);
        if (failure) faults.push(`did not start: ${failure}`);
        for (const line of script) {
            if (faults.length) break;
            lines.push(`> ${line}`);
            const answer = await withinTime(page.evaluate((line) => window.stackmoor.drive(line), line), line);
            lines.push(`< ${JSON.stringify(answer).slice(0, 2000)}`);
            if (!answer.ok) faults.push(`${line}: ${answer.error}`);
        }
    } catch (error) {
        // A trap of the module comes here, as does a page that went away.
        faults.push(`${error.message}`);
    }
    await context.close().catch(() => {});
    const log = path.join(logs, `run-${number}.log`);
    if (faults.length === 0) return { number, count, line: `ok run ${number}` };
    fs.writeFileSync(log, [...faults.map((fault) => `FAULT ${fault}`), ...lines].join('\n') + '\n');
    return { number, count, line: `fault run ${number} (${what}): ${faults[0].split('\n')[0].slice(0, 300)}` };
}

async function main() {
    fs.rmSync(logs, { recursive: true, force: true });
    fs.mkdirSync(logs, { recursive: true });
    const results = fs.createWriteStream(path.join(logs, 'results.txt'));
    const backend = fs.existsSync(backendProgram) ? await startBackend() : noBackend;
    const { address, browser, stop } = await servePage();
    // Told to stop (kill PID), it ends the runs under way, then the browser and the backend, and prints the table.
    let stopping = false;
    process.once('SIGTERM', () => {
        stopping = true;
        console.log('Stopping after the runs under way');
    });
    const runs = Math.ceil(steps / runSteps);
    const started = Date.now();
    const ended = [];
    let next = 0;
    const worker = async () => {
        for (let number = next++; number < runs && !stopping; number = next++) {
            const count = number === runs - 1 ? steps - number * runSteps : runSteps;
            const result = await run(browser, address, number, count, backend.address);
            results.write(result.line + '\n');
            console.log(result.line);
            ended.push(result);
        }
    };
    try {
        await Promise.all(Array.from({ length: jobs }, worker));
    } finally {
        await stop();
        backend.stop();
        results.end();
    }
    const faulty = ended.filter((result) => result.line.startsWith('fault')).sort((a, b) => a.number - b.number);
    for (const result of faulty) console.log(result.line);
    console.log('\n| steps | runs | faults | jobs | seconds |\n|---|---|---|---|---|');
    const played = ended.reduce((sum, result) => sum + result.count, 0);
    console.log(`| ${played} | ${ended.length} | ${faulty.length} | ${jobs} | ${Math.round((Date.now() - started) / 1000)} |`);
    process.exitCode = faulty.length ? 1 : 0;
}

await main();
