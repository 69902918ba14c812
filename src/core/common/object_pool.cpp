/*
 * Fills one ring per pool on waking and hands out its objects in turn, so an object type is simply
 * the pool's position in the list.
 */
#include "core/common/object_pool.h"

namespace Systems {

Object* RingPools::GetPooledObject(int objectType) {
    if (objectType < 0 || objectType >= std::ssize(queueList)) return nullptr;
    Ring& ring = queueList[objectType];
    if (ring.pooledObjects.empty()) return nullptr;
    // With three objects the counter gives 0, 1, 2, then 0 again. It moves on even when the object
    // found is gone and null is returned.
    Object* oldest = ring.pooledObjects[ring.next++ % ring.pooledObjects.size()];
    if (oldest) {
        // Switching off first makes an object still in use start afresh.
        oldest->SetActive(false);
        oldest->SetActive(true);
    }
    return oldest;
}

void ObjectPool::Awake() {
    for (const Pool& source : pools) {
        const auto hidden = [&](Object& copy) {
            source.objectPrefab.layout(copy);
            copy.SetActive(false);
        };
        // Added even for a pool of size 0, which keeps later indexes in step.
        Ring& ring = queueList.emplace_back();
        for (int i = 0; i < source.poolSize; ++i) {
            ring.pooledObjects.push_back(Instantiate({source.objectPrefab.name, hidden}, *pool));
        }
    }
}

void ObjectPoolFixed::Awake() {
    for (const Ref<Object>& parent : pools) {
        queueList.push_back({{parent->Children().begin(), parent->Children().end()}});
    }
}

void ObjectQueue::Enqueue(Object& object) {
    list.push_back(object);
    isQueueBuilt = true;
}

Object* ObjectQueue::Dequeue() {
    if (!isQueueBuilt || list.empty()) return nullptr;
    Object* oldest = list.front();
    list.pop_front();
    return oldest;
}

}  // namespace Systems
