// One tab at a time plays on the browser's storage, as one copy of the game at a time plays on a data folder: a
// second tab says so and leaves the storage alone. The claim lasts as long as the tab.

const kName = 'stackmoor-storage';
// A reloaded tab's own predecessor may still be letting go.
const kPatience = 3000;
// How long a tab without locks waits for another to say that it plays.
const kAnswerTime = 300;

export const kTaken = 'Stackmoor is already open in another tab of this browser.';

// Resolves once this tab holds the storage; rejects with kTaken if another tab does.
export function claimStorage() {
    return navigator.locks ? claimByLock() : claimByMessages();
}

function claimByLock() {
    return new Promise((resolve, reject) => {
        navigator.locks.request(kName, { signal: AbortSignal.timeout(kPatience) }, () => {
            resolve();
            return new Promise(() => {});
        }).catch((error) => reject(error.name === 'TimeoutError' ? new Error(kTaken) : error));
    });
}

// A page served over plain HTTP (to a phone on the same network) has no Web Locks, so the tabs ask each other
// over a broadcast channel: the tab that plays answers every claim, and of two tabs that claim at once the one
// opened first wins.
function claimByMessages() {
    const channel = new BroadcastChannel(kName);
    const mine = { opened: performance.timeOrigin, tie: Math.random() };
    const isBefore = (other) => other.opened < mine.opened || (other.opened === mine.opened && other.tie < mine.tie);
    let state = 'asking';
    return new Promise((resolve, reject) => {
        channel.onmessage = ({ data }) => {
            if (state === 'holding') {
                if (data.claim) channel.postMessage({ taken: true });
            } else if (state === 'asking' && (data.taken || (data.claim && isBefore(data.claim)))) {
                state = 'refused';
                channel.close();
                reject(new Error(kTaken));
            }
        };
        channel.postMessage({ claim: mine });
        setTimeout(() => {
            if (state !== 'asking') return;
            state = 'holding';
            resolve();
        }, kAnswerTime);
    });
}
