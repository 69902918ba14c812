// The module's file system, as the WASI calls of its C library see it: in memory, with everything under /data
// kept in IndexedDB. Each change is noted, and when the module hands control back to the browser the notes go to
// the database in one transaction. The game writes a save to a draft and renames it over the old file within one
// call, so a transaction holds either the old save or the new one: a closed tab never finds half of one.

const kDatabase = 'stackmoor';
const kStore = 'files';
const kKept = '/data/';
const kReopenAfterMs = 5_000;

// WASI's numbers.
const E = { SUCCESS: 0, BADF: 8, EXIST: 20, INVAL: 28, IO: 29, ISDIR: 31, NOENT: 44, NOSYS: 52, NOTDIR: 54,
    NOTEMPTY: 55 };
const FILETYPE = { DIRECTORY: 3, REGULAR_FILE: 4, CHARACTER_DEVICE: 2 };
const OFLAGS = { CREAT: 1, DIRECTORY: 2, EXCL: 4, TRUNC: 8 };
const FDFLAGS_APPEND = 1;
const WHENCE = { SET: 0, CUR: 1, END: 2 };
const RIGHTS_ALL = 0x1fffffffn;

// A database that another opened without the store (one that looked while the page's was being cleared) is
// given it at the next version.
function openDatabase(version = undefined) {
    return new Promise((resolve, reject) => {
        const request = indexedDB.open(kDatabase, version);
        request.onupgradeneeded = () => {
            if (!request.result.objectStoreNames.contains(kStore)) request.result.createObjectStore(kStore);
        };
        request.onsuccess = () => {
            const database = request.result;
            if (database.objectStoreNames.contains(kStore)) return resolve(database);
            database.close();
            openDatabase(database.version + 1).then(resolve, reject);
        };
        request.onerror = () => reject(request.error);
    });
}

// The game's log, by its lines' levels: the console shows errors only for errors.
function consoleFor(fd, line) {
    if (fd === 1) return console.log;
    if (/^(error|fault): /.test(line)) return console.error;
    return line.startsWith('warning: ') ? console.warn : console.log;
}

function normalise(path) {
    const parts = [];
    for (const part of path.split('/')) {
        if (part === '' || part === '.') continue;
        if (part === '..') parts.pop();
        else parts.push(part);
    }
    return '/' + parts.join('/');
}

function parentOf(path) {
    return path.slice(0, path.lastIndexOf('/')) || '/';
}

export class Files {
    constructor(database) {
        this.database = database;
        // path -> { dir }, { data: Uint8Array, size } or { random }, the device that OpenSSL seeds itself from.
        this.nodes = new Map([['/', { dir: true }], ['/dev', { dir: true }], ['/dev/urandom', { random: true }],
            ['/dev/random', { random: true }]]);
        this.fds = new Map([[3, { path: '/', dir: true, preopen: true }]]);
        this.nextFd = 4;
        this.changed = new Set();
        this.flushScheduled = false;
        this.lastCommit = Promise.resolve();
        this.memory = null;
        this.output = { 1: '', 2: '' };
        this.lastError = '';
        this.fault = null; // why the storage cannot be written, while it cannot
    }

    static async open() {
        const files = new Files(await openDatabase());
        files.watch();
        await files.load();
        return files;
    }

    // The browser closes the database when the player clears the site's storage with the tab open. The page
    // opens it anew and writes every kept file into it again; until it can, the game's saves fail as a full
    // disk's do, so the game tells the player and tries again at the next save.
    watch() {
        this.database.onclose = () => this.lose(new Error('The browser closed the storage'));
    }

    lose(error) {
        if (this.fault) return;
        this.fault = error;
        console.error(`The game cannot be stored: ${error.message ?? error}`);
        this.reopen();
    }

    async reopen() {
        try {
            this.database = await openDatabase();
        } catch {
            setTimeout(() => this.reopen(), kReopenAfterMs);
            return;
        }
        this.watch();
        this.fault = null;
        for (const [path, node] of this.nodes) if (path.startsWith(kKept) && !node.dir) this.changed.add(path);
        this.flush();
    }

    async load() {
        const transaction = this.database.transaction(kStore, 'readonly');
        const store = transaction.objectStore(kStore);
        const [keys, values] = await Promise.all(
            [store.getAllKeys(), store.getAll()].map(
                (request) => new Promise((resolve, reject) => {
                    request.onsuccess = () => resolve(request.result);
                    request.onerror = () => reject(request.error);
                })));
        this.makeFolder('/data');
        keys.forEach((path, i) => {
            this.makeFolder(parentOf(path));
            const data = new Uint8Array(values[i]);
            this.nodes.set(path, { data, size: data.length });
        });
    }

