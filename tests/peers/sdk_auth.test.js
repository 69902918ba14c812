// The JS SDK's account calls, the same steps against the account emulator and against stackmoor-backend.
// What the SDK makes of each answer is noted for both, and must agree.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { accountPeers } = require('./lib/peers');
const { sdkAuth, auth, refreshes } = require('./lib/sdk');
const { socialCredential } = require('./lib/login');

const kKeysPath = '/service_accounts/v1/jwk/securetoken@system.gserviceaccount.com';
const kCertificatesPath = '/robot/v1/metadata/x509/securetoken@system.gserviceaccount.com';
const seen = {};

function decode(part) {
    return JSON.parse(Buffer.from(part, 'base64url').toString());
}

// Our backend's tokens must check out against the keys it publishes; the emulator signs nothing.
async function checkSignature(peer, token) {
    const [header, claims, signature] = token.split('.');
    if (peer.name === 'emulator') return assert.equal(decode(header).alg, 'none');
    assert.equal(decode(header).alg, 'RS256');
    const { keys } = await (await fetch(peer.url + kKeysPath)).json();
    const jwk = keys.find((key) => key.kid === decode(header).kid);
    assert.ok(jwk, 'the token names a published key');
    const key = crypto.createPublicKey({ key: jwk, format: 'jwk' });
    assert.ok(crypto.verify('sha256', Buffer.from(`${header}.${claims}`), key, Buffer.from(signature, 'base64url')));
    const certificates = await (await fetch(peer.url + kCertificatesPath)).json();
    const certified = new crypto.X509Certificate(certificates[decode(header).kid]).publicKey;
    assert.ok(crypto.verify('sha256', Buffer.from(`${header}.${claims}`), certified, Buffer.from(signature, 'base64url')));
    const forged = Buffer.from(JSON.stringify({ ...decode(claims), sub: 'someone-else' })).toString('base64url');
    assert.ok(!crypto.verify('sha256', Buffer.from(`${header}.${forged}`), key, Buffer.from(signature, 'base64url')));
}

// What the SDK reads from a sign-in, without what differs by nature (ids, times, the credential itself).
function outcome(result) {
    const info = auth.getAdditionalUserInfo(result);
    const credential = auth.FacebookAuthProvider.credentialFromResult(result);
    return {
        operation: result.operationType,
        providers: result.user.providerData.map((entry) => entry.providerId),
        isNewUser: info.isNewUser,
        providerId: info.providerId,
        profile: info.profile && { sub: typeof info.profile.sub, name: info.profile.name },
        credential: credential && { providerId: credential.providerId, signInMethod: credential.signInMethod },
    };
}

async function tokenClaims(user) {
    const result = await user.getIdTokenResult();
    const { claims } = result;
    assert.equal(claims.sub, user.uid);
    assert.equal(claims.user_id, user.uid);
    assert.ok(Date.parse(result.expirationTime) > Date.parse(result.issuedAtTime));
    return {
        signInProvider: result.signInProvider,
        identities: Object.keys(claims.firebase.identities),
        issuer: claims.iss.replace(/[^/]+$/, ''),
        audienceIsProject: claims.aud === claims.iss.split('/').pop(),
        providerId: claims.provider_id ?? null,
        name: claims.name ?? null,
    };
}

async function refreshAnswer(peer, refreshToken, form = { grant_type: 'refresh_token', refresh_token: refreshToken }) {
    const answer = await fetch(`${peer.url}/securetoken.googleapis.com/v1/token?key=stackmoor-test-key`, {
        method: 'POST',
        headers: { 'content-type': 'application/x-www-form-urlencoded' },
        body: new URLSearchParams(form).toString(),
    });
    return { status: answer.status, body: await answer.json() };
}

