// After one visit the page starts without a network, as the installed game does: a service worker keeps the
// page and its module (service_worker.js), and the content keeps its own files (content.js).
export function keepForOffline() {
    navigator.serviceWorker?.register('service_worker.js').catch((error) =>
        console.warn(`The page cannot be kept for playing offline: ${error.message ?? error}`));
}
