// Turns the one finger into physics: a touch picks what it hits, every step pulls that towards the finger,
// and lifting it leaves the item to decide what the gesture was.
#pragma once

#include "core/common/game_state.h"
#include "engine/physics/physics.h"
#include "level/objects/collectable_object.h"

namespace Systems {

class MovementManager : public MonoSingleton<MovementManager> {
public:
    static constexpr float kRayLength = 50;

    float forceAmount = 500;
    float flickThreshold = 0;  // Units a second towards the hole.
    float objectPickHeight = 2;
    LayerMask layerMask = kAllLayers;
    Ref<CollectableObject> selectedCO;

    // Picks what lies under that pixel.
    Rigidbody* GetRigidbodyFromMouseClick(Vec2 pixel);
    static bool CheckObject(const Object* candidate);

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void OnGameStateChanged(GameState state);
    void OnSelectedCollectableObjectDestroyed();
    void Release();

    Ref<Rigidbody> _selectedRigidbody;
    Vec3 _originalScreenTargetPosition{0};
    Vec3 _dragPos{0};
    float _selectionDistance = 0;
    bool _isEnabled = false;
    Subscription _heldItemDestroyed;
};

}  // namespace Systems
