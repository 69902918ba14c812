// Plays the web page in Debian's Chromium, as a phone: touch, 390x844 at a pixel ratio of 3, WebGL 2 through
// the software rasteriser. Needs the page built (tools/web/build.sh); run with `node --test tests/web/`.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { chromium } from 'playwright-core';

import { kBrowser, servePage } from './page_server.mjs';

const kPatience = 60_000;
// Where the consent popup's Accept button is on this phone, in points, and the tutorial's Skip.
const kAccept = { x: 195, y: 587 };
const kSkip = { x: 340, y: 27 };

let address;
let browser;
let stop;

before(async () => {
    ({ address, browser, stop } = await servePage());
});

after(() => stop?.());

const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function openPhone() {
    const context = await browser.newContext(kPhone);
    return { context, page: await context.newPage() };
}

// As the browser does when the player switches to another app or tab.
function setHidden(page, hidden) {
    return page.evaluate((hidden) => {
        Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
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

function sound(page) {
    return page.evaluate(() => ({ state: window.stackmoor.sound.context.state,
        playing: [...window.stackmoor.sound.voices.values()].filter((voice) => voice.source).length }));
}

test('a first start asks for consent by touch, and a reload keeps the answer and the save', async () => {
    const { context, page } = await openPhone();
    const firstLines = await start(page);
    assert.ok(!firstLines.some((line) => line.includes('went wrong')), 'A new player is no fault');
    const before = await stored(page);
    assert.ok('/data/player.save' in before, 'A new player gets a save');

    await page.touchscreen.tap(kAccept.x, kAccept.y);
    await page.waitForTimeout(2000);
    const heard = await sound(page);
    assert.equal(heard.state, 'running', 'The first touch starts the sound');
    assert.ok(heard.playing > 0, 'The music or an effect plays');
    await page.evaluate(() => window.stackmoor.files.flush());
    const accepted = await stored(page);
    assert.notDeepEqual(accepted['/data/preferences.json'], before['/data/preferences.json'],
        'The consent is kept');

    await page.reload();
    const secondLines = await start(page);
    assert.ok(!secondLines.some((line) => line.includes('went wrong')), 'The save is read back');
    const reloaded = await stored(page);
    assert.deepEqual(reloaded['/data/preferences.json'], accepted['/data/preferences.json']);
    await context.close();
});

test('the storage holds every file whole, as the game last wrote it, and no draft', async () => {
    const { context, page } = await openPhone();
    await start(page);
    // The game goes on writing meanwhile, so memory is read in the same turn as the storage's read begins:
    // a write after it comes in a transaction of its own, which that read does not see.
    const { files, memory } = await page.evaluate(() => new Promise((resolve, reject) => {
        const request = indexedDB.open('stackmoor');
        request.onerror = () => reject(request.error);
        request.onsuccess = async () => {
            await window.stackmoor.files.flush();
            const memory = Object.fromEntries([...window.stackmoor.files.nodes]
                .filter(([name, node]) => name.startsWith('/data/') && !node.dir)
                .map(([name, node]) => [name, Array.from(node.data.subarray(0, node.size))]));
            const store = request.result.transaction('files').objectStore('files');
            const keys = store.getAllKeys();
            const values = store.getAll();
            values.onsuccess = () => resolve({ memory, files: Object.fromEntries(keys.result.map((key, i) =>
                [key, Array.from(new Uint8Array(values.result[i]))])) });
        };
    }));
    assert.deepEqual(Object.keys(files).filter((name) => name.endsWith('.new')), []);
    assert.deepEqual(files, memory);
    await context.close();
});

test('a hidden page pauses and saves, and the save reaches the storage', async () => {
    const { context, page } = await openPhone();
    await start(page);
    const before = await stored(page);
    await setHidden(page, true);
    await page.evaluate(() => window.stackmoor.files.flush());
    const files = await stored(page);
    // Each save is sealed anew, so its bytes change even when the record does not.
    assert.notDeepEqual(files['/data/player.save'], before['/data/player.save'], 'Hiding saved');
    const saved = await page.evaluate(() => {
        const node = window.stackmoor.files.nodes.get('/data/player.save');
        return Array.from(node.data.subarray(0, node.size));
    });
    assert.deepEqual(files['/data/player.save'], saved);
    await context.close();
});

test('a tab closed in the middle of a save finds the last save whole on the next start', async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'stackmoor-profile-'));
    const launch = () => chromium.launchPersistentContext(profile, { ...kPhone, ...kBrowser });
    try {
        let context = await launch();
        let page = context.pages()[0] ?? await context.newPage();
        await start(page);
        await page.touchscreen.tap(kAccept.x, kAccept.y);
        await page.waitForTimeout(2000);
        await page.evaluate(() => window.stackmoor.files.flush());
        // Another save, and the tab goes before its transaction can have finished.
        await setHidden(page, true);
        await context.close();

        context = await launch();
        page = context.pages()[0] ?? await context.newPage();
        const lines = await start(page);
        assert.deepEqual(lines.filter((line) => /went wrong|damaged|Creating a default/.test(line)), []);
        assert.deepEqual(Object.keys(await stored(page)).filter((name) => name.endsWith('.new')), []);
        await context.close();
    } finally {
        fs.rmSync(profile, { recursive: true, force: true });
    }
});

