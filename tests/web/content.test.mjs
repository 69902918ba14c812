// The page's content as it comes: what arrives before the game starts and what when asked, the server's caching
// and packing, and the first screen of the real page before all the content has crossed the network.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import url from 'node:url';
import { after, before, test } from 'node:test';

import { Content } from '../../src/web/page/content.js';
import { Files } from '../../src/web/page/files.js';
import { servePage } from './page_server.mjs';

const here = path.dirname(url.fileURLToPath(import.meta.url));

// A server of a few named files that counts what it was asked; a name it lacks is a 404. While held, it answers
// nothing until let go.
function fakeServer(bodies) {
    const asked = [];
    const open = new Set();
    let hold = Promise.resolve();
    let release = () => {};
    const fetch = async (address) => {
        asked.push(address);
        open.add(address);
        await new Promise((resolve) => setTimeout(resolve, 1));
        await hold;
        open.delete(address);
        const body = bodies[address];
        if (body === undefined) return new Response('', { status: 404, statusText: 'Not Found' });
        return new Response(body);
    };
    const holdAnswers = () => {
        hold = new Promise((resolve) => { release = resolve; });
    };
    return { asked, open, fetch, holdAnswers, release: () => release() };
}

const kCatalogue = JSON.stringify([
    { address: 'config/a', kind: 0, file: 'text' }, { address: 'fonts/main', kind: 3, file: 'font' },
    { address: 'rigs/hop', kind: 5, file: 'rig' }, { address: 'ui/button', kind: 1, file: 'page' },
    { address: 'ui/frame', kind: 1, file: 'page' }, { address: 'toys/cat', kind: 2, file: 'model' },
    { address: 'click', kind: 4, file: 'sound' }]);
const kFiles = { 'content/catalogue.json': kCatalogue, 'content/text': 't', 'content/font': 'f', 'content/rig': 'r',
    'content/page': 'p', 'content/model': 'm', 'content/sound': 's' };

async function withFetch(server, use) {
    const kept = globalThis.fetch;
    globalThis.fetch = server.fetch;
    try {
        return await use();
    } finally {
        globalThis.fetch = kept;
    }
}

test('the texts, fonts and data come before the start, and the driver\'s page has every file', async () => {
    for (const [everything, wanted] of [
        [false, ['catalogue.json', 'font', 'rig', 'text']],
        [true, ['catalogue.json', 'font', 'model', 'page', 'rig', 'sound', 'text']]]) {
        const server = fakeServer(kFiles);
        const files = new Files(null);
        await withFetch(server, () => new Content(files).open({ everything }));
        assert.deepEqual(server.asked.map((address) => address.replace('content/', '')).sort(), wanted);
        assert.deepEqual([...files.nodes.keys()].filter((name) => name.startsWith('/content/')).sort(),
            wanted.map((name) => '/content/' + name));
    }
    const incomplete = fakeServer({ ...kFiles, 'content/font': undefined });
    await assert.rejects(withFetch(incomplete, () => new Content(new Files(null)).open({ everything: false })),
        /incomplete: font/);
});

test('a file asked for is fetched once however often it is asked, and after a failure not before its back-off', async () => {
    const server = fakeServer({ 'content/page': 'pixels' });
    const content = new Content(new Files(null));
    const warnings = [];
    const keptWarn = console.warn;
    const keptNow = Date.now;
    let now = keptNow();
    console.warn = (line) => warnings.push(line);
    Date.now = () => now;
    try {
        await withFetch(server, async () => {
            assert.deepEqual(await Promise.all([content.fetch('page'), content.fetch('page')]), [true, true]);
            assert.equal(await content.fetch('page'), true);
            assert.deepEqual(server.asked, ['content/page']);

            // Offline, the game asks again and again; the network is tried after 5 s, 10 s, 20 s, ...
            assert.equal(await content.fetch('gone'), false);
            assert.equal(content.files.nodes.has('/content/gone'), false);
            const tries = () => server.asked.filter((address) => address === 'content/gone').length;
            for (const [wait, expected] of [[1000, 1], [4100, 2], [6000, 2], [4100, 3], [19_000, 3], [1100, 4]]) {
                now += wait;
                assert.equal(await content.fetch('gone'), false);
                assert.equal(tries(), expected, `${wait} ms later`);
            }
            assert.equal(warnings.length, 1, 'It is told of once');
        });
    } finally {
        console.warn = keptWarn;
        Date.now = keptNow;
    }
});

