// Remote configuration and the installations service as their hosted REST references describe them, asked
// of stackmoor-backend the way a client of the hosted services asks.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { startBackend } = require('./lib/peers');

const kProject = 'stackmoor';
const kFid = 'dGhlIGZpcnN0IG9uZSBhYQ';

test('an installation registers, renews its token and fetches the configuration with it', async (t) => {
    const backend = await startBackend();
    t.after(() => backend.stop());
    const post = async (url, body, authorization) => {
        const headers = { 'content-type': 'application/json', 'x-goog-api-key': 'stackmoor-test-key' };
        if (authorization) headers.authorization = authorization;
        const answer = await fetch(backend.url + url, { method: 'POST', headers, body: JSON.stringify(body) });
        return { status: answer.status, body: await answer.json() };
    };
    const installations = `/firebaseinstallations.googleapis.com/v1/projects/${kProject}/installations`;
    const fetchConfig = (fid, token) =>
        post(`/firebaseremoteconfig.googleapis.com/v1/projects/${kProject}/namespaces/firebase:fetch?key=k`, {
            app_instance_id: fid,
            app_instance_id_token: token,
            app_id: '1:1:web:1',
            sdk_version: '0',
        });

    const registered = await post(installations, { fid: kFid, authVersion: 'FIS_v2', appId: '1:1:web:1', sdkVersion: 'w:0' });
    assert.equal(registered.status, 200);
    assert.equal(registered.body.fid, kFid);
    assert.match(registered.body.authToken.expiresIn, /^\d+s$/);
    const { refreshToken, authToken } = registered.body;

    assert.deepEqual((await fetchConfig(kFid, authToken.token)).body, { state: 'NO_TEMPLATE' });
    fs.writeFileSync(path.join(backend.data, 'remote_config.json'), JSON.stringify({ flag: true, name: 'x' }));
    assert.deepEqual((await fetchConfig(kFid, authToken.token)).body, {
        entries: { flag: 'true', name: 'x' },
        state: 'UPDATE',
    });

    const renew = (fid, authorization) => post(`${installations}/${fid}/authTokens:generate`, { installation: {} }, authorization);
    const renewed = await renew(kFid, `FIS_v2 ${refreshToken}`);
    assert.equal(renewed.status, 200);
    assert.equal((await fetchConfig(kFid, renewed.body.token)).status, 200);

    const other = 'fGhlIGZpcnN0IG9uZSBhYQ';
    const refusals = [
        ['a token of another installation', fetchConfig(other, authToken.token), 403, 'PERMISSION_DENIED'],
        ['no token', fetchConfig(kFid, ''), 403, 'PERMISSION_DENIED'],
        ['a refresh token as the token', fetchConfig(kFid, refreshToken), 403, 'PERMISSION_DENIED'],
        ['a renewal for another installation', renew(other, `FIS_v2 ${refreshToken}`), 401, 'UNAUTHENTICATED'],
        ['a renewal without the scheme', renew(kFid, refreshToken), 401, 'UNAUTHENTICATED'],
        ['an id of the wrong form', post(installations, { fid: 'short' }), 400, 'INVALID_ARGUMENT'],
        ['an id whose first bits are not 0111', post(installations, { fid: 'AGhlIGZpcnN0IG9uZSBhYQ' }), 400, 'INVALID_ARGUMENT'],
    ];
    for (const [what, answer, status, code] of refusals) {
        const { status: got, body } = await answer;
        assert.equal(got, status, what);
        assert.equal(body.error.status, code, what);
        assert.equal(body.error.code, status, what);
    }
});
