// Measures the web page in Debian's Chromium as a phone, over loopback: how long until the game's first screen
// with a cold cache and with a warm one, the bytes that crossed the network before it, the compressed code, and
// the memory of the tab: its script's heap, the module's memory and the files the page holds for it. Needs the page built (tools/web/build.sh) and tests/web's packages installed.
//
// With --network, a first visit is measured through the browser's emulation of a phone's network instead: when
// the page first drew a sign of life that counts the bytes arrived (before there was one, the game's first
// frame), when the consent could first be answered by a tap, the bytes that had come by then, when every model
// had come, and how many content files were asked for more than once by then.
//
//   node tools/bench/web_load.mjs [RUNS] [--root FOLDER] [--network fast4g,slow3g]
import { spawn } from 'node:child_process';
import path from 'node:path';
import url from 'node:url';
import { createRequire } from 'node:module';

const here = path.dirname(url.fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../tests/web/package.json'));
const { chromium } = require('playwright-core');
const options = { runs: '3', root: path.join(here, '../../build-web/page'), network: '' };
for (let i = 2; i < process.argv.length; i++) {
    const name = process.argv[i].replace(/^--/, '');
    if (name in options && name !== 'runs') options[name] = process.argv[++i];
    else options.runs = process.argv[i];
}
const runs = Number(options.runs);

// The browser's own figures for these networks: bytes a second down and up, and the time each request waits.
const kNetworks = {
    fast4g: { downloadThroughput: 9e6 / 8 * 0.9, uploadThroughput: 1.5e6 / 8 * 0.9, latency: 60 * 2.75 },
    slow3g: { downloadThroughput: 500e3 / 8 * 0.8, uploadThroughput: 500e3 / 8 * 0.8, latency: 400 * 5 },
};
// Where the consent popup's Accept button is on the phone, in points, and how often it is tried.
const kAccept = { x: 206, y: 632 };
const kTapEveryMs = 250;

const server = spawn(process.execPath, [path.join(here, '../web/serve.mjs'), '--port', '0', '--root', options.root],
    { stdio: ['ignore', 'pipe', 'inherit'] });
const address = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(String(line).trim())));
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox',
        '--enable-precise-memory-info', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--no-first-run'] });

async function load(page) {
    const started = Date.now();
    await page.goto(address);
    // Looked for at each of the page's frames, and noted in its own time.
    await page.waitForFunction(() => document.body?.classList.contains('playing') &&
        (window.firstScreen ??= performance.now()), null, { timeout: 120_000, polling: 'raf' });
    const milliseconds = Date.now() - started;
    const sizes = await page.evaluate(() => {
        const entries = performance.getEntriesByType('resource');
        const code = entries.find((entry) => entry.name.endsWith('stackmoor.wasm'));
        const before = entries.filter((entry) => entry.responseEnd <= window.firstScreen);
        return { transferred: before.reduce((sum, entry) => sum + entry.transferSize, 0),
            code: code?.encodedBodySize ?? 0 };
    });
    return { milliseconds, ...sizes };
}

const megabytes = (bytes) => (bytes / 1e6).toFixed(1);

async function measureLoading() {
    const rows = [];
    for (let run = 0; run < runs; run++) {
        const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
            isMobile: true, hasTouch: true });
        const page = await context.newPage();
        // Every request is counted, past the browser's usual 250.
        await page.addInitScript(() => performance.setResourceTimingBufferSize(100_000));
        const cold = await load(page);
        await page.waitForTimeout(3000);
        const warm = await load(page);
        await page.waitForTimeout(5000);
        const session = await context.newCDPSession(page);
        await session.send('Performance.enable');
        const { metrics } = await session.send('Performance.getMetrics').catch(() => ({ metrics: [] }));
        const heap = metrics.find((metric) => metric.name === 'JSHeapUsedSize')?.value ?? 0;
        const [module, files] = await page.evaluate(() => [window.stackmoor.module.memory.buffer.byteLength,
            [...window.stackmoor.files.nodes.values()].reduce((sum, node) => sum + (node.data?.byteLength ?? 0), 0)]);
        rows.push({ cold, warm, heap, module, files });
        await context.close();
    }
    console.log('run  cold ms  cold MB  warm ms  warm MB  code MB (gzip)  JS heap MB  module memory MB  files MB');
    rows.forEach((row, i) => console.log([i + 1, row.cold.milliseconds, megabytes(row.cold.transferred),
        row.warm.milliseconds, megabytes(row.warm.transferred), megabytes(row.cold.code), megabytes(row.heap),
        megabytes(row.module), megabytes(row.files)].join('  ')));
}

