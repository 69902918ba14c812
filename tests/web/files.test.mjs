// The page's file system under its WASI calls, with a database that records each transaction. No browser.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Files } from '../../src/web/page/files.js';

const kRoot = 3; // The one preopened folder, "/".
const O_CREAT = 1;
const O_TRUNC = 8;

// A database that keeps what each committed transaction put and deleted.
function recordingDatabase() {
    const commits = [];
    return {
        commits,
        transaction() {
            const changes = {};
            const transaction = { objectStore: () => ({
                put: (value, key) => { changes[key] = new Uint8Array(value); },
                delete: (key) => { changes[key] = null; },
            }) };
            queueMicrotask(() => {
                commits.push(changes);
                transaction.oncomplete?.();
            });
            return transaction;
        },
    };
}

// The module's side: its memory, and the calls its C library would make.
function module(files) {
    const memory = new WebAssembly.Memory({ initial: 1 });
    files.memory = memory;
    const wasi = files.imports();
    const bytes = new Uint8Array(memory.buffer);
    const view = new DataView(memory.buffer);
    const put = (at, text) => {
        const encoded = new TextEncoder().encode(text);
        bytes.set(encoded, at);
        return encoded.length;
    };
    const open = (path, flags) => {
        const result = wasi.path_open(kRoot, 0, 1024, put(1024, path), flags, 0n, 0n, 0, 2048);
        assert.equal(result, 0, `open ${path}`);
        return view.getUint32(2048, true);
    };
    return {
        write(path, text) {
            const fd = open(path, O_CREAT | O_TRUNC);
            view.setUint32(4096, 8192, true);
            view.setUint32(4100, put(8192, text), true);
            assert.equal(wasi.fd_write(fd, 4096, 1, 4104), 0);
            assert.equal(wasi.fd_close(fd), 0);
        },
        rename(from, to) {
            const fromLength = put(1024, from);
            return wasi.path_rename(kRoot, 1024, fromLength, kRoot, 1536, put(1536, to));
        },
        mkdir: (path) => wasi.path_create_directory(kRoot, 1024, put(1024, path)),
    };
}

const text = (bytes) => bytes && new TextDecoder().decode(bytes);

test('a save written to a draft and renamed over the old one reaches the database in one transaction', async () => {
    const database = recordingDatabase();
    const files = new Files(database);
    files.makeFolder('/data');
    const game = module(files);
    game.write('data/player.save', 'old');
    await files.flush();
    game.write('data/player.save.new', 'new');
    assert.equal(game.rename('data/player.save.new', 'data/player.save'), 0);
    await files.flush();

    assert.equal(database.commits.length, 2);
    const last = database.commits[1];
    assert.equal(text(last['/data/player.save']), 'new');
    assert.equal(last['/data/player.save.new'], null, 'The draft is gone in the same transaction');
});

test('only the player\'s folder is kept, and a folder moves with everything in it', async () => {
    const database = recordingDatabase();
    const files = new Files(database);
    files.makeFolder('/data');
    files.makeFolder('/tmp');
    const game = module(files);
    game.write('tmp/scratch', 'not kept');
    assert.equal(game.mkdir('data/backend'), 0);
    game.write('data/backend/store', 'rows');
    await files.flush();
    assert.deepEqual(Object.keys(database.commits[0]), ['/data/backend/store']);

    assert.equal(game.rename('data/backend', 'data/backend.damaged-1'), 0);
    await files.flush();
    const moved = database.commits[1];
    assert.equal(moved['/data/backend/store'], null);
    assert.equal(text(moved['/data/backend.damaged-1/store']), 'rows');
    assert.ok(!files.nodes.has('/data/backend'));
});
