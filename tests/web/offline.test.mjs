// The page as an app on a phone: on a phone's network it shows its loading from the start and fetches nothing
// twice; after one visit it starts and plays with no network, from the home screen with its own icon; and a
// storage cleared with the tab open costs no save, or tells the player. Needs the page built (tools/web/build.sh).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import path from 'node:path';
import url from 'node:url';
import { after, before, test } from 'node:test';

import { chromium } from 'playwright-core';

import { kBrowser } from './page_server.mjs';

const here = path.dirname(url.fileURLToPath(import.meta.url));
const kPhone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
const kAccept = { x: 206, y: 632 };
// The browser's own figures for a slow 3G network.
const kSlow3g = { offline: false, downloadThroughput: 500e3 / 8 * 0.8, uploadThroughput: 500e3 / 8 * 0.8, latency: 2000 };

// A test that waits on the browser ends as a failure within this, rather than holding up the whole run.
const kBounded = { timeout: 300_000 };

let browser;
before(async () => {
    browser = await chromium.launch(kBrowser);
});
after(() => browser?.close());

// The page's server, which a test may stop as a network would go.
async function serve() {
    const server = spawn(process.execPath, [path.join(here, '../../tools/web/serve.mjs'), '--port', '0'],
        { stdio: ['ignore', 'pipe', 'inherit'] });
    const address = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(String(line).trim())));
    return { address, stop: () => server.kill() };
}

// Gives a new phone's page, and the server it is served by, to the test; closes both after.
async function onPhone(use) {
    const server = await serve();
    const context = await browser.newContext(kPhone);
    try {
        return await use({ ...server, context, page: await context.newPage() });
    } finally {
        await context.close();
        server.stop();
    }
}

function watch(page) {
    const seen = { lines: [], complaints: [], faults: [] };
    page.on('console', (message) => {
        seen.lines.push(message.text());
        // The browser's own note that sound waits for a touch is no fault of the game's.
        if (['warning', 'error'].includes(message.type()) && !/AudioContext was not allowed/.test(message.text())) {
            seen.complaints.push(`${message.type()}: ${message.text()}`);
        }
    });
    page.on('pageerror', (error) => seen.faults.push(error.message));
    return seen;
}

function playing(page, timeout = 120_000) {
    return page.waitForFunction(() => document.body.classList.contains('playing') ||
        document.body.classList.contains('failed'), null, { timeout, polling: 200 });
}

function isAccepted(page) {
    return page.evaluate(() => {
        const node = window.stackmoor.files.nodes.get('/data/preferences.json');
        return !!node && new TextDecoder().decode(node.data.subarray(0, node.size)).includes('"policy"');
    });
}

function storedFile(page, name) {
    return page.evaluate((name) => new Promise((resolve, reject) => {
        const request = indexedDB.open('stackmoor');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
            if (!request.result.objectStoreNames.contains('files')) return resolve(null);
            const read = request.result.transaction('files').objectStore('files').get(name);
            read.onsuccess = () => {
                request.result.close();
                resolve(read.result ? Array.from(new Uint8Array(read.result)) : null);
            };
        };
    }), name);
}

function inMemory(page, name) {
    return page.evaluate((name) => {
        const node = window.stackmoor.files.nodes.get(name);
        return Array.from(node.data.subarray(0, node.size));
    }, name);
}

