// The JS SDK's account calls, the same steps against the account emulator and against stackmoor-backend.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { accountPeers } = require('./lib/peers');
const { sdkAuth, auth } = require('./lib/sdk');

for (const [name, start] of accountPeers) {
    test(`the SDK's account client against ${name}`, async (t) => {
        const peer = await start();
        const sdk = await sdkAuth(peer);
        t.after(async () => {
            await sdk.close();
            await peer.stop();
        });

        await t.test('a first start signs in anonymously', async () => {
            const { user } = await auth.signInAnonymously(sdk.auth);
            assert.equal(user.isAnonymous, true);
            assert.match(user.uid, /^\w+$/);
        });
    });
}
