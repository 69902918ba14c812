// Our own account client (tests/backend/account_emulator_test.cpp) against the hosted services' account
// emulator: its first start, a refresh an hour on, a social link, unlink and deletion.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const path = require('node:path');
const { startAccountEmulator } = require('./lib/peers');

function run(program, args, env) {
    return new Promise((resolve) => {
        const child = spawn(program, args, { cwd: path.dirname(program), env: { ...process.env, ...env } });
        let output = '';
        child.stdout.on('data', (chunk) => (output += chunk));
        child.stderr.on('data', (chunk) => (output += chunk));
        child.on('exit', (code) => resolve({ code, output }));
    });
}

test('our account client works against the account emulator', async (t) => {
    const program = process.env.STACKMOOR_TEST_BACKEND;
    assert.ok(program, 'STACKMOOR_TEST_BACKEND names the test program');
    const emulator = await startAccountEmulator();
    t.after(() => emulator.stop());
    const { code, output } = await run(program, ['--gtest_filter=AccountEmulatorTest.*'], {
        STACKMOOR_ACCOUNT_EMULATOR: emulator.url,
    });
    assert.equal(code, 0, output);
    assert.match(output, /\[ {2}PASSED {2}\] 1 test/, output);
    assert.doesNotMatch(output, /SKIPPED/, output);
});
