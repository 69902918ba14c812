// Measures the web page in Debian's Chromium as a phone, over loopback: how long until the game's first screen
// with a cold cache and with a warm one, the bytes that crossed the network before it, the compressed code, and
// the memory of the tab: its script's heap, the module's memory and the files the page holds for it. Needs the page built (tools/web/build.sh) and tests/web's packages installed.
//
//   node tools/bench/web_load.mjs [RUNS]
import { spawn } from 'node:child_process';
import path from 'node:path';
import url from 'node:url';
import { createRequire } from 'node:module';

const here = path.dirname(url.fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../tests/web/package.json'));
const { chromium } = require('playwright-core');
const runs = Number(process.argv[2] ?? 3);

const server = spawn(process.execPath, [path.join(here, '../web/serve.mjs'), '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
const address = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(String(line).trim())));
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox',
        '--enable-precise-memory-info'] });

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
await browser.close();
server.kill();

const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
console.log('run  cold ms  cold MB  warm ms  warm MB  code MB (gzip)  JS heap MB  module memory MB  files MB');
rows.forEach((row, i) => console.log([i + 1, row.cold.milliseconds, megabytes(row.cold.transferred),
    row.warm.milliseconds, megabytes(row.warm.transferred), megabytes(row.cold.code), megabytes(row.heap),
    megabytes(row.module), megabytes(row.files)].join('  ')));
