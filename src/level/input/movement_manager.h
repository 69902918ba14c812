// Turns the one finger into physics: a touch picks what it hits, every step pulls that towards the finger,
// and lifting it leaves the item to decide what the gesture was.
#pragma once

#include "core/common/game_state.h"
#include "level/input/grip.h"
#include "level/objects/collectable_object.h"

namespace Systems {

class MovementManager : public MonoSingleton<MovementManager, Grip> {
public:
    Ref<CollectableObject> selectedCO;

    // Picks what lies under that pixel.
    Rigidbody* GetRigidbodyFromMouseClick(Vec2 pixel);
    bool CheckObject(const Object* candidate) const override;

private:
    void Awake() override;
    void Update() override;

    void OnGameStateChanged(GameState state);
    void OnSelectedCollectableObjectDestroyed();
    void Release();

    bool _isEnabled = false;
    Subscription _heldItemDestroyed;
};

}  // namespace Systems