    // A file of the page's own, such as the content, that is not kept.
    addFile(path, bytes) {
        this.makeFolder(parentOf(path));
        this.nodes.set(path, { data: bytes, size: bytes.length });
    }

    makeFolder(path) {
        if (this.nodes.has(path)) return;
        this.makeFolder(parentOf(path));
        this.nodes.set(path, { dir: true });
    }

    note(path) {
        if (!path.startsWith(kKept)) return;
        this.changed.add(path);
        if (this.flushScheduled) return;
        this.flushScheduled = true;
        queueMicrotask(() => this.flush());
    }

    // Resolves once everything noted so far is in the database.
    // Files whose transaction failed are written again by the next one.
    flush() {
        this.flushScheduled = false;
        if (this.changed.size === 0 || this.fault) return this.lastCommit;
        const paths = [...this.changed];
        this.changed.clear();
        let transaction;
        try {
            transaction = this.database.transaction(kStore, 'readwrite', { durability: 'strict' });
            const store = transaction.objectStore(kStore);
            for (const path of paths) {
                const node = this.nodes.get(path);
                if (node && !node.dir) store.put(node.data.slice(0, node.size), path);
                else store.delete(path);
            }
        } catch (error) {
            return this.failed(paths, error);
        }
        this.lastCommit = new Promise((resolve) => {
            transaction.oncomplete = () => resolve();
            transaction.onabort = () => resolve(this.failed(paths, transaction.error));
        });
        return this.lastCommit;
    }

    failed(paths, error) {
        for (const path of paths) this.changed.add(path);
        this.lose(error ?? new Error('The storage refused the files'));
        return this.lastCommit;
    }

    // --- WASI ------------------------------------------------------------------------------------------------

    view() {
        return new DataView(this.memory.buffer);
    }

    bytes(pointer, length) {
        return new Uint8Array(this.memory.buffer, pointer, length);
    }

    string(pointer, length) {
        return new TextDecoder().decode(this.bytes(pointer, length));
    }

    resolve(fd, pointer, length) {
        const folder = this.fds.get(fd);
        if (!folder || !folder.dir) return null;
        return normalise(folder.path + '/' + this.string(pointer, length));
    }

    writeFileStat(pointer, node) {
        const view = this.view();
        for (let i = 0; i < 64; i += 8) view.setBigUint64(pointer + i, 0n, true);
        view.setUint8(pointer + 16, node.dir ? FILETYPE.DIRECTORY
            : node.random ? FILETYPE.CHARACTER_DEVICE : FILETYPE.REGULAR_FILE);
        view.setBigUint64(pointer + 24, 1n, true);
        view.setBigUint64(pointer + 32, BigInt(node.size ?? 0), true);
    }

    // Grows the file's bytes to hold at least `size`.
    reserve(node, size) {
        if (node.data.length >= size) return;
        const grown = new Uint8Array(Math.max(size, node.data.length * 2, 1024));
        grown.set(node.data.subarray(0, node.size));
        node.data = grown;
    }