// As the desktop game refuses a second copy on one data folder, a second tab refuses the storage that another
// plays on, with or without the browser's Web Locks (a page served over plain HTTP has none).
for (const [way, hidesLocks] of [['by a lock', false], ['by messages between the tabs', true]]) {
    test(`a second tab on the same storage says that the game is open in another and leaves it alone, ${way}`,
        async () => {
            const context = await browser.newContext(kPhone);
            if (hidesLocks) {
                await context.addInitScript(() =>
                    Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }));
            }
            const first = await context.newPage();
            await start(first);
            const saved = await stored(first);

            const second = await context.newPage();
            await second.goto(address);
            await second.waitForFunction(() => document.body.classList.contains('failed'), null,
                { timeout: kPatience });
            assert.equal(await second.evaluate(() => document.getElementById('failure').textContent),
                'Stackmoor is already open in another tab of this browser.');
            assert.equal(await second.evaluate(() => window.stackmoor), undefined, 'The second never started');

            await setHidden(first, true);
            await first.evaluate(() => window.stackmoor.files.flush());
            assert.notDeepEqual((await stored(first))['/data/player.save'], saved['/data/player.save'],
                'The first goes on saving');
            await first.close();
            await second.reload();
            const lines = await start(second);
            assert.ok(!lines.some((line) => line.includes('Creating a default one')), 'It reads the first\'s save');
            await context.close();
        });
}

// Sounds come when first played. One asked for before its file is here plays whole once the file comes, and so
// does every later playing of it.
test('every effect plays whole, however early it was first asked for', async () => {
    const { context, page } = await openPhone();
    await context.route('**/content/*', async (route) => {
        const name = route.request().url().split('/').pop();
        if (context.sounds?.has(name)) await new Promise((resolve) => setTimeout(resolve, 1500));
        await route.continue();
    });
    const catalogue = await (await fetch(new URL('content/catalogue.json', address))).json();
    context.sounds = new Set(catalogue.filter((asset) => asset.kind === 4).map((asset) => asset.file));
    // Each start of a sound in the page, with what of it is heard.
    await context.addInitScript(() => {
        window.started = [];
        const { start, stop } = AudioBufferSourceNode.prototype;
        AudioBufferSourceNode.prototype.start = function (when, offset = 0) {
            this.heard = { seconds: this.buffer.duration, offset, at: performance.now() };
            window.started.push(this.heard);
            return start.call(this, when, offset);
        };
        AudioBufferSourceNode.prototype.stop = function (...rest) {
            if (this.heard) this.heard.stoppedAfter = (performance.now() - this.heard.at) / 1000;
            return stop.apply(this, rest);
        };
    });
    const lines = await start(page);
    await page.touchscreen.tap(kAccept.x, kAccept.y);
    await page.waitForTimeout(3000);
    await page.touchscreen.tap(kSkip.x, kSkip.y);
    await page.waitForTimeout(4000);
    const effects = (await page.evaluate(() => window.started)).filter((sound) => sound.seconds < 10);
    assert.ok(effects.length >= 2, `Two taps, two effects at least: ${JSON.stringify(effects)}`);
    for (const effect of effects) {
        assert.equal(effect.offset, 0, `Heard from its start: ${JSON.stringify(effect)}`);
        assert.ok(!(effect.stoppedAfter < effect.seconds - 0.02), `Heard to its end: ${JSON.stringify(effect)}`);
    }
    assert.deepEqual(lines.filter((line) => line.includes('cannot be read')), []);
    await context.close();
});

