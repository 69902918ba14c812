// What the browser tests share: the page served on a free port of 127.0.0.1, Debian's Chromium drawing
// WebGL 2 through its software rasteriser, and the desktop build's shared backend.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import url from 'node:url';

import { chromium } from 'playwright-core';

const here = path.dirname(url.fileURLToPath(import.meta.url));

export const kBrowser = {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'],
};

// Starts a program that prints its address on its first line; gives the process and the address.
async function startServer(program, args) {
    const server = spawn(program, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    const address = await new Promise((resolve, reject) => {
        server.stdout.once('data', (line) => resolve(String(line).trim()));
        server.once('error', reject);
        server.once('exit', (code) => reject(new Error(`${path.basename(program)} ended (${code})`)));
    });
    return { server, address };
}

// The server, its address and a browser; stop() ends both.
export async function servePage() {
    const { server, address } = await startServer(process.execPath,
        [path.join(here, '../../tools/web/serve.mjs'), '--port', '0']);
    const browser = await chromium.launch(kBrowser);
    const stop = async () => {
        await browser.close();
        server.kill();
    };
    return { address, browser, stop };
}

// The games' save key, with which the backend deciphers the token that asks for a player's country.
function saveKey() {
    const settings = fs.readFileSync(path.join(here, '../../content/settings.conf'), 'utf8');
    return settings.match(/^save\.key = (.*)$/m)[1];
}

// A shared backend of the desktop build (build/stackmoor-backend, or $STACKMOOR_BACKEND) on a free port of
// 127.0.0.1, over a new folder; stop() ends it and removes the folder.
export async function startBackend() {
    const program = process.env.STACKMOOR_BACKEND ?? path.join(here, '../../build/stackmoor-backend');
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'stackmoor-backend-'));
    const { server, address } = await startServer(program,
        ['--data', data, '--port', '0', '--listen', '127.0.0.1', '--threads', '2', '--save-key', saveKey()]);
    const stop = () => {
        server.kill();
        fs.rmSync(data, { recursive: true, force: true });
    };
    return { address, stop };
}
