// The hosted remote-configuration template holds every key the game reads, each with the game's default.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const root = path.join(__dirname, '../..');
const read = (file) => fs.readFileSync(path.join(root, file), 'utf8');

test("the template's keys and defaults are the game's", () => {
    const { parameters } = JSON.parse(read('hosted/remoteconfig.template.json'));
    const keys = [...read('src/services/remote_config/config_keys.h').matchAll(/^\s*(\w+) = \d+,$/gm)].map((m) => m[1]);
    assert.ok(keys.length > 20);
    assert.deepEqual(Object.keys(parameters).sort(), [...keys].sort());

    const version = read('content/settings.conf').match(/^app\.version = (.*)$/m)[1];
    for (const key of keys) {
        const file = path.join(root, 'content/config', `${key}.json`);
        const { value, useInAppDefault } = parameters[key].defaultValue;
        if (fs.existsSync(file)) assert.equal(value, fs.readFileSync(file, 'utf8'), key);
        else if (key === 'VersionCheckAndroid') assert.equal(value, version);
        else assert.ok(value !== undefined || useInAppDefault, key);
        if (parameters[key].valueType === 'JSON') assert.doesNotThrow(() => JSON.parse(value), key);
    }
});
