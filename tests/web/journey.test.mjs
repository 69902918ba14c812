// The whole game in the test page, as a phone: the driver (window.stackmoor.drive) says what is on the screen
// and runs the frames, and the touches go through the page's own input. Screenshots of what the browser showed
// go to $STACKMOOR_WEB_SHOTS when it is set.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { servePage, startBackend } from './page_server.mjs';

const kPixelRatio = 3;
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: kPixelRatio, isMobile: true,
    hasTouch: true };
const shots = process.env.STACKMOOR_WEB_SHOTS;

let address;
let browser;
let stop;

before(async () => {
    ({ address, browser, stop } = await servePage());
});

after(() => stop?.());

async function openTestPage(page, query) {
    await page.goto(`${address}?test&${query}`);
    await page.waitForFunction(() => document.body.classList.contains('playing') ||
        document.body.classList.contains('failed'), null, { timeout: 60_000 });
    assert.equal(await page.evaluate(() => document.getElementById('failure').textContent), '');
    return async (line) => {
        const answer = await page.evaluate((line) => window.stackmoor.drive(line), line);
        assert.ok(answer.ok, `${line}: ${answer.error}`);
        return answer;
    };
}

// Touches the middle of the first tappable control with that text or name, as a finger on the glass would.
async function touch(page, drive, label) {
    const { items } = await drive('screen');
    const item = items.find((candidate) => candidate.tappable && (candidate.text === label || candidate.name === label));
    assert.ok(item, `Nothing to touch is "${label}": ${items.map((candidate) => candidate.name).join(', ')}`);
    const [x, y, width, height] = item.rect;
    await page.touchscreen.tap((x + width / 2) / kPixelRatio, (y + height / 2) / kPixelRatio);
    await drive('wait 1');
}

