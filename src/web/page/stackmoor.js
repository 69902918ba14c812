// Starts the game's module in the page and hands it the browser: frames, input, sound, the network and files.
import { claimStorage } from './claim.js';
import { Content } from './content.js';
import { Files } from './files.js';
import { glImports } from './gl.js';
import { Loading } from './loading.js';
import { keepForOffline } from './offline.js';
import { sideways, useGameFont } from './turn.js';
import { Typing } from './typing.js';

const canvas = document.getElementById('game');
const typing = document.getElementById('typing');
const query = new URLSearchParams(location.search);
const module = { memory: null, exports: null };
const encoder = new TextEncoder();
const decoder = new TextDecoder();

function bytes(pointer, length) {
    return new Uint8Array(module.memory.buffer, pointer, length);
}

function text(pointer, length) {
    return decoder.decode(bytes(pointer, length));
}

// Calls `use` with the string in the module's memory.
function withString(value, use) {
    const encoded = encoder.encode(value);
    const pointer = module.exports.stackmoor_alloc(Math.max(encoded.length, 1));
    bytes(pointer, encoded.length).set(encoded);
    try {
        return use(pointer, encoded.length);
    } finally {
        module.exports.stackmoor_free(pointer);
    }
}

function fail(line) {
    document.getElementById('failure').textContent = line;
    document.body.classList.add('failed');
}

// --- Sound ---------------------------------------------------------------------------------------------------

// Browsers start sound only after a touch or a key; until then voices are noted and begin at the touch.
class Sound {
    constructor(files, content) {
        this.files = files;
        this.content = content;
        this.context = new AudioContext();
        this.decoded = new Map(); // path -> Promise<AudioBuffer>
        this.voices = new Map(); // number -> { source, gain }
        this.paused = false;
        const resume = () => this.context.state === 'suspended' && !this.paused && this.context.resume();
        for (const kind of ['pointerdown', 'keydown', 'touchend']) addEventListener(kind, resume, { capture: true });
    }

    // A sound that has not come yet is fetched first.
    decode(path) {
        if (!this.decoded.has(path)) {
            const decoding = this.content.fetch(path.slice(path.lastIndexOf('/') + 1)).then(() => {
                const node = this.files.nodes.get(path);
                const copy = node ? node.data.slice(0, node.size).buffer : new ArrayBuffer(0);
                return this.context.decodeAudioData(copy);
            });
            decoding.catch(() => this.decoded.delete(path));
            this.decoded.set(path, decoding);
        }
        return this.decoded.get(path);
    }

    play(voice, path, volume, loop, offset) {
        const gain = this.context.createGain();
        gain.gain.value = volume;
        gain.connect(this.context.destination);
        const entry = { gain, source: null };
        this.voices.set(voice, entry);
        const startedAt = this.context.currentTime;
        this.decode(path).then((buffer) => {
            if (this.voices.get(voice) !== entry) return;
            const source = this.context.createBufferSource();
            source.buffer = buffer;
            source.loop = loop;
            source.connect(gain);
            // Music picks up where it would be by now; an effect plays whole, however long its file took.
            const late = loop || offset > 0 ? this.context.currentTime - startedAt : 0;
            source.start(0, loop ? (offset + late) % buffer.duration : offset + late);
            entry.source = source;
        }, (error) => console.warn(`Cannot play ${path}: ${error}`));
    }

    stop(voice) {
        const entry = this.voices.get(voice);
        if (!entry) return;
        this.voices.delete(voice);
        entry.source?.stop();
        entry.gain.disconnect();
    }

    setPaused(paused) {
        this.paused = paused;
        paused ? this.context.suspend() : this.context.resume();
    }
}

// --- HTTP ----------------------------------------------------------------------------------------------------

class Network {
    constructor() {
        this.open = new Map(); // id -> AbortController
    }

