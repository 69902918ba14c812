// What the browser tests share: the page served on a free port of 127.0.0.1, and Debian's Chromium drawing
// WebGL 2 through its software rasteriser.
import { spawn } from 'node:child_process';
import path from 'node:path';
import url from 'node:url';

import { chromium } from 'playwright-core';

const here = path.dirname(url.fileURLToPath(import.meta.url));

export const kBrowser = {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'],
};

// The server, its address and a browser; stop() ends both.
export async function servePage() {
    const server = spawn(process.execPath, [path.join(here, '../../tools/web/serve.mjs'), '--port', '0'],
        { stdio: ['ignore', 'pipe', 'inherit'] });
    const address = await new Promise((resolve, reject) => {
        server.stdout.once('data', (line) => resolve(String(line).trim()));
        server.once('exit', (code) => reject(new Error(`The server ended (${code})`)));
    });
    const browser = await chromium.launch(kBrowser);
    const stop = async () => {
        await browser.close();
        server.kill();
    };
    return { address, browser, stop };
}