test('a few files are on their way at once, by what the screen needs first, and the rest when nothing else is', async () => {
    const models = ['m1', 'm2', 'm3', 'm4', 'm5', 'm6', 'm7', 'm8'];
    const kinds = [...models.map((name) => [name, 2]), ['p1', 1], ['s1', 4], ['x1', 1]];
    const server = fakeServer(Object.fromEntries(kinds.map(([name]) => ['content/' + name, name])));
    const content = new Content(new Files(null));
    for (const [name, kind] of kinds) content.kinds.set(name, kind);
    const settle = () => new Promise((resolve) => setTimeout(resolve, 20));
    await withFetch(server, async () => {
        server.holdAnswers();
        const asked = models.map((name) => content.fetch(name));
        await settle();
        assert.deepEqual([...server.open].sort(), models.slice(0, 6).map((name) => 'content/' + name));
        // A picture asked later goes before the models still waiting, and a sound after them; the rest of the
        // catalogue waits until nothing else is on its way.
        content.fillIn();
        const later = [content.fetch('s1'), content.fetch('p1')];
        server.release();
        await Promise.all([...asked, ...later]);
        await settle();
        assert.deepEqual(server.asked.slice(6), ['content/p1', 'content/m7', 'content/m8', 'content/s1', 'content/x1']);
        assert.ok(content.files.nodes.has('/content/x1'), 'The rest came');
    });
});

// The server of tools/web/serve.mjs over a folder of its own.
async function serveFolder(root) {
    const server = spawn(process.execPath, [path.join(here, '../../tools/web/serve.mjs'), '--port', '0',
        '--root', root], { stdio: ['ignore', 'pipe', 'inherit'] });
    const address = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(String(line).trim())));
    return { address, stop: () => server.kill() };
}

test('the server lets the browser keep content for good, packs what packs well and answers a kept copy', async () => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'stackmoor-serve-'));
    fs.mkdirSync(path.join(root, 'content'));
    fs.writeFileSync(path.join(root, 'content/text'), 'level '.repeat(50_000));
    fs.writeFileSync(path.join(root, 'content/packed'), crypto.randomBytes(200_000));
    fs.writeFileSync(path.join(root, 'content/catalogue.json'), kCatalogue);
    const { address, stop } = await serveFolder(root);
    try {
        const gzip = { 'Accept-Encoding': 'gzip' };
        // A server just started answers with what is packed already; once brotli is, it answers with that.
        await (await fetch(address + 'content/text', { headers: { 'Accept-Encoding': 'br' } })).arrayBuffer();
        for (const [file, caching, packing, accepted] of [
            ['content/text', 'public, max-age=31536000, immutable', 'gzip', 'gzip'],
            ['content/text', 'public, max-age=31536000, immutable', 'br', 'gzip, deflate, br, zstd'],
            ['content/packed', 'public, max-age=31536000, immutable', null, 'gzip, br'],
            ['content/catalogue.json', 'no-cache', 'gzip', 'gzip']]) {
            const answer = await fetch(address + file, { headers: { 'Accept-Encoding': accepted } });
            assert.equal(answer.status, 200, file);
            assert.equal(answer.headers.get('cache-control'), caching, file);
            assert.equal(answer.headers.get('content-encoding'), packing, file);
            assert.deepEqual(Buffer.from(await answer.arrayBuffer()), fs.readFileSync(path.join(root, file)), file);

            const etag = answer.headers.get('etag');
            const again = await fetch(address + file, { headers: { ...gzip, 'If-None-Match': etag } });
            assert.equal(again.status, 304, file);
        }
        // A changed file is a new copy, which the browser's old one does not match.
        const first = await fetch(address + 'content/catalogue.json');
        fs.writeFileSync(path.join(root, 'content/catalogue.json'), '[]');
        const changed = await fetch(address + 'content/catalogue.json',
            { headers: { 'If-None-Match': first.headers.get('etag') } });
        assert.equal(changed.status, 200);
        assert.equal(await changed.text(), '[]');
    } finally {
        stop();
        fs.rmSync(root, { recursive: true, force: true });
    }
});