    start(id, request) {
        const controller = new AbortController();
        this.open.set(id, controller);
        const headers = {};
        if (request.method !== 'GET' && request.method !== 'DELETE') headers['Content-Type'] = request.type;
        if (request.wantsEtag) headers['X-Firebase-ETag'] = 'true';
        if (request.ifMatch) headers['if-match'] = request.ifMatch;
        if (request.authorization) headers['Authorization'] = request.authorization;
        if (request.isStream) headers['Accept'] = 'text/event-stream';
        const timer = request.isStream ? null : setTimeout(() => controller.abort('Timeout was reached'),
            request.timeoutMs);
        const hasBody = request.method !== 'GET' && request.method !== 'DELETE';
        fetch(request.url, { method: request.method, headers, body: hasBody ? request.body : undefined,
            signal: controller.signal, cache: 'no-store' })
            .then(async (answer) => {
                let body = '';
                if (request.isStream && answer.ok) {
                    const reader = answer.body.pipeThrough(new TextDecoderStream()).getReader();
                    for (;;) {
                        const { value, done } = await reader.read();
                        if (done) break;
                        if (!this.open.has(id)) return;
                        withString(value, (p, n) => module.exports.stackmoor_http_text(id, p, n));
                    }
                } else {
                    body = await answer.text();
                }
                this.answer(id, answer.status, body, answer.headers.get('ETag') ?? '');
            })
            .catch((error) => this.answer(id, 0, String(controller.signal.reason ?? error.message ?? error), ''))
            .finally(() => clearTimeout(timer));
    }

    answer(id, status, body, etag) {
        if (!this.open.delete(id)) return;
        withString(body, (p, n) => withString(etag, (e, m) =>
            module.exports.stackmoor_http_answer(id, status, p, n, e, m)));
    }

    close(id) {
        this.open.get(id)?.abort('Closed');
        this.open.delete(id);
    }
}

// --- Input ---------------------------------------------------------------------------------------------------

const kKeys = { ' ': 27, Enter: 28, Escape: 29, Tab: 30, Backspace: 31, Delete: 32, ArrowLeft: 33,
    ArrowRight: 34, ArrowUp: 35, ArrowDown: 36, Home: 37, End: 38 };

function listen(game) {
    const stamp = (event) => event.timeStamp / 1000;
    const place = (event) => {
        const box = canvas.getBoundingClientRect();
        return [(event.clientX - box.left) * canvas.width / box.width,
            (event.clientY - box.top) * canvas.height / box.height];
    };
    // One finger or the mouse's left button steers, as on a phone.
    let pointer = null;
    canvas.addEventListener('pointerdown', (event) => {
        if (pointer !== null || event.button !== 0) return;
        pointer = event.pointerId;
        canvas.setPointerCapture(pointer);
        game.stackmoor_pointer(0, ...place(event), stamp(event));
        event.preventDefault();
    });
    canvas.addEventListener('pointermove', (event) => {
        if (event.pointerId === pointer || (pointer === null && event.pointerType === 'mouse')) {
            game.stackmoor_pointer(1, ...place(event), stamp(event));
        }
    });
    const end = (kind) => (event) => {
        if (event.pointerId !== pointer) return;
        pointer = null;
        game.stackmoor_pointer(kind, ...place(event), stamp(event));
    };
    canvas.addEventListener('pointerup', end(2));
    canvas.addEventListener('pointercancel', end(3));
    canvas.addEventListener('wheel', (event) => {
        game.stackmoor_wheel(...place(event), -event.deltaX / 100, -event.deltaY / 100);
        event.preventDefault();
    }, { passive: false });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());

    const key = (event) => {
        let code = kKeys[event.key] ?? 0;
        if (/^[a-zA-Z]$/.test(event.key) && (event.ctrlKey || event.metaKey)) {
            code = 1 + event.key.toLowerCase().charCodeAt(0) - 97;
        }
        if (!code) return false;
        game.stackmoor_key(code, event.ctrlKey || event.metaKey, event.shiftKey);
        return true;
    };
    // Typed text comes through the page's own field, which brings up a phone's on-screen keyboard.
    module.typing = new Typing(typing, (value, caret) =>
        withString(value, (p, n) => game.stackmoor_edit(p, n, caret)));
    addEventListener('keydown', (event) => {
        if (module.typing.handles(event)) return;
        if (key(event)) event.preventDefault();
    });

    // A hidden page is an app in the background: the game pauses and saves, and the files reach the database.
    // So is a phone held sideways, which shows how to turn it.
    const hide = (hidden) => {
        hidden ||= sideways.matches;
        game.stackmoor_hidden?.(hidden);
        if (hidden) module.files.flush();
    };
    document.addEventListener('visibilitychange', () => hide(document.hidden));
    sideways.addEventListener('change', () => hide(document.hidden));
    addEventListener('pagehide', () => hide(true));
    addEventListener('pageshow', () => hide(document.hidden));
    hide(document.hidden);
}

