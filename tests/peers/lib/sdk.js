// The hosted services' JS SDK, its account client pointed at a peer as at an emulator.
'use strict';
const { initializeApp, deleteApp } = require('firebase/app');
const auth = require('firebase/auth');

let apps = 0;

async function sdkAuth(peer) {
    const app = initializeApp({ apiKey: 'stackmoor-test-key', projectId: peer.project }, `peer-${++apps}`);
    const client = auth.initializeAuth(app, { persistence: auth.inMemoryPersistence });
    auth.connectAuthEmulator(client, peer.url, { disableWarnings: true });
    return { auth: client, close: () => deleteApp(app) };
}

module.exports = { sdkAuth, auth };
