// The hole of the first-play tutorial: it takes the targets, for a coin each, and throws back the rest.
#pragma once

#include "core/common/singleton.h"
#include "engine/physics/collider.h"
#include "level/hole/hole_mouth.h"

namespace Systems {

class NewTutorialHexagonManager : public MonoSingleton<NewTutorialHexagonManager, HoleMouth> {
public:
    static inline Event<Ref<Object>> OnObjectAccepted;

    Task<> DetectObject(Ref<Object> obj);

private:
    void Awake() override;
    void OnTriggerEnter(Ref<Collider> other);
    void OnValidActiveObjDetected(Object& obj);
    static void GetCoins();
    Routine PuffAndPulse(float delay);
};

}  // namespace Systems
