// The game's content, fetched from the server as the game asks for it. Its files are named after their bytes, so
// the server lets the browser keep each for good: a second visit asks the server again for the catalogue alone.

// The kinds of engine/content/catalogue.h's AssetKind, by number, that the engine reads the moment it needs
// them: texts, fonts and data. These come before the game starts; pictures, models and sounds come when asked.
const kReadAtOnce = new Set([0, 3, 5]);
// A file that has not come after this long has failed, as a stalled download does on the desktop.
const kPatienceMs = 120_000;

export class Content {
    constructor(files) {
        this.files = files;
        this.coming = new Map(); // name -> Promise of whether it is here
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
            if (everything || kReadAtOnce.has(asset.kind)) wanted.add(asset.file);
        }
        const arrived = await Promise.all([...wanted].map((name) => this.fetch(name)));
        const missing = [...wanted].filter((name, i) => !arrived[i]);
        if (missing.length > 0) throw new Error(`The game's content is incomplete: ${missing[0]}`);
    }

    // Resolves to whether the file is here; one that failed is fetched again when asked for again.
    fetch(name) {
        const path = '/content/' + name;
        if (this.files.nodes.has(path)) return Promise.resolve(true);
        if (!this.coming.has(name)) {
            this.coming.set(name, fetch('content/' + name, { signal: AbortSignal.timeout(kPatienceMs) })
                .then(async (answer) => {
                    if (!answer.ok) throw new Error(`${answer.status} ${answer.statusText}`);
                    this.files.addFile(path, new Uint8Array(await answer.arrayBuffer()));
                    return true;
                })
                .catch((error) => {
                    console.warn(`The content file ${name} did not arrive: ${error.message ?? error}`);
                    return false;
                })
                .finally(() => this.coming.delete(name)));
        }
        return this.coming.get(name);
    }
}