// Sideways, the game would be a narrow strip between black bands: the page asks for the phone to be turned, in the
// game's font, and the game waits as it does in the background.
test('a phone held sideways is asked to turn upright, and the game waits until it is', async () => {
    const context = await browser.newContext({ ...kPhone, viewport: { width: 412, height: 915 },
        deviceScaleFactor: 2.6 });
    const page = await context.newPage();
    await start(page);
    const hint = page.locator('#turn');
    assert.ok(!await hint.isVisible(), 'Upright, the game shows');
    const before = await stored(page);
    await page.setViewportSize({ width: 915, height: 412 });
    await page.waitForTimeout(500);
    assert.ok(await hint.isVisible(), 'Sideways, the hint shows');
    assert.ok(await page.evaluate(() => [...document.fonts].some((face) => face.family === 'Stackmoor' &&
        face.status === 'loaded')), 'in the game\'s font');
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('frame')).visibility), 'hidden');
    await page.evaluate(() => window.stackmoor.files.flush());
    assert.notDeepEqual((await stored(page))['/data/player.save'], before['/data/player.save'],
        'The game paused, which saves, as in the background');
    if (process.env.STACKMOOR_WEB_SHOTS) {
        await page.screenshot({ path: path.join(process.env.STACKMOOR_WEB_SHOTS, 'sideways.png') });
    }
    await page.setViewportSize({ width: 412, height: 915 });
    await page.waitForTimeout(500);
    assert.ok(!await hint.isVisible(), 'Upright again, the game shows again');
    await context.close();
});

// As the desktop's window: once calm, a frame at every other of the browser's, and the canvas is drawn into only
// where the picture changed, or not at all. Motion is judged in points, so the phone's dense screen calms as a
// desktop window does.
test('the page at rest draws at most every other frame of the browser\'s, and only what changed', async () => {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();
    await context.addInitScript(() => {
        window.drawn = 0;
        for (const name of ['drawArrays', 'drawElements', 'clear']) {
            const call = WebGL2RenderingContext.prototype[name];
            WebGL2RenderingContext.prototype[name] = function (...rest) {
                window.drawn++;
                return call.apply(this, rest);
            };
        }
    });
    await start(page);
    for (const tap of [kAccept, kSkip]) {
        await page.touchscreen.tap(tap.x, tap.y);
        await page.waitForTimeout(4000);
    }
    await page.reload(); // To the menu.
    await start(page);
    await page.waitForTimeout(5000);
    if (process.env.STACKMOOR_WEB_SHOTS) {
        await page.screenshot({ path: path.join(process.env.STACKMOOR_WEB_SHOTS, 'resting.png') });
    }
    const { ticks, drawing } = await page.evaluate(() => new Promise((resolve) => {
        let ticks = 0, drawing = 0, last = window.drawn;
        const count = (time) => {
            ++ticks;
            if (window.drawn !== last) ++drawing;
            last = window.drawn;
            if (ticks < 120) requestAnimationFrame(count); else resolve({ ticks, drawing });
        };
        requestAnimationFrame(count);
    }));
    assert.ok(drawing <= ticks * 0.55, `The canvas was drawn into at ${drawing} of ${ticks} frames`);
    await context.close();
});
