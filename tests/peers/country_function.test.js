// The country function of hosted/functions on the functions emulator, beside the account emulator whose
// tokens it checks, asked as the game asks it: a form whose "auth_token" is the enciphered id token.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { startEmulators, kProject } = require('./lib/peers');

const kSaveKey = 'a save key for tests';

function encipher(text) {
    const key = crypto.createHash('md5').update(kSaveKey, 'utf8').digest();
    const cipher = crypto.createCipheriv('des-ede-ecb', key, null);
    return Buffer.concat([cipher.update(text, 'utf8'), cipher.final()]).toString('base64');
}

test('the country function answers a signed-in player with the hosting country', async (t) => {
    const emulators = await startEmulators(['auth', 'functions'], (folder) => {
        const source = path.join(__dirname, '../../hosted/functions');
        fs.cpSync(source, path.join(folder, 'functions'), { recursive: true });
        fs.symlinkSync(process.env.NODE_PATH, path.join(folder, 'functions/node_modules'));
        fs.writeFileSync(path.join(folder, 'functions/.env'), `SAVE_KEY=${kSaveKey}\n`);
        return { functions: [{ source: 'functions' }] };
    });
    t.after(() => emulators.stop());

    const signUp = await fetch(`${emulators.auth}/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body: '{"returnSecureToken":true}',
    });
    const { idToken } = await signUp.json();
    const ask = (form, headers = {}, method = 'POST') =>
        fetch(`${emulators.functions}/${kProject}/us-central1/verifyIDToken`, {
            method,
            headers: { 'content-type': 'application/x-www-form-urlencoded', ...headers },
            body: method === 'POST' ? new URLSearchParams(form).toString() : undefined,
        });

    const answer = await ask({ auth_token: encipher(idToken) }, { 'x-appengine-country': 'NZ' });
    assert.equal(answer.status, 200);
    const { data } = await answer.json();
    assert.equal(data.country, 'NZ');
    assert.deepEqual(Object.keys(data).sort(), ['city', 'cityLatLong', 'country', 'region', 'userIP']);

    const unknown = await ask({ auth_token: encipher(idToken) }, { 'x-appengine-country': 'ZZ' });
    assert.equal((await unknown.json()).data.country, '');
    for (const [what, form] of [
        ['no token', {}],
        ['a token not enciphered', { auth_token: idToken }],
        ['a forged token', { auth_token: encipher(`${idToken.split('.')[0]}.e30.`) }],
    ]) {
        assert.equal((await ask(form)).status, 401, what);
    }
    assert.equal((await ask({}, {}, 'GET')).status, 405);
});
