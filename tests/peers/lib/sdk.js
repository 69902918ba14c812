// The hosted services' JS SDK, its account client pointed at a peer as at an emulator. Every request it
// sends is noted, so that a test can tell that a token was refreshed.
'use strict';

const requests = [];
const send = globalThis.fetch;
globalThis.fetch = (url, options) => {
    requests.push(String(url));
    return send(url, options);
};

const { initializeApp, deleteApp } = require('firebase/app');
const auth = require('firebase/auth');

let apps = 0;

function sdkAuth(peer) {
    const app = initializeApp({ apiKey: 'stackmoor-test-key', projectId: peer.project }, `peer-${++apps}`);
    const client = auth.initializeAuth(app, { persistence: auth.inMemoryPersistence });
    auth.connectAuthEmulator(client, peer.url, { disableWarnings: true });
    return { auth: client, close: () => deleteApp(app) };
}

// How many token refreshes the SDK has asked for so far.
function refreshes() {
    return requests.filter((url) => url.includes('/securetoken.googleapis.com/v1/token')).length;
}

module.exports = { sdkAuth, auth, refreshes };
