// Starts the peers a test talks to: our stackmoor-backend, and the account emulator of the hosted
// services' command-line tools. Each gets free ports and a folder of its own, and ends with the test.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');

const kProject = 'demo-stackmoor';

function freePort() {
    return new Promise((resolve, reject) => {
        const server = net.createServer();
        server.on('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// Resolves with the first line that `pattern` matches, rejects when the program ends first or the wait is over.
function waitForLine(child, pattern, seconds, output) {
    return new Promise((resolve, reject) => {
        let seen = '';
        const timer = setTimeout(() => reject(new Error(`no "${pattern}" after ${seconds}s:\n${seen}`)), seconds * 1000);
        const read = (chunk) => {
            seen += chunk;
            const match = seen.match(pattern);
            if (match) {
                clearTimeout(timer);
                resolve(match);
            }
        };
        child.stdout.on('data', read);
        child.stderr.on('data', (chunk) => (seen += chunk));
        child.on('exit', (code) => {
            clearTimeout(timer);
            reject(new Error(`${output} ended (${code}) before it was ready:\n${seen}`));
        });
    });
}

function temporaryFolder(name) {
    return fs.mkdtempSync(path.join(os.tmpdir(), `stackmoor-${name}-`));
}

function stop(child, folder) {
    return new Promise((resolve) => {
        const done = () => {
            fs.rmSync(folder, { recursive: true, force: true });
            resolve();
        };
        if (child.exitCode !== null || child.signalCode !== null) return done();
        child.removeAllListeners('exit');
        child.on('exit', done);
        // The emulator's command starts processes of its own: end the whole group it leads.
        try {
            process.kill(-child.pid, 'SIGTERM');
        } catch {
            child.kill('SIGTERM');
        }
    });
}

// stackmoor-backend, from STACKMOOR_BACKEND (CTest passes the one it built). Options are its command line's.
async function startBackend(extra = []) {
    const program = process.env.STACKMOOR_BACKEND;
    if (!program) throw new Error('STACKMOOR_BACKEND names no stackmoor-backend program');
    const folder = temporaryFolder('backend');
    const child = spawn(program, ['--data', path.join(folder, 'data'), '--port', '0', ...extra], {
        stdio: ['ignore', 'pipe', 'pipe'],
        detached: true,
    });
    const [url] = await waitForLine(child, /http:\/\/[^\s]+/, 20, 'stackmoor-backend');
    const data = path.join(folder, 'data');
    return { name: 'backend', url: url.replace(/\/$/, ''), project: kProject, data, stop: () => stop(child, folder) };
}

// Emulators of the hosted services' command-line tools, on a demo project, which needs no login and reaches
// nothing outside. `prepare(folder)` may lay out sources there and gives more of firebase.json. A free port can
// be taken by another process before the emulator binds it, so a start that finds its port taken is tried again
// on new ports.
async function startEmulators(names, prepare = () => ({})) {
    for (let attempt = 1; ; attempt++) {
        try {
            return await startEmulatorsOnce(names, prepare);
        } catch (error) {
            if (attempt === 3 || !/port taken/i.test(error.message)) throw error;
        }
    }
}

async function startEmulatorsOnce(names, prepare) {
    const folder = temporaryFolder('emulator');
    const emulators = { hub: {}, logging: {}, ...Object.fromEntries(names.map((name) => [name, {}])) };
    for (const settings of Object.values(emulators)) Object.assign(settings, { host: '127.0.0.1', port: await freePort() });
    const config = { ...prepare(folder), emulators: { ...emulators, ui: { enabled: false } } };
    fs.writeFileSync(path.join(folder, 'firebase.json'), JSON.stringify(config));
    const child = spawn('firebase', ['emulators:start', '--only', names.join(','), '--project', kProject], {
        cwd: folder,
        stdio: ['ignore', 'pipe', 'pipe'],
        detached: true,
        env: { ...process.env, HOME: folder },
    });
    try {
        await waitForLine(child, /All emulators ready/, 120, `the ${names.join(' and ')} emulator`);
    } catch (error) {
        await stop(child, folder);
        throw error;
    }
    const urls = Object.fromEntries(names.map((name) => [name, `http://127.0.0.1:${emulators[name].port}`]));
    return { ...urls, stop: () => stop(child, folder) };
}

async function startAccountEmulator() {
    const emulators = await startEmulators(['auth']);
    return { name: 'emulator', url: emulators.auth, project: kProject, stop: emulators.stop };
}

// Both account peers, each a starter the test calls when it needs it.
const accountPeers = [
    ['the account emulator', startAccountEmulator],
    ['stackmoor-backend', startBackend],
];

module.exports = { accountPeers, startAccountEmulator, startBackend, startEmulators, freePort, kProject };
