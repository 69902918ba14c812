// A social login that each account peer accepts for the same person. Our backend gives its test login's
// signed token; the account emulator takes the provider's claims as they stand.
'use strict';

async function socialCredential(peer, name) {
    if (peer.name === 'emulator') return JSON.stringify({ sub: `${name.toLowerCase()}-login`, name });
    const answer = await fetch(`${peer.url}/social/login`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body: JSON.stringify({ name, password: `${name} secret` }),
    });
    if (!answer.ok) throw new Error(`the test login refused ${name}: ${await answer.text()}`);
    return (await answer.json()).access_token;
}

module.exports = { socialCredential };
