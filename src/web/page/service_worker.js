// Keeps the page's own files for a visit without a network. Each is asked of the server first, which answers
// "not modified" while the kept copy is the one there; without a network the kept copy answers. The content's
// files, named after their bytes, are kept by the page itself (content.js) and pass through here untouched.
const kKept = 'stackmoor-page';
const kPage = ['./', 'stackmoor.js', 'claim.js', 'content.js', 'files.js', 'gl.js', 'loading.js', 'offline.js',
    'turn.js', 'typing.js', 'stackmoor.wasm', 'stackmoor.wasm.size', 'content/catalogue.json', 'manifest.webmanifest',
    'splash.svg', 'icon-180.png', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kKept).then((kept) => kept.addAll(kPage)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

function isPageFile(url) {
    return url.origin === location.origin && !/\/content\/[0-9a-f]{24}$/.test(url.pathname);
}

async function answer(request) {
    const kept = await caches.open(kKept);
    try {
        const fresh = await fetch(request);
        if (fresh.ok) await kept.put(request, fresh.clone());
        return fresh;
    } catch (error) {
        const copy = await kept.match(request, { ignoreSearch: true });
        if (copy) return copy;
        throw error;
    }
}

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET' || !isPageFile(new URL(event.request.url))) return;
    event.respondWith(answer(event.request));
});
