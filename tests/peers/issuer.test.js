// Accounts and database can move one at a time: a backend whose database takes another account service's
// id tokens, checked against the keys that service publishes, as a database behind the hosted issuer would.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startBackend } = require('./lib/peers');
const { sdkAuth, auth } = require('./lib/sdk');

const kKeysPath = '/service_accounts/v1/jwk/securetoken@system.gserviceaccount.com';

async function signIn(peer) {
    const sdk = sdkAuth(peer);
    const { user } = await auth.signInAnonymously(sdk.auth);
    return { sdk, user, token: await user.getIdToken() };
}

// A read that the access rules allow whoever is signed in: the status says whether the token was taken.
async function read(database, uid, token, bearer = false) {
    const url = `${database.url}/leaderboard/${uid}.json${bearer ? '' : `?auth=${token}`}`;
    const headers = bearer ? { authorization: `Bearer ${token}` } : {};
    return (await fetch(url, { headers })).status;
}

test('a database takes the id tokens of the account service whose keys it is given', async (t) => {
    const accounts = await startBackend(['--project', 'stackmoor-hosted']);
    t.after(() => accounts.stop());
    const database = await startBackend(['--project', 'stackmoor-hosted', '--issuer-keys', accounts.url + kKeysPath]);
    t.after(() => database.stop());
    const stranger = await startBackend(['--project', 'stackmoor-hosted']);
    t.after(() => stranger.stop());

    const ada = await signIn({ ...accounts, project: 'stackmoor-hosted' });
    t.after(() => ada.sdk.close());
    assert.equal(await read(database, ada.user.uid, ada.token), 200);
    assert.equal(await read(database, ada.user.uid, ada.token, true), 200);
    assert.equal(await read(accounts, ada.user.uid, ada.token), 200, 'its own database takes it too');

    // Another service's tokens, even for the same project, and the database's own are not the issuer's.
    for (const other of [stranger, database]) {
        const eve = await signIn({ ...other, project: 'stackmoor-hosted' });
        t.after(() => eve.sdk.close());
        assert.equal(await read(database, eve.user.uid, eve.token), 401);
    }
    const [header, , signature] = ada.token.split('.');
    const claims = JSON.parse(Buffer.from(ada.token.split('.')[1], 'base64url'));
    const forged = Buffer.from(JSON.stringify({ ...claims, sub: 'eve', user_id: 'eve' })).toString('base64url');
    assert.equal(await read(database, 'eve', `${header}.${forged}.${signature}`), 401);
});

test('another project of the same issuer is refused', async (t) => {
    const accounts = await startBackend(['--project', 'one']);
    t.after(() => accounts.stop());
    const database = await startBackend(['--project', 'two', '--issuer-keys', accounts.url + kKeysPath]);
    t.after(() => database.stop());
    const ada = await signIn({ ...accounts, project: 'one' });
    t.after(() => ada.sdk.close());
    assert.equal(await read(database, ada.user.uid, ada.token), 401);
});