for (const [name, start] of accountPeers) {
    test(`the SDK's account client against ${name}`, async (t) => {
        const peer = await start();
        const sdk = sdkAuth(peer);
        const notes = (seen[name] = {});
        t.after(async () => {
            await sdk.close();
            await peer.stop();
        });
        let user;

        await t.test('a first start signs in anonymously, as a new user', async () => {
            const result = await auth.signInAnonymously(sdk.auth);
            user = result.user;
            assert.equal(user.isAnonymous, true);
            notes.firstStart = outcome(result);
            notes.firstToken = await tokenClaims(user);
            await checkSignature(peer, await user.getIdToken());
        });

        await t.test('a forced refresh and one after an hour give tokens for the same user', async () => {
            const before = refreshes();
            await checkSignature(peer, await user.getIdToken(true));
            assert.equal(refreshes(), before + 1);

            const now = Date.now;
            Date.now = () => now() + 3600 * 1000;
            try {
                const token = await user.getIdToken();
                assert.equal(refreshes(), before + 2);
                assert.equal(decode(token.split('.')[1]).sub, user.uid);
            } finally {
                Date.now = now;
            }
            const { status, body } = await refreshAnswer(peer, user.refreshToken);
            assert.equal(status, 200);
            notes.refreshAnswer = Object.keys(body).sort();
            assert.equal(body.access_token, body.id_token);
            assert.equal(body.token_type, 'Bearer');
            assert.equal(body.user_id, user.uid);
            notes.refusedRefreshes = [];
            for (const form of [{ grant_type: 'password', refresh_token: user.refreshToken }, { grant_type: 'refresh_token' }]) {
                const refused = await refreshAnswer(peer, null, form);
                notes.refusedRefreshes.push([refused.status, refused.body.error.message]);
            }
        });

        await t.test('a profile update names the player in the tokens that follow', async () => {
            await auth.updateProfile(user, { displayName: 'Mira' });
            await user.getIdToken(true);
            notes.namedToken = await tokenClaims(user);
        });

        const login = await socialCredential(peer, 'Ada');
        const credential = () => auth.FacebookAuthProvider.credential(login);

        await t.test('linking a social login keeps the user and says what the provider said', async () => {
            const uid = user.uid;
            const result = await auth.linkWithCredential(user, credential());
            assert.equal(result.user.uid, uid);
            assert.equal(auth.getAdditionalUserInfo(result).profile.name, 'Ada');
            assert.equal(auth.FacebookAuthProvider.credentialFromResult(result).accessToken, login);
            notes.link = outcome(result);
            notes.linkedToken = await tokenClaims(result.user);
            await checkSignature(peer, await result.user.getIdToken());

            const other = sdkAuth(peer);
            t.after(() => other.close());
            const stranger = (await auth.signInAnonymously(other.auth)).user;
            const taken = await auth.linkWithCredential(stranger, credential()).catch((error) => error);
            assert.equal(taken.code, 'auth/credential-already-in-use');
        });

        await t.test('the login signs in again, and reauthenticates', async () => {
            const uid = user.uid;
            await auth.signOut(sdk.auth);
            const result = await auth.signInWithCredential(sdk.auth, credential());
            assert.equal(result.user.uid, uid);
            notes.signIn = outcome(result);
            user = result.user;
            const again = await auth.reauthenticateWithCredential(user, credential());
            assert.equal(again.user.uid, uid);
            notes.reauthenticate = outcome(again);
        });

        await t.test('unlinking and deleting leave nothing to refresh', async () => {
            await auth.unlink(user, 'facebook.com');
            assert.deepEqual(user.providerData, []);
            notes.unlinkedToken = await tokenClaims(user);
            const refreshToken = user.refreshToken;
            await auth.deleteUser(user);
            assert.equal(sdk.auth.currentUser, null);
            // The emulator forgets the refresh token; the hosted reference answers that the user is gone.
            const { status, body } = await refreshAnswer(peer, refreshToken);
            assert.match(body.error.message, /^(INVALID_REFRESH_TOKEN|USER_NOT_FOUND)/);
            notes.afterDeletion = status;
        });
    });
}

test('stackmoor-backend answers the SDK as the account emulator does', () => {
    assert.deepEqual(seen['stackmoor-backend'], seen['the account emulator']);
});