function hideAndSave(page) {
    return page.evaluate(async () => {
        Object.defineProperty(document, 'hidden', { value: true, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
        await window.stackmoor.files.flush();
        Object.defineProperty(document, 'hidden', { value: false, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
    });
}

test('after one visit the page starts and plays with no network, and it can be put on the home screen', kBounded, async () => {
    await onPhone(async ({ address, stop, page }) => {
    const manifest = await (await page.request.get(address + 'manifest.webmanifest')).json();
    assert.equal(manifest.name, 'Stackmoor');
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'portrait');
    await page.goto(address);
    const icons = await page.evaluate(async (manifest) => {
        const touch = document.querySelector('link[rel=apple-touch-icon]').href;
        return Promise.all([...manifest.icons.map((icon) => ({ src: icon.src, sizes: icon.sizes })),
            { src: touch, sizes: '180x180' }].map(async ({ src, sizes }) => {
            const picture = await createImageBitmap(await (await fetch(src)).blob());
            return [`${picture.width}x${picture.height}`, sizes];
        }));
    }, manifest);
    for (const [drawn, declared] of icons) assert.equal(drawn, declared);

    await playing(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => window.stackmoor.content.coming.size === 0, null, { timeout: 180_000 });
    stop();

    const seen = watch(page);
    await page.reload();
    await playing(page);
    assert.equal(await page.evaluate(() => document.getElementById('failure').textContent), '');
    for (let i = 0; i < 30 && !await isAccepted(page); i++) {
        await page.touchscreen.tap(kAccept.x, kAccept.y);
        await page.waitForTimeout(1000);
    }
    assert.ok(await isAccepted(page), 'The consent is answered offline');
    await hideAndSave(page);
    assert.deepEqual(await storedFile(page, '/data/preferences.json'), await inMemory(page, '/data/preferences.json'));
    assert.deepEqual(seen.faults, []);
    });
});

test('the console is quiet on a first visit and its saves, and a storage cleared with the tab open costs no save',
    kBounded, async () => {
        await onPhone(async ({ address, context, page }) => {
            const seen = watch(page);
            await page.goto(address);
            await playing(page);
            await page.waitForTimeout(2000);
            await hideAndSave(page);
            assert.deepEqual(seen.complaints, []);

            const session = await context.newCDPSession(page);
            await session.send('Storage.clearDataForOrigin', { origin: new URL(address).origin, storageTypes: 'indexeddb' });
            // The page opens the storage anew, at once or a few seconds later while the browser is still clearing.
            await hideAndSave(page);
            await page.waitForTimeout(6000);
            await hideAndSave(page);
            assert.deepEqual(seen.faults, []);
            assert.deepEqual(await storedFile(page, '/data/player.save'), await inMemory(page, '/data/player.save'),
                'The save is kept again');
        });
    });

test('a save that cannot be stored tells the player, and the next save once the storage is back keeps it', kBounded,
    async () => {
    await onPhone(async ({ address, context, page }) => {
    const seen = watch(page);
    await page.goto(address);
    await playing(page);
    await page.waitForTimeout(2000);
    // The storage goes and cannot be opened again until the test lets it.
    await page.evaluate(() => {
        const open = IDBFactory.prototype.open;
        window.storageRefused = true;
        IDBFactory.prototype.open = function (...args) {
            if (window.storageRefused) throw new DOMException('The storage is refused', 'InvalidStateError');
            return open.apply(this, args);
        };
    });
    const session = await context.newCDPSession(page);
    await session.send('Storage.clearDataForOrigin', { origin: new URL(address).origin, storageTypes: 'indexeddb' });
    await page.waitForTimeout(1000);
    // Each save is sealed anew, so a save that was kept changes the file's bytes; this one fails as a full
    // disk's write does, which the game tells the player of.
    const before = await inMemory(page, '/data/player.save');
    await hideAndSave(page);
    assert.deepEqual(seen.faults, []);
    assert.deepEqual(await inMemory(page, '/data/player.save'), before, 'The save failed as a write');
    await page.waitForTimeout(500);
    await page.screenshot({ path: path.join(process.env.STACKMOOR_SCREENS ?? '/tmp', 'stackmoor-cannot-save.png') });
    assert.equal(seen.complaints.filter((line) => /cannot be stored/.test(line)).length, 1);

    await page.evaluate(() => { window.storageRefused = false; });
    await page.waitForTimeout(6000);
    await hideAndSave(page);
    const after = await inMemory(page, '/data/player.save');
    assert.notDeepEqual(after, before, 'The next save tried again');
    assert.deepEqual(await storedFile(page, '/data/player.save'), after);
    });
});

// Last in the file: a tab that had been held to slow 3G has been seen to leave the storage-clearing test
// after it waiting on the browser, for a reason not yet found.
test('on slow 3G the loading bar moves from the start, nothing is fetched twice, and the consent comes whole',
    { timeout: 900_000 }, async () => {
        await onPhone(async ({ address, context, page }) => {
            const seen = watch(page);
            const asked = new Map();
            page.on('request', (request) => asked.set(request.url(), (asked.get(request.url()) ?? 0) + 1));
            const session = await context.newCDPSession(page);
            await session.send('Network.enable');
            await session.send('Network.emulateNetworkConditions', kSlow3g);
            await page.goto(address, { waitUntil: 'commit', timeout: 0 });
            // Until the game draws, the page's own bar grows with the bytes arrived.
            const bars = [];
            while (!await page.evaluate(() => document.body?.classList.contains('playing'))) {
                bars.push(await page.evaluate(() => parseFloat(document.getElementById('loading-fill')?.style.width) || 0));
                await page.waitForTimeout(15_000);
            }
            // The bar never goes back, shows the first bytes at once and has the module and the files read at
            // once, its first fifth, when the game starts drawing; it stands only while the module compiles.
            assert.ok(bars.length > 4, `${bars.length} looks at the bar`);
            assert.ok(bars[1] > 0, `The bar moved from the start: ${bars}`);
            for (let i = 1; i < bars.length; i++) assert.ok(bars[i] >= bars[i - 1], `The bar went back: ${bars}`);
            assert.ok(new Set(bars).size > 4 && bars.at(-1) >= 20, `The bar moved with the bytes: ${bars}`);
            while (!await isAccepted(page)) {
                await page.touchscreen.tap(kAccept.x, kAccept.y);
                await page.waitForTimeout(1000);
            }
            // The models that the first level is built of come after the consent, each once.
            await page.waitForFunction(() => [...window.stackmoor.content.coming.keys()]
                .every((name) => window.stackmoor.content.kinds.get(name) !== 2), null, { timeout: 600_000, polling: 1000 });
            const twice = [...asked].filter(([name, count]) => name.includes('/content/') && count > 1);
            assert.deepEqual(twice, []);
            assert.deepEqual(seen.faults, []);
            assert.deepEqual(seen.lines.filter((line) => /did not arrive/.test(line)), []);
        });
    });
