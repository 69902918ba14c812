// How components find one another: `LifeManager::Instance()->...`. The answer is null where there is none.
#pragma once

#include "core/common/systems.h"
#include "engine/object/scenes.h"

namespace Systems {

// Found by type, also while hidden or not yet awake. Base is for a singleton that is also, say, a panel.
template <class T, class Base = Component>
class MonoSingleton : public Base {
public:
    using Base::Base;

    static Ref<T> Instance() {
        static Ref<T> cached;
        if (!cached) cached = FindComponent<T>(Hidden::Include);
        return cached;
    }
};

// Kept across scene changes. A second one destroys its own top-level object.
template <class T>
class MonoSingletonPersistent : public Component {
public:
    static Ref<T> Instance() {
        static Ref<T> cached;
        if (!cached) cached = FindComponent<T>(Hidden::Skip);
        return cached;
    }

    void Awake() override {
        if (Instance().Get() == this) {
            Scenes::KeepAcrossScenes(object);
        } else {
            Destroy(object.Root());
        }
    }
};

// A plain object, made on first use and kept for the run.
template <class T>
class Singleton : public Owner {
public:
    static T* Instance() {
        static T* instance = new T;
        return instance;
    }

    virtual void Initialize() {}
};

}  // namespace Systems
