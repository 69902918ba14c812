// The country lookup that the game asks after a sign-in. It posts a form whose one field, "auth_token", is
// the player's id token enciphered with the game's save-data key, and reads the answer's "data" record.
// Only the country is used; the hosting's location headers give it.
'use strict';
const crypto = require('node:crypto');
const functions = require('firebase-functions/v1');
const { defineString } = require('firebase-functions/params');
const admin = require('firebase-admin');

admin.initializeApp();

// The game's `save.key` setting (content/settings.conf).
const saveKey = defineString('SAVE_KEY');

// Two-key TripleDES in ECB mode, PKCS7 padding, under the MD5 digest of the key; the text is Base64.
function decipher(text, key) {
    const digest = crypto.createHash('md5').update(key, 'utf8').digest();
    const cipher = crypto.createDecipheriv('des-ede-ecb', digest, null);
    return Buffer.concat([cipher.update(Buffer.from(text, 'base64')), cipher.final()]).toString('utf8');
}

// "ZZ" is the hosting's word for a country it does not know.
function header(request, name) {
    const value = request.get(name) || '';
    return value === 'ZZ' ? '' : value;
}

exports.verifyIDToken = functions.https.onRequest(async (request, response) => {
    if (request.method !== 'POST') return response.status(405).json({ error: 'Method not allowed' });
    const sealed = request.body && typeof request.body.auth_token === 'string' ? request.body.auth_token : '';
    try {
        await admin.auth().verifyIdToken(decipher(sealed, saveKey.value()));
    } catch {
        return response.status(401).json({ error: 'The sign-in token is not valid' });
    }
    response.json({
        data: {
            country: header(request, 'x-appengine-country'),
            region: header(request, 'x-appengine-region'),
            city: header(request, 'x-appengine-city'),
            cityLatLong: header(request, 'x-appengine-citylatlong'),
            userIP: request.ip || '',
        },
    });
});