const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Where the consent popup's Accept button is on this phone, in points.
const kAccept = { x: 195, y: 587 };

// The content files that had come by that moment of the page's time.
function fetchedContent(page, moment) {
    return page.evaluate((moment) => performance.getEntriesByType('resource')
        .filter((entry) => /\/content\/[0-9a-f]{24}$/.test(entry.name) && entry.responseEnd <= moment)
        .map((entry) => entry.name.slice(-24)), moment);
}

function catalogueFiles(page) {
    return page.evaluate(() => {
        const node = window.stackmoor.files.nodes.get('/content/catalogue.json');
        const assets = JSON.parse(new TextDecoder().decode(node.data.subarray(0, node.size)));
        return assets.map(({ kind, file }) => ({ kind, file, here: window.stackmoor.files.nodes.has('/content/' + file) }));
    });
}

test('the real page shows its first screen before most content has come, and brings the rest as the game asks', async () => {
    const { address, browser, stop } = await servePage();
    try {
        const context = await browser.newContext(kPhone);
        const page = await context.newPage();
        await page.addInitScript(() => performance.setResourceTimingBufferSize(100_000));
        const complaints = [];
        page.on('console', (message) => {
            if (/^fault:|did not arrive|went wrong(?! while reading data: \/data\/player\.save)/.test(message.text())) {
                complaints.push(message.text());
            }
        });
        page.on('pageerror', (error) => complaints.push(error.message));
        // The pictures are held back at first: nothing is drawn until those of the first screen are here.
        const catalogue = await (await fetch(address + 'content/catalogue.json')).json();
        const pictures = new Set(catalogue.filter((asset) => asset.kind === 1).map((asset) => asset.file));
        let release;
        const released = new Promise((resolve) => { release = resolve; });
        let askedForPicture;
        const pictureAsked = new Promise((resolve) => { askedForPicture = resolve; });
        await page.route(/\/content\/[0-9a-f]{24}$/, async (route) => {
            if (pictures.has(route.request().url().slice(-24))) {
                askedForPicture();
                await released;
            }
            await route.continue();
        });
        await page.goto(address);
        await pictureAsked;
        await page.waitForTimeout(3000);
        assert.equal(await page.evaluate(() => document.body.classList.contains('playing')), false);
        release();
        const shownAt = await (await page.waitForFunction(() => document.body.classList.contains('playing') &&
            performance.now(), null, { timeout: 60_000, polling: 'raf' })).jsonValue();
        await page.unrouteAll();

        const first = new Set(await fetchedContent(page, shownAt));
        const files = await catalogueFiles(page);
        const all = new Set(files.map((entry) => entry.file));
        assert.ok(first.size < all.size / 2, `${first.size} of ${all.size} files before the first screen`);

        // Consent by touch: the first-play tutorial's level is built once its models are all here, and draws its
        // pictures as they come.
        await page.waitForTimeout(2000);
        await page.touchscreen.tap(kAccept.x, kAccept.y);
        await page.waitForFunction(() => window.stackmoor.content.coming.size === 0, null, { timeout: 180_000 });
        await page.waitForTimeout(5000);
        const later = await catalogueFiles(page);
        assert.deepEqual(later.filter((entry) => entry.kind === 2 && !entry.here), [], 'Every model came');
        const laterPictures = later.filter((entry) => entry.kind === 1);
        const shown = laterPictures.filter((entry) => entry.here).length;
        assert.ok(shown > files.filter((entry) => entry.kind === 1 && entry.here).length, 'More pictures came');
        assert.equal(shown, laterPictures.length, 'The rest came while the game played, for a visit offline');
        assert.deepEqual(complaints, []);

        // A second visit asks again only for what may have changed, and every answer is "not modified".
        await page.reload();
        await page.waitForFunction(() => document.body.classList.contains('playing'), null, { timeout: 60_000 });
        const again = await page.evaluate(() => performance.getEntriesByType('resource')
            .filter((entry) => entry.transferSize > 0).map((entry) => ({ name: entry.name, bytes: entry.transferSize })));
        assert.ok(again.every((entry) => entry.bytes < 2000), JSON.stringify(again.filter((e) => e.bytes >= 2000)));
        assert.deepEqual(complaints, []);
        await context.close();
    } finally {
        await stop();
    }
});