async function shoot(page, name) {
    if (shots) await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// A new name typed into the page's own field, as a phone's keyboard does: letters, an emoji, and a word that an
// input method composes before it gives the characters.
const kName = 'Mira 🦊日本';

async function typeName(page, drive) {
    await touch(page, drive, 'Rename');
    await touch(page, drive, 'Username');
    const field = page.locator('#typing');
    assert.ok(await field.evaluate((input) => input === document.activeElement), 'The keyboard comes up');
    const shown = await field.inputValue();
    assert.ok((await drive('screen')).items.some((item) => item.text === shown), `The field holds "${shown}"`);
    await page.keyboard.press('Control+A');
    await page.keyboard.type('Mira 🦊');
    const keyboard = await page.context().newCDPSession(page);
    await keyboard.send('Input.imeSetComposition', { text: 'に', selectionStart: 1, selectionEnd: 1 });
    await keyboard.send('Input.imeSetComposition', { text: 'にほん', selectionStart: 3, selectionEnd: 3 });
    await keyboard.send('Input.insertText', { text: '日本' });
    await drive('wait 1');
    assert.ok((await drive('screen')).items.some((item) => item.text === kName), 'The game shows what was typed');
    await touch(page, drive, 'Continue');
    await drive('until text Player name updated!');
    assert.equal((await drive('record')).record.userInfo.playerName, kName);
}

test('a first start by touch: consent, the tutorial, two levels won, the menu and the shop; a reload keeps it',
    { timeout: 900_000 }, async () => {
        const context = await browser.newContext(kPhone);
        const page = await context.newPage();
        let drive = await openTestPage(page, 'seed=7&clock=2027-03-01T10:00:00Z');
        await drive('wait 2');
        await shoot(page, 'splash');
        await touch(page, drive, 'Accept');
        assert.equal((await drive('screen')).scene, 'NewGameTutorial');
        await shoot(page, 'tutorial');
        await touch(page, drive, 'Skip');

        await drive('campaign 3');
        const { record } = await drive('record');
        assert.equal(record.level, 3);
        assert.equal((await drive('screen')).scene, 'Menu');
        await shoot(page, 'menu');
        await touch(page, drive, 'Shop');
        await drive('wait 1');
        await shoot(page, 'shop');
        const shop = (await drive('screen')).items.map((item) => item.text);
        assert.ok(shop.includes('Special Offer') && shop.includes('$1.99'), 'The shop shows its offers');
        await touch(page, drive, 'Home');
        await touch(page, drive, 'Settings');
        await shoot(page, 'popup');
        const id = (await drive('screen')).items.find((item) => item.text.startsWith('ID:'));
        assert.match(id?.text ?? '', /^ID: \S+/, 'The embedded backend has signed the player in');
        await typeName(page, drive);

        // The app goes to the background, which saves, before the page goes.
        await drive('pause');
        await page.evaluate(() => window.stackmoor.files.flush());
        await page.reload();
        drive = await openTestPage(page, 'seed=7&clock=2027-03-01T10:10:00Z');
        await drive('until scene Menu');
        const kept = (await drive('record')).record;
        assert.equal(kept.level, 3, 'The reloaded page goes on from level 3');
        assert.equal(kept.userInfo.playerName, kName);
        await context.close();
    });

// A phone of its own (a browser context: its own storage) signed in to a shared backend as a player of that name,
// at level 3.
async function phoneOn(backend, name) {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();
    const record = JSON.stringify({ userInfo: { playerName: name } });
    const drive = await openTestPage(page,
        `seed=7&level=3&backend=${encodeURIComponent(backend)}&record=${encodeURIComponent(record)}`);
    return { context, page, drive };
}

// A board holds still while it is read, so the player looks away and back until the news has come.
async function showsOnComingBack({ page, drive }, text) {
    for (let look = 0; look < 50; ++look) {
        await touch(page, drive, 'Home');
        await touch(page, drive, 'Ranks');
        if ((await drive('screen')).items.some((item) => item.text === text)) return true;
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return false;
}

test('two phones on a shared backend: the second sees the first on the board, and the first hears of the second',
    { timeout: 600_000 }, async () => {
        const backend = await startBackend();
        try {
            const mira = 'Mira';
            const otto = 'Otto 李 🦊';
            const first = await phoneOn(backend.address, mira);
            await first.drive('campaign 4');
            await touch(first.page, first.drive, 'Ranks');
            await first.drive(`until text ${mira}`);

            const second = await phoneOn(backend.address, otto);
            await second.drive('campaign 4');
            await touch(second.page, second.drive, 'Ranks');
            await second.drive(`until text ${mira}`);
            await shoot(second.page, 'board');
            assert.ok(await showsOnComingBack(first, otto), 'The first phone\'s board takes the second in');
            for (const phone of [first, second]) await phone.context.close();
        } finally {
            backend.stop();
        }
    });

// A phone on a shared backend at level 30, where teams are open, with coins to make one.
async function teamPlayer(backend, name) {
    const context = await browser.newContext(kPhone);
    const page = await context.newPage();
    const record = JSON.stringify({ level: 30, coin: 500, userInfo: { playerName: name, playerNameChangeCount: 1 } });
    const drive = await openTestPage(page,
        `seed=7&skipIntro=1&backend=${encodeURIComponent(backend)}&record=${encodeURIComponent(record)}`);
    await drive('until scene Menu');
    await touch(page, drive, 'Teams');
    return { context, page, drive };
}

// What the browser holds open to the backend: connections of 127.0.0.1 to its port, from /proc/net/tcp.
function connectionsTo(address) {
    const port = Number(new URL(address).port).toString(16).toUpperCase().padStart(4, '0');
    return fs.readFileSync('/proc/net/tcp', 'utf8').split('\n').slice(1)
        .filter((line) => line.trim().split(/\s+/)[2]?.endsWith(`:${port}`) && line.trim().split(/\s+/)[3] === '01')
        .length;
}

// Each member listens to the team, its messages and four boards: over one stream, which leaves the browser's six
// connections to the backend free for the message that is sent.
test('two phones in one team on a shared backend: a message sent by touch reaches the other', { timeout: 600_000 },
    async () => {
        const backend = await startBackend();
        try {
            const ana = await teamPlayer(backend.address, 'Ana');
            await touch(ana.page, ana.drive, 'Create');
            await touch(ana.page, ana.drive, 'TeamName');
            await ana.page.keyboard.type('Night Owls');
            await touch(ana.page, ana.drive, 'CreateTeam');
            await ana.drive('until text Say hello to your team!');

            const ben = await teamPlayer(backend.address, 'Ben');
            await touch(ben.page, ben.drive, 'Search');
            await touch(ben.page, ben.drive, 'TeamName');
            await ben.page.keyboard.type('night');
            await touch(ben.page, ben.drive, 'FindTeams');
            await ben.drive('until text Night Owls');
            await touch(ben.page, ben.drive, 'Night Owls');
            await ben.drive('until text 1/50');
            await touch(ben.page, ben.drive, 'JoinTeam');
            await ben.drive('until text Ben joined the team!');
            await ana.drive('until text Ben joined the team!');

            await touch(ana.page, ana.drive, 'ChatText');
            await ana.page.keyboard.type('Welcome, Ben!');
            await touch(ana.page, ana.drive, 'Send');
            await ben.drive('until text Welcome, Ben!');
            await shoot(ben.page, 'chat');
            const open = connectionsTo(backend.address);
            assert.ok(open <= 6, `The two phones hold ${open} connections to the backend, three each at most`);
            for (const phone of [ana, ben]) await phone.context.close();
        } finally {
            backend.stop();
        }
    });