// The canvas fills the frame at the screen's own resolution.
function followSize() {
    const box = canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width * devicePixelRatio));
    const height = Math.max(1, Math.round(box.height * devicePixelRatio));
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
}

// --- Start ---------------------------------------------------------------------------------------------------

async function start() {
    // The test page runs the game under the driver, which exposes window.stackmoor.drive(line). Its frames run
    // inside a command, which no file can arrive in the middle of, so it has all the content first.
    const testing = query.has('test');
    const loading = new Loading();
    const compiling = WebAssembly.compileStreaming(loading.module(testing ? 'stackmoor-drive.wasm' : 'stackmoor.wasm'));
    await claimStorage();
    const files = await Files.open();
    module.files = files;
    const content = new Content(files);
    loading.follow(content);
    const [compiled] = await Promise.all([compiling, content.open({ everything: testing })]);
    useGameFont(files);
    followSize();
    const gl = canvas.getContext('webgl2', { alpha: false, antialias: false, depth: false, stencil: false,
        premultipliedAlpha: false, preserveDrawingBuffer: true }); // The page draws only what changed.
    if (!gl) throw new Error('The game needs WebGL 2, which this browser does not offer.');
    const sound = new Sound(files, content);
    const network = new Network();
    const page = {
        now: () => performance.now() / 1000,
        canvas_width: () => canvas.width,
        canvas_height: () => canvas.height,
        pixels_per_point: () => devicePixelRatio,
        set_typing: (on, p, n, caret, password) => module.typing?.follow(!!on, text(p, n), caret, !!password),
        open_url: (p, n) => open(text(p, n), '_blank', 'noopener'),
        set_clipboard: (p, n) => navigator.clipboard?.writeText(text(p, n)).catch(() => {}),
        memory_megabytes: () => (navigator.deviceMemory ?? 4) * 1024,
        query: (p, n, buffer, size) => {
            const value = query.get(text(p, n));
            if (value === null) return -1;
            const encoded = encoder.encode(value);
            if (buffer) bytes(buffer, Math.min(size, encoded.length)).set(encoded.subarray(0, size));
            return encoded.length;
        },
        sound_play: (voice, p, n, volume, loop, offset) => sound.play(voice, text(p, n), volume, !!loop, offset),
        sound_volume: (voice, volume) => sound.voices.get(voice)?.gain.gain.setValueAtTime(volume, 0),
        sound_stop: (voice) => sound.stop(voice),
        sound_pause: (paused) => sound.setPaused(!!paused),
        http_start: (id, ...fields) => {
            const strings = [];
            for (let i = 0; i < 12; i += 2) strings.push(text(fields[i], fields[i + 1]));
            const [method, url, body, type, ifMatch, authorization] = strings;
            const [wantsEtag, timeoutMs, isStream] = fields.slice(12);
            network.start(id, { method, url, body, type, ifMatch, authorization, wantsEtag: !!wantsEtag,
                timeoutMs, isStream: !!isStream });
        },
        http_close: (id) => network.close(id),
        requests_open: () => network.open.size > 0,
        pause_for_answers: mayPause(() => new Promise((resolve) => setTimeout(resolve, 0))),
        content_fetch: (p, n) => {
            const name = text(p, n);
            content.fetch(name).then((isHere) =>
                withString(name, (q, m) => module.exports.stackmoor_content_arrived(q, m, isHere)));
        },
    };
    const wasi = {
        ...files.imports(),
        args_sizes_get: (count, size) => {
            files.view().setUint32(count, 0, true);
            files.view().setUint32(size, 0, true);
            return 0;
        },
        args_get: () => 0,
        environ_sizes_get: (count, size) => {
            files.view().setUint32(count, 0, true);
            files.view().setUint32(size, 0, true);
            return 0;
        },
        environ_get: () => 0,
        clock_res_get: (clock, out) => {
            files.view().setBigUint64(out, 1000n, true);
            return 0;
        },
        // Clock 0 is the time of day, the others count from the page's opening.
        clock_time_get: (clock, precision, out) => {
            const milliseconds = clock === 0 ? performance.timeOrigin + performance.now() : performance.now();
            files.view().setBigUint64(out, BigInt(Math.round(milliseconds * 1e6)), true);
            return 0;
        },
        random_get: (pointer, length) => {
            for (let done = 0; done < length; done += 65536) {
                crypto.getRandomValues(bytes(pointer + done, Math.min(65536, length - done)));
            }
            return 0;
        },
        poll_oneoff: () => 52,
        sched_yield: () => 0,
        proc_exit: (code) => {
            throw new Error(`The game ended (${code}).`);
        },
    };
    const imports = { wasi_snapshot_preview1: wasi, page, env: glImports(gl, module) };
    // Whatever the C library links and the page has no use for answers "not supported".
    for (const wanted of WebAssembly.Module.imports(compiled)) {
        imports[wanted.module] ??= {};
        imports[wanted.module][wanted.name] ??= () => {
            console.warn(`The page has no ${wanted.module}.${wanted.name}`);
            return 52;
        };
    }
    const instance = await WebAssembly.instantiate(compiled, imports);
    module.memory = instance.exports.memory;
    module.exports = instance.exports;
    files.memory = module.memory;
    instance.exports._initialize();
    window.stackmoor = { module, files, sound, content };
    if (testing) return startTest(instance.exports, files);
    if (!instance.exports.stackmoor_start()) throw new Error(files.lastError || 'The game did not start.');
    listen(instance.exports);
    addEventListener('resize', followSize);
    // The page is playing from the first picture drawn, which waits for the pictures it shows.
    const frame = (time) => {
        followSize();
        if (instance.exports.stackmoor_frame(time / 1000)) document.body.classList.add('playing');
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    // Once the module and the first content are here, the page is kept for offline visits and the rest of the
    // content comes while the player plays.
    keepForOffline();
    content.fillIn();
}

// An import that pauses the module's call until its promise settles, where the browser can do so; and an export
// that may pause in it, which then gives a promise. Elsewhere the import answers at once.
function mayPause(wait) {
    return WebAssembly.Suspending ? new WebAssembly.Suspending(wait) : () => {};
}

function pausing(call) {
    return WebAssembly.promising ? WebAssembly.promising(call) : async (...args) => call(...args);
}

// Frames run only inside the driver's commands, so a test decides what happens between them. A command pauses
// while requests to a shared backend are open, so that their answers come as they would between frames.
async function startTest(exports, files) {
    const driver = { start: pausing(exports.stackmoor_drive_start), run: pausing(exports.stackmoor_drive) };
    if (!await driver.start()) throw new Error(files.lastError || 'The game did not start.');
    listen(exports);
    const memory = () => new Uint8Array(module.memory.buffer);
    window.stackmoor.drive = async (line) => {
        const encoded = encoder.encode(line);
        const pointer = exports.stackmoor_alloc(Math.max(encoded.length, 1));
        bytes(pointer, encoded.length).set(encoded);
        const answer = await driver.run(pointer, encoded.length).finally(() => exports.stackmoor_free(pointer));
        let end = answer;
        while (memory()[end]) end++;
        return JSON.parse(text(answer, end - answer));
    };
    document.body.classList.add('playing');
}

start().catch((error) => {
    console.error(error.stack ?? error);
    fail(error.message ?? String(error));
});