// A first visit through the network's emulation, on the phone of the issue: 412x915 at 2.6, touch.
async function measureFirstVisit(network) {
    const context = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6,
        isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.addInitScript(() => {
        performance.setResourceTimingBufferSize(100_000);
        // The first frame at which the page shows a bar with some bytes counted, or the game's own first frame.
        const look = () => {
            const fill = document.getElementById('loading-fill');
            if (fill && parseFloat(fill.style.width) > 0) window.firstProgress ??= performance.now();
            if (document.body?.classList.contains('playing')) window.firstProgress ??= performance.now();
            if (window.firstProgress === undefined) requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    });
    const session = await context.newCDPSession(page);
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', { offline: false, ...kNetworks[network] });
    const asked = new Map();
    page.on('request', (request) => asked.set(request.url(), (asked.get(request.url()) ?? 0) + 1));
    // The game keeps the answer among its preferences.
    const isAccepted = () => page.evaluate(() => {
        const node = window.stackmoor?.files.nodes.get('/data/preferences.json');
        return !!node && new TextDecoder().decode(node.data.subarray(0, node.size)).includes('"policy"');
    });
    const started = Date.now();
    await page.goto(address, { waitUntil: 'commit', timeout: 0 });
    // A tap answers the consent once it is there; the time of the tap that did is when it could be answered.
    let lastTap = 0;
    while (!await isAccepted()) {
        if (Date.now() - started > 1_800_000) throw new Error(`No consent on ${network} after 30 minutes`);
        if (await page.evaluate(() => document.body?.classList.contains('playing'))) {
            lastTap = Date.now();
            await page.touchscreen.tap(kAccept.x, kAccept.y);
        }
        await page.waitForTimeout(kTapEveryMs);
    }
    const consent = lastTap - started;
    const { firstProgress, bytes } = await page.evaluate((consent) => ({ firstProgress: window.firstProgress,
        bytes: performance.getEntriesByType('resource').filter((entry) => entry.responseEnd <= consent)
            .reduce((sum, entry) => sum + entry.transferSize, 0) }), consent);
    if (process.env.BENCH_LOG) {
        console.log(await page.evaluate((consent) => {
            const kinds = window.stackmoor.content.kinds;
            const byKind = {};
            for (const entry of performance.getEntriesByType('resource')) {
                if (entry.responseEnd > consent) continue;
                const kind = kinds.get(entry.name.split('/').pop()) ?? entry.name.split('/').pop();
                byKind[kind] = [(byKind[kind]?.[0] ?? 0) + 1, (byKind[kind]?.[1] ?? 0) + entry.transferSize,
                    Math.max(byKind[kind]?.[2] ?? 0, Math.round(entry.responseEnd))];
            }
            return JSON.stringify(byKind);
        }, consent));
    }
    // Then until every model has come, which the first level is built of: a request that timed out while it
    // waited its turn is asked again by then.
    await page.waitForFunction(() => {
        const files = window.stackmoor.files.nodes;
        const node = files.get('/content/catalogue.json');
        const catalogue = JSON.parse(new TextDecoder().decode(node.data.subarray(0, node.size)));
        return catalogue.every((asset) => asset.kind !== 2 || files.has('/content/' + asset.file));
    }, null, { timeout: 1_800_000, polling: 1000 });
    const models = Date.now() - started;
    const twice = [...asked].filter(([name, count]) => /\/content\//.test(name) && count > 1).length;
    await context.close();
    return { network, firstProgress, consent, bytes, models, twice };
}

if (options.network) {
    // The server packs its files as it starts: an unthrottled visit first waits for that, so that the figures
    // are the network's.
    const warmUp = await browser.newContext();
    const page = await warmUp.newPage();
    await page.goto(address);
    await page.waitForFunction(() => document.body.classList.contains('playing'), null, { timeout: 120_000 });
    await warmUp.close();
    console.log('network  first progress s  consent answerable s  MB before consent  every model s  content files asked twice');
    for (const network of options.network.split(',')) {
        for (let run = 0; run < runs; run++) {
            const row = await measureFirstVisit(network);
            console.log([row.network, (row.firstProgress / 1000).toFixed(1), (row.consent / 1000).toFixed(1),
                megabytes(row.bytes), (row.models / 1000).toFixed(1), row.twice].join('  '));
        }
    }
} else {
    await measureLoading();
}
await browser.close();
server.kill();
