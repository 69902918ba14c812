// Serves the page of build-web/page, with the types and caching it needs, compressed where the browser allows.
// Prints the page's address on its first line.
//
//   node tools/web/serve.mjs [--port N] [--listen ADDRESS] [--root FOLDER]
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import url from 'node:url';
import util from 'node:util';
import zlib from 'node:zlib';

// Brotli where the browser takes it, which packs the module a fifth smaller than gzip; gzip elsewhere.
const kPackings = {
    br: util.promisify((bytes, done) => zlib.brotliCompress(bytes,
        { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } },
        done)),
    gzip: util.promisify((bytes, done) => zlib.gzip(bytes, { level: 9 }, done)),
};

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
    '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml', '.png': 'image/png', '.size': 'text/plain; charset=utf-8' };
// A content file is sent compressed when that saves at least this share of it: texts and fonts, not the packed
// pictures and models, nor the sounds.
const kWorthPacking = 0.9;
const kSample = 16384;
const packed = new Map(); // packing:file -> { modified, bytes }: a promise of them, or of null when packing saves too little

// The content's files are named after their bytes, so they never change; everything else is asked again, and
// answered "not modified" when the browser's copy is still the one here.
function isContent(relative) {
    return relative.startsWith('content/') && relative !== 'content/catalogue.json';
}

function caching(relative) {
    return isContent(relative) ? 'public, max-age=31536000, immutable' : 'no-cache';
}

// Whether packing saves enough, judged quickly from the file's start.
async function isWorthPacking(file) {
    const handle = await fs.promises.open(file);
    try {
        const { buffer, bytesRead } = await handle.read(Buffer.alloc(kSample), 0, kSample, 0);
        const start = buffer.subarray(0, bytesRead);
        return zlib.gzipSync(start, { level: 1 }).length < start.length * kWorthPacking;
    } finally {
        await handle.close();
    }
}

function mayPack(relative) {
    return path.extname(relative) in kTypes || isContent(relative);
}

// Off the server's own thread, so that packing one file holds up no other answer.
async function pack(file, packing) {
    if (!(path.extname(file) in kTypes) && !(await isWorthPacking(file))) return null;
    return kPackings[packing](await fs.promises.readFile(file));
}

function packedAs(packing, file, stat) {
    const key = `${packing}:${file}`;
    const known = packed.get(key);
    if (known?.modified === stat.mtimeMs) return known.bytes;
    const entry = { modified: stat.mtimeMs, ready: false };
    entry.bytes = pack(file, packing).catch(() => null).finally(() => { entry.ready = true; });
    packed.set(key, entry);
    return entry.bytes;
}

// The packings the browser takes, best first; one still being packed gives way to one that is ready, so that a
// server just started answers at once.
function packingFor(accepted, file, stat) {
    const taken = Object.keys(kPackings).filter((name) => new RegExp(`\\b${name}\\b`).test(accepted));
    for (const packing of taken) packedAs(packing, file, stat);
    return taken.find((packing) => packed.get(`${packing}:${file}`).ready) ?? taken[0];
}

// Everything is packed as the server starts, so that the first visit waits for none of it.
function packAll(folder) {
    for (const name of fs.readdirSync(folder)) {
        const file = path.join(folder, name);
        const stat = fs.statSync(file, { throwIfNoEntry: false });
        if (stat?.isDirectory()) packAll(file);
        else if (stat?.isFile() && mayPack(path.relative(root, file))) {
            for (const packing of Object.keys(kPackings)) packedAs(packing, file, stat);
        }
    }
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
    fs.stat(file, async (error, stat) => {
        if (error || !stat.isFile()) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
            return;
        }
        const extension = path.extname(file);
        const etag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}"`;
        const headers = { 'Content-Type': kTypes[extension] ?? 'application/octet-stream',
            'Cache-Control': caching(relative), 'ETag': etag, 'X-Content-Type-Options': 'nosniff',
            'Vary': 'Accept-Encoding' };
        if (request.headers['if-none-match']?.split(/\s*,\s*/).includes(etag)) {
            response.writeHead(304, headers).end();
            return;
        }
        const accepted = request.headers['accept-encoding'] ?? '';
        const packing = mayPack(relative) ? packingFor(accepted, file, stat) : undefined;
        const bytes = packing ? await packedAs(packing, file, stat) : null;
        if (bytes) {
            response.writeHead(200, { ...headers, 'Content-Encoding': packing, 'Content-Length': bytes.length });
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
    packAll(root);
    console.log(`http://${shownHost()}:${server.address().port}/`);
});
