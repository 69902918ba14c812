// The country function of hosted/functions on the functions emulator, beside the account emulator whose
// tokens it checks, asked as the game asks it: a form whose "auth_token" is the enciphered id token.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { startBackend, startEmulators, kProject } = require('./lib/peers');

const kSaveKey = 'a save key for tests';

function encipher(text) {
    const key = crypto.createHash('md5').update(kSaveKey, 'utf8').digest();
    const cipher = crypto.createCipheriv('des-ede-ecb', key, null);
    return Buffer.concat([cipher.update(text, 'utf8'), cipher.final()]).toString('base64');
}

// What a country lookup answers: each status, and the country for the good token.
async function answers(signUpUrl, functionUrl, hostingCountry) {
    const signUp = await fetch(`${signUpUrl}/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body: '{"returnSecureToken":true}',
    });
    const { idToken } = await signUp.json();
    const ask = (form, method = 'POST') =>
        fetch(functionUrl, {
            method,
            headers: { 'content-type': 'application/x-www-form-urlencoded', 'x-appengine-country': hostingCountry },
            body: method === 'POST' ? new URLSearchParams(form).toString() : undefined,
        });
    const good = await ask({ auth_token: encipher(idToken) });
    const { data } = await good.json();
    const seen = { good: [good.status, data.country, Object.keys(data).sort()] };
    for (const [what, form] of [
        ['no token', {}],
        ['a token not enciphered', { auth_token: idToken }],
        ['a forged token', { auth_token: encipher(`${idToken.split('.')[0]}.e30.`) }],
    ]) {
        seen[what] = (await ask(form)).status;
    }
    seen.get = (await ask({}, 'GET')).status;
    return seen;
}

const kCountryKeys = ['city', 'cityLatLong', 'country', 'region', 'userIP'];

test('the country function answers a signed-in player with the hosting country', async (t) => {
    const emulators = await startEmulators(['auth', 'functions'], (folder) => {
        const source = path.join(__dirname, '../../hosted/functions');
        fs.cpSync(source, path.join(folder, 'functions'), { recursive: true });
        fs.symlinkSync(process.env.NODE_PATH, path.join(folder, 'functions/node_modules'));
        fs.writeFileSync(path.join(folder, 'functions/.env'), `SAVE_KEY=${kSaveKey}\n`);
        return { functions: [{ source: 'functions' }] };
    });
    t.after(() => emulators.stop());
    const functionUrl = `${emulators.functions}/${kProject}/us-central1/verifyIDToken`;
    const hosted = await answers(emulators.auth, functionUrl, 'NZ');
    assert.deepEqual(hosted.good, [200, 'NZ', kCountryKeys]);
    assert.equal((await answers(emulators.auth, functionUrl, 'ZZ')).good[1], '');

    // Our backend's lookup, given the same save key, refuses what the hosted function refuses.
    const backend = await startBackend(['--country', 'NZ', '--save-key', kSaveKey]);
    t.after(() => backend.stop());
    assert.deepEqual(await answers(backend.url, `${backend.url}/${kProject}/us-central1/verifyIDToken`, 'DE'), hosted);
});
