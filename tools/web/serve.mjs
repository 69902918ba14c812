// Serves the page of build-web/page, with the types and caching it needs, compressed where the browser allows.
// Prints the page's address on its first line.
//
//   node tools/web/serve.mjs [--port N] [--listen ADDRESS] [--root FOLDER]
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import url from 'node:url';
import zlib from 'node:zlib';

const options = { port: '8417', listen: '127.0.0.1',
    root: path.join(path.dirname(url.fileURLToPath(import.meta.url)), '../../build-web/page') };
for (let i = 2; i < process.argv.length; i += 2) {
    const name = process.argv[i].replace(/^--/, '');
    if (!(name in options) || process.argv[i + 1] === undefined) {
        console.error(`Usage: serve.mjs [--port N] [--listen ADDRESS] [--root FOLDER] (not ${process.argv[i]})`);
        process.exit(2);
    }
    options[name] = process.argv[i + 1];
}
const root = path.resolve(options.root);

const kTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm', '.json': 'application/json' };
const kCompressed = new Set(['.html', '.js', '.wasm', '.json']);
const packed = new Map(); // file -> { modified, bytes }

// The content's files are named after their bytes, so they never change; everything else is asked again.
function caching(relative) {
    const isContent = relative.startsWith('content/') && relative !== 'content/catalogue.json';
    return isContent ? 'public, max-age=31536000, immutable' : 'no-cache';
}

function gzipped(file, stat) {
    const known = packed.get(file);
    if (known && known.modified === stat.mtimeMs) return known.bytes;
    const bytes = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
    packed.set(file, { modified: stat.mtimeMs, bytes });
    return bytes;
}

const server = http.createServer((request, response) => {
    let relative;
    try {
        relative = decodeURIComponent(new URL(request.url, 'http://page').pathname).replace(/^\/+/, '');
    } catch {
        response.writeHead(400).end();
        return;
    }
    if (relative === '') relative = 'index.html';
    const file = path.resolve(root, relative);
    if (!file.startsWith(root + path.sep) || !['GET', 'HEAD'].includes(request.method)) {
        response.writeHead(file.startsWith(root + path.sep) ? 405 : 403).end();
        return;
    }
    fs.stat(file, (error, stat) => {
        if (error || !stat.isFile()) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
            return;
        }
        const extension = path.extname(file);
        const headers = { 'Content-Type': kTypes[extension] ?? 'application/octet-stream',
            'Cache-Control': caching(relative), 'X-Content-Type-Options': 'nosniff', 'Vary': 'Accept-Encoding' };
        if (kCompressed.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
            const bytes = gzipped(file, stat);
            response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': bytes.length });
            response.end(request.method === 'HEAD' ? undefined : bytes);
            return;
        }
        response.writeHead(200, { ...headers, 'Content-Length': stat.size });
        if (request.method === 'HEAD') response.end();
        else fs.createReadStream(file).pipe(response);
    });
});

server.on('error', (error) => {
    console.error(`Cannot serve on ${options.listen}:${options.port}: ${error.message}`);
    process.exit(1);
});
// On every address, the page is shown at the machine's first one on a network, which a phone can reach.
function shownHost() {
    if (options.listen !== '0.0.0.0' && options.listen !== '::') {
        return options.listen.includes(':') ? `[${options.listen}]` : options.listen;
    }
    const outside = Object.values(os.networkInterfaces()).flat().find((face) => face.family === 'IPv4' && !face.internal);
    return outside?.address ?? '127.0.0.1';
}

server.listen(Number(options.port), options.listen, () => {
    console.log(`http://${shownHost()}:${server.address().port}/`);
});