    imports() {
        const files = this;
        return {
            fd_prestat_get(fd, out) {
                const open = files.fds.get(fd);
                if (!open || !open.preopen) return E.BADF;
                files.view().setUint8(out, 0);
                files.view().setUint32(out + 4, 1, true);
                return E.SUCCESS;
            },
            fd_prestat_dir_name(fd, pointer, length) {
                if (!files.fds.get(fd)?.preopen) return E.BADF;
                files.bytes(pointer, length).set(new TextEncoder().encode('/').subarray(0, length));
                return E.SUCCESS;
            },
            fd_fdstat_get(fd, out) {
                const view = files.view();
                let type = FILETYPE.CHARACTER_DEVICE;
                if (fd > 2) {
                    const open = files.fds.get(fd);
                    if (!open) return E.BADF;
                    type = open.dir ? FILETYPE.DIRECTORY : FILETYPE.REGULAR_FILE;
                }
                view.setUint8(out, type);
                view.setUint16(out + 2, 0, true);
                view.setBigUint64(out + 8, RIGHTS_ALL, true);
                view.setBigUint64(out + 16, RIGHTS_ALL, true);
                return E.SUCCESS;
            },
            fd_fdstat_set_flags() {
                return E.SUCCESS;
            },
            fd_filestat_get(fd, out) {
                const open = files.fds.get(fd);
                const node = open && files.nodes.get(open.path);
                if (!node) return E.BADF;
                files.writeFileStat(out, node);
                return E.SUCCESS;
            },
            fd_filestat_set_size(fd, size) {
                const open = files.fds.get(fd);
                const node = open && files.nodes.get(open.path);
                if (!node || node.dir) return E.BADF;
                files.reserve(node, Number(size));
                node.data.fill(0, Math.min(node.size, Number(size)));
                node.size = Number(size);
                files.note(open.path);
                return E.SUCCESS;
            },
            path_filestat_get(fd, flags, pointer, length, out) {
                const path = files.resolve(fd, pointer, length);
                const node = path && files.nodes.get(path);
                if (!node) return E.NOENT;
                files.writeFileStat(out, node);
                return E.SUCCESS;
            },
            path_filestat_set_times() {
                return E.SUCCESS;
            },
            path_open(fd, dirflags, pointer, length, oflags, rightsBase, rightsInheriting, fdflags, out) {
                const path = files.resolve(fd, pointer, length);
                if (!path) return E.BADF;
                let node = files.nodes.get(path);
                if (node && oflags & OFLAGS.CREAT && oflags & OFLAGS.EXCL) return E.EXIST;
                if (!node) {
                    if (!(oflags & OFLAGS.CREAT)) return E.NOENT;
                    const folder = files.nodes.get(parentOf(path));
                    if (!folder) return E.NOENT;
                    if (!folder.dir) return E.NOTDIR;
                    node = { data: new Uint8Array(0), size: 0 };
                    files.nodes.set(path, node);
                    files.note(path);
                }
                if (oflags & OFLAGS.DIRECTORY && !node.dir) return E.NOTDIR;
                if (oflags & OFLAGS.TRUNC && !node.dir) {
                    node.size = 0;
                    files.note(path);
                }
                const handle = files.nextFd++;
                files.fds.set(handle, { path, dir: !!node.dir, position: 0, append: !!(fdflags & FDFLAGS_APPEND) });
                files.view().setUint32(out, handle, true);
                return E.SUCCESS;
            },
            fd_close(fd) {
                const open = files.fds.get(fd);
                if (!open || open.preopen) return E.BADF;
                files.fds.delete(fd);
                return E.SUCCESS;
            },
            fd_sync() {
                return E.SUCCESS;
            },
            fd_datasync() {
                return E.SUCCESS;
            },
            fd_advise() {
                return E.SUCCESS;
            },
            fd_seek(fd, offset, whence, out) {
                const open = files.fds.get(fd);
                const node = open && files.nodes.get(open.path);
                if (!node || node.dir) return E.BADF;
                const base = whence === WHENCE.SET ? 0 : whence === WHENCE.CUR ? open.position : node.size;
                const position = base + Number(offset);
                if (position < 0) return E.INVAL;
                open.position = position;
                files.view().setBigUint64(out, BigInt(position), true);
                return E.SUCCESS;
            },
            fd_tell(fd, out) {
                const open = files.fds.get(fd);
                if (!open) return E.BADF;
                files.view().setBigUint64(out, BigInt(open.position), true);
                return E.SUCCESS;
            },
            fd_read(fd, iovs, count, out) {
                return files.transfer(fd, iovs, count, out, null, false);
            },
            fd_pread(fd, iovs, count, offset, out) {
                return files.transfer(fd, iovs, count, out, Number(offset), false);
            },
            fd_write(fd, iovs, count, out) {
                if (fd === 1 || fd === 2) return files.print(fd, iovs, count, out);
                return files.transfer(fd, iovs, count, out, null, true);
            },
            fd_pwrite(fd, iovs, count, offset, out) {
                return files.transfer(fd, iovs, count, out, Number(offset), true);
            },
            fd_readdir(fd, buffer, length, cookie, out) {
                const open = files.fds.get(fd);
                if (!open || !open.dir) return E.BADF;
                const prefix = open.path === '/' ? '/' : open.path + '/';
                const names = [...files.nodes.keys()]
                    .filter((path) => path.startsWith(prefix) && path !== '/' && !path.slice(prefix.length).includes('/'))
                    .map((path) => path.slice(prefix.length));
                const view = files.view();
                let used = 0;
                for (let i = Number(cookie); i < names.length; i++) {
                    const name = new TextEncoder().encode(names[i]);
                    const entry = new Uint8Array(24 + name.length);
                    const entryView = new DataView(entry.buffer);
                    entryView.setBigUint64(0, BigInt(i + 1), true);
                    entryView.setBigUint64(8, BigInt(i + 1), true);
                    entryView.setUint32(16, name.length, true);
                    entryView.setUint8(20, files.nodes.get(prefix + names[i]).dir ? FILETYPE.DIRECTORY : FILETYPE.REGULAR_FILE);
                    entry.set(name, 24);
                    const room = Math.min(entry.length, length - used);
                    files.bytes(buffer + used, room).set(entry.subarray(0, room));
                    used += room;
                    if (used >= length) break;
                }
                view.setUint32(out, used, true);
                return E.SUCCESS;
            },
            path_create_directory(fd, pointer, length) {
                const path = files.resolve(fd, pointer, length);
                if (!path) return E.BADF;
                if (files.nodes.has(path)) return E.EXIST;
                if (!files.nodes.get(parentOf(path))?.dir) return E.NOENT;
                files.nodes.set(path, { dir: true });
                return E.SUCCESS;
            },
            path_remove_directory(fd, pointer, length) {
                const path = files.resolve(fd, pointer, length);
                const node = path && files.nodes.get(path);
                if (!node) return E.NOENT;
                if (!node.dir) return E.NOTDIR;
                if ([...files.nodes.keys()].some((other) => other.startsWith(path + '/'))) return E.NOTEMPTY;
                files.nodes.delete(path);
                return E.SUCCESS;
            },
            path_unlink_file(fd, pointer, length) {
                const path = files.resolve(fd, pointer, length);
                const node = path && files.nodes.get(path);
                if (!node) return E.NOENT;
                if (node.dir) return E.ISDIR;
                files.nodes.delete(path);
                files.note(path);
                return E.SUCCESS;
            },
            path_rename(fd, pointer, length, newFd, newPointer, newLength) {
                const from = files.resolve(fd, pointer, length);
                const to = files.resolve(newFd, newPointer, newLength);
                const node = from && files.nodes.get(from);
                if (!node || !to) return E.NOENT;
                // A save is kept by its rename, which fails while the storage cannot be written.
                if (files.fault && to.startsWith(kKept)) return E.IO;
                const target = files.nodes.get(to);
                if (target?.dir && !node.dir) return E.ISDIR;
                if (target && node.dir && !target.dir) return E.NOTDIR;
                if (target?.dir && [...files.nodes.keys()].some((path) => path.startsWith(to + '/'))) {
                    return E.NOTEMPTY;
                }
                // A folder moves with everything in it.
                const moved = [...files.nodes.keys()].filter((path) => path === from || path.startsWith(from + '/'));
                const nodes = moved.map((path) => files.nodes.get(path));
                moved.forEach((path) => files.nodes.delete(path));
                moved.forEach((path, i) => {
                    const destination = to + path.slice(from.length);
                    files.nodes.set(destination, nodes[i]);
                    files.note(path);
                    files.note(destination);
                });
                return E.SUCCESS;
            },
            path_readlink() {
                return E.INVAL;
            },
        };
    }

