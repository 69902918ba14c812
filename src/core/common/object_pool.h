// Objects made once and handed out round and round, and a first-in-first-out holder of objects.
#pragma once

#include <deque>
#include <vector>

#include "core/common/systems.h"
#include "engine/object/template.h"

namespace Systems {

// A ring of N objects gives the first one again at request N + 1, restarting it if it is still in use.
class RingPools : public Component {
public:
    // Null for an unknown or empty pool.
    Object* GetPooledObject(int objectType);

protected:
    struct Ring {
        std::vector<Ref<Object>> pooledObjects;
        size_t next = 0;
    };

    std::vector<Ring> queueList;
};

// Makes its objects from templates when it wakes.
class ObjectPool : public RingPools {
public:
    struct Pool {
        Template objectPrefab;
        int poolSize = 0;
    };

    std::vector<Pool> pools;
    Ref<Object> pool = object;  // The parent of the pooled objects.

private:
    void Awake() override;
};

// Hands out the children of the given parents.
class ObjectPoolFixed : public RingPools {
public:
    std::vector<Ref<Object>> pools;

private:
    void Awake() override;
};

struct ObjectQueue {
    std::deque<Ref<Object>> list;  // What a layout puts here is given out only after the first Enqueue.
    bool isQueueBuilt = false;

    void Enqueue(Object& object);
    Object* Dequeue();  // Null when empty.
};

struct ObjectQueueWrapper : Component {
    ObjectQueue objectQueue;
};

}  // namespace Systems
