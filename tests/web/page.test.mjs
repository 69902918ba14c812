// Plays the web page in Debian's Chromium, as a phone: touch, 390x844 at a pixel ratio of 3, WebGL 2 through
// the software rasteriser. Needs the page built (tools/web/build.sh); run with `node --test tests/web/`.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import path from 'node:path';
import { after, before, test } from 'node:test';
import url from 'node:url';

import { chromium } from 'playwright-core';

const here = path.dirname(url.fileURLToPath(import.meta.url));
const kPatience = 60_000;
// Where the consent popup's Accept button is on this phone, in points.
const kAccept = { x: 195, y: 587 };

let server;
let address;
let browser;

before(async () => {
    server = spawn(process.execPath, [path.join(here, '../../tools/web/serve.mjs'), '--port', '0'],
        { stdio: ['ignore', 'pipe', 'inherit'] });
    address = await new Promise((resolve, reject) => {
        server.stdout.once('data', (line) => resolve(String(line).trim()));
        server.once('exit', (code) => reject(new Error(`The server ended (${code})`)));
    });
    browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'] });
});

after(async () => {
    await browser?.close();
    server?.kill();
});

async function openPhone() {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
        isMobile: true, hasTouch: true });
    return { context, page: await context.newPage() };
}

// Opens the page and waits for the game's first frames; gives the lines that the game logged.
async function start(page) {
    const lines = [];
    const faults = [];
    page.on('console', (message) => lines.push(message.text()));
    page.on('pageerror', (error) => faults.push(error.message));
    await page.goto(address);
    await page.waitForFunction(() => document.body.classList.contains('playing') ||
        document.body.classList.contains('failed'), null, { timeout: kPatience });
    assert.deepEqual(faults, []);
    assert.equal(await page.evaluate(() => document.getElementById('failure').textContent), '');
    await page.waitForTimeout(3000);
    return lines;
}

// What the browser's storage holds, read from IndexedDB itself rather than from the page's memory.
function stored(page) {
    return page.evaluate(() => new Promise((resolve, reject) => {
        const request = indexedDB.open('stackmoor');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
            const store = request.result.transaction('files').objectStore('files');
            const keys = store.getAllKeys();
            const values = store.getAll();
            values.onsuccess = () => resolve(Object.fromEntries(keys.result.map((key, i) =>
                [key, Array.from(new Uint8Array(values.result[i]))])));
        };
    }));
}

test('a first start asks for consent by touch, and a reload keeps the answer and the save', async () => {
    const { context, page } = await openPhone();
    const firstLines = await start(page);
    assert.ok(firstLines.some((line) => line.includes('Creating a default one')), 'A new player gets a save');
    const before = await stored(page);
    assert.ok('/data/player.save' in before);

    await page.touchscreen.tap(kAccept.x, kAccept.y);
    await page.waitForTimeout(2000);
    await page.evaluate(() => window.stackmoor.files.flush());
    const accepted = await stored(page);
    assert.notDeepEqual(accepted['/data/preferences.json'], before['/data/preferences.json'],
        'The consent is kept');

    await page.reload();
    const secondLines = await start(page);
    assert.ok(!secondLines.some((line) => line.includes('Creating a default one')), 'The save is read back');
    const reloaded = await stored(page);
    assert.deepEqual(reloaded['/data/preferences.json'], accepted['/data/preferences.json']);
    await context.close();
});

test('the storage holds every file whole, as the game last wrote it, and no draft', async () => {
    const { context, page } = await openPhone();
    await start(page);
    await page.evaluate(() => window.stackmoor.files.flush());
    const files = await stored(page);
    const memory = await page.evaluate(() => Object.fromEntries([...window.stackmoor.files.nodes]
        .filter(([name, node]) => name.startsWith('/data/') && !node.dir)
        .map(([name, node]) => [name, Array.from(node.data.subarray(0, node.size))])));
    assert.deepEqual(Object.keys(files).filter((name) => name.endsWith('.new')), []);
    assert.deepEqual(files, memory);
    await context.close();
});