    transfer(fd, iovs, count, out, offset, writing) {
        const open = this.fds.get(fd);
        const node = open && this.nodes.get(open.path);
        if (!node) return E.BADF;
        if (node.dir) return E.ISDIR;
        const view = this.view();
        if (node.random) return this.random(iovs, count, out, writing);
        let position = offset ?? (writing && open.append ? node.size : open.position);
        let moved = 0;
        for (let i = 0; i < count; i++) {
            const pointer = view.getUint32(iovs + i * 8, true);
            const length = view.getUint32(iovs + i * 8 + 4, true);
            if (writing) {
                this.reserve(node, position + length);
                node.data.set(this.bytes(pointer, length), position);
                node.size = Math.max(node.size, position + length);
                position += length;
                moved += length;
            } else {
                const available = Math.max(0, Math.min(length, node.size - position));
                this.bytes(pointer, available).set(node.data.subarray(position, position + available));
                position += available;
                moved += available;
                if (available < length) break;
            }
        }
        if (offset === null) open.position = position;
        if (writing) this.note(open.path);
        view.setUint32(out, moved, true);
        return E.SUCCESS;
    }

    random(iovs, count, out, writing) {
        const view = this.view();
        let moved = 0;
        for (let i = 0; i < count; i++) {
            const pointer = view.getUint32(iovs + i * 8, true);
            const length = view.getUint32(iovs + i * 8 + 4, true);
            for (let done = 0; !writing && done < length; done += 65536) {
                crypto.getRandomValues(this.bytes(pointer + done, Math.min(65536, length - done)));
            }
            moved += length;
        }
        view.setUint32(out, moved, true);
        return E.SUCCESS;
    }

    // The module's standard output and error go to the console, a line at a time.
    print(fd, iovs, count, out) {
        const view = this.view();
        let moved = 0;
        for (let i = 0; i < count; i++) {
            const pointer = view.getUint32(iovs + i * 8, true);
            const length = view.getUint32(iovs + i * 8 + 4, true);
            this.output[fd] += this.string(pointer, length);
            moved += length;
        }
        const lines = this.output[fd].split('\n');
        this.output[fd] = lines.pop();
        for (const line of lines) consoleFor(fd, line)(line);
        if (fd === 2 && lines.length) this.lastError = lines[lines.length - 1];
        view.setUint32(out, moved, true);
        return E.SUCCESS;
    }
}
