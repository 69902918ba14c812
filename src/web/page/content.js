// The game's content, fetched from the server as the game asks for it. Its files are named after their bytes, so
// the server lets the browser keep each for good: a second visit asks the server again for the catalogue alone.
//
// A phone's network is slow and a browser opens few connections to one host, so only a few files are on their
// way at a time, and the others wait their turn in the order the screen needs them: what is read at once, then
// pictures, models and sounds. A file's patience starts when its request does and is renewed by every piece of it
// that arrives, so a file that merely waits its turn never times out and nothing is fetched twice.

// The kinds of engine/content/catalogue.h's AssetKind, by number, that the engine reads the moment it needs
// them: texts, fonts and data. These come before the game starts; pictures, models and sounds come when asked.
const kReadAtOnce = new Set([0, 3, 5]);
// The order of the kinds' turns: what is read at once, what is drawn, the models that the next scene is built
// of, then what is heard, which no sound plays before the first touch and the scene built.
const kTurnOfKind = new Map([[0, 0], [3, 0], [5, 0], [1, 1], [2, 2], [4, 3]]);
// The rest of the catalogue, which nothing has asked for yet.
const kLastTurn = 4;
// At most this many files are on their way at once, as many as the connections a browser opens to one host:
// the others wait here, where their turn is the screen's, rather than in the browser.
const kInFlight = 6;
// A file that has sent nothing for this long has failed, as a stalled download does on the desktop.
const kPatienceMs = 60_000;
// One that failed is not asked again before this long, doubled at each failure up to the longest: offline, the
// game asks again and again, and the network is tried quietly in the meantime.
const kFirstBackOffMs = 5_000;
const kLongestBackOffMs = 300_000;
// Each file is also kept in the browser's cache of the page's own, which outlasts the HTTP cache and serves
// a visit without a network.
const kKept = 'stackmoor-content';

function openKept() {
    return globalThis.caches?.open(kKept).catch(() => null) ?? Promise.resolve(null);
}

export class Content {
    constructor(files) {
        this.files = files;
        this.coming = new Map(); // name -> Promise of whether it is here
        this.kinds = new Map(); // name -> the catalogue's kind
        this.sizes = new Map(); // name -> bytes
        this.waiting = Array.from({ length: kLastTurn + 1 }, () => []); // by turn: [{ name, start }]
        this.inFlight = 0;
        this.inFlightByTurn = this.waiting.map(() => 0);
        this.failures = new Map(); // name -> { count, until }
        this.arrivedBytes = 0; // of the files asked for so far
        this.askedBytes = 0;
        this.onProgress = () => {};
    }

    // The catalogue and the files read at once, or every file of the catalogue for a game that cannot wait
    // between frames, as the driver's cannot.
    async open({ everything }) {
        const catalogue = await fetch('content/catalogue.json', { cache: 'no-cache' });
        if (!catalogue.ok) throw new Error('The game\'s content is missing from the server.');
        const bytes = new Uint8Array(await catalogue.arrayBuffer());
        this.files.addFile('/content/catalogue.json', bytes);
        const wanted = new Set();
        for (const asset of JSON.parse(new TextDecoder().decode(bytes))) {
            this.kinds.set(asset.file, asset.kind);
            this.sizes.set(asset.file, asset.size ?? 0);
            if (everything || kReadAtOnce.has(asset.kind)) wanted.add(asset.file);
        }
        const arrived = await Promise.all([...wanted].map((name) => this.fetch(name)));
        const missing = [...wanted].filter((name, i) => !arrived[i]);
        if (missing.length > 0) throw new Error(`The game's content is incomplete: ${missing[0]}`);
    }

    // Resolves to whether the file is here; one that failed is fetched again when asked for after its back-off.
    fetch(name) {
        if (this.files.nodes.has('/content/' + name)) return Promise.resolve(true);
        if (!this.coming.has(name) && Date.now() < (this.failures.get(name)?.until ?? 0)) {
            return Promise.resolve(false);
        }
        return this.queue(name, kTurnOfKind.get(this.kinds.get(name)) ?? kLastTurn);
    }

    // Brings every file of the catalogue that is not here yet, after everything the game asks for: a phone that
    // was online once then plays on without a network, as the installed game does.
    fillIn() {
        for (const name of this.kinds.keys()) {
            if (!this.files.nodes.has('/content/' + name) && !this.failures.has(name)) this.queue(name, kLastTurn);
        }
    }

    // A file already waiting in a later turn moves up to this one.
    queue(name, turn) {
        const waiting = this.waiting.findIndex((files) => files.some((file) => file.name === name));
        if (waiting > turn) {
            const files = this.waiting[waiting];
            this.waiting[turn].push(...files.splice(files.findIndex((file) => file.name === name), 1));
        }
        if (!this.coming.has(name)) {
            this.askedBytes += this.sizes.get(name) ?? 0;
            let started;
            this.coming.set(name, new Promise((start) => this.waiting[turn].push({ name, start }))
                .then((turnStarted) => {
                    started = turnStarted;
                    return this.bring(name);
                })
                .finally(() => {
                    this.coming.delete(name);
                    this.inFlight--;
                    this.inFlightByTurn[started]--;
                    this.next();
                }));
        }
        this.next();
        return this.coming.get(name);
    }

    // Starts the first files waiting, by turn, while there is room. A file starts only while none of an earlier
    // turn is on its way, so that the models never share the network with a picture on the screen; those that
    // nothing asked for yet come one at a time.
    next() {
        while (this.inFlight < kInFlight) {
            const turn = this.waiting.findIndex((files) => files.length > 0);
            if (turn < 0 || this.inFlightByTurn.some((count, earlier) => earlier < turn && count > 0)) return;
            if (turn === kLastTurn && this.inFlight > 0) return;
            this.inFlight++;
            this.inFlightByTurn[turn]++;
            this.waiting[turn].shift().start(turn);
        }
    }

    async bring(name) {
        const controller = new AbortController();
        let timer;
        const renew = () => {
            clearTimeout(timer);
            timer = setTimeout(() => controller.abort(new Error('it sent nothing for a minute')), kPatienceMs);
        };
        renew();
        try {
            const address = 'content/' + name;
            const kept = await openKept();
            const keptAnswer = await kept?.match(address).catch(() => null);
            const answer = keptAnswer ?? await fetch(address, { signal: controller.signal });
            if (!answer.ok) throw new Error(`${answer.status} ${answer.statusText}`);
            const pieces = [];
            let length = 0;
            for (const reader = answer.body.getReader(); ;) {
                const { value, done } = await reader.read();
                if (done) break;
                renew();
                pieces.push(value);
                length += value.length;
                this.arrivedBytes += value.length;
                this.onProgress();
            }
            const bytes = new Uint8Array(length);
            pieces.reduce((at, piece) => (bytes.set(piece, at), at + piece.length), 0);
            this.files.addFile('/content/' + name, bytes);
            this.failures.delete(name);
            if (!keptAnswer) kept?.put(address, new Response(bytes)).catch(() => {});
            return true;
        } catch (error) {
            const failure = this.failures.get(name) ?? { count: 0 };
            failure.count++;
            failure.until = Date.now() + Math.min(kLongestBackOffMs, kFirstBackOffMs * 2 ** (failure.count - 1));
            this.failures.set(name, failure);
            if (failure.count === 1) {
                console.warn(`The content file ${name} did not arrive: ${controller.signal.reason?.message ?? error.message ?? error}`);
            }
            return false;
        } finally {
            clearTimeout(timer);
        }
    }
}
