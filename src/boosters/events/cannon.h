// A cannon at a fixed place that shoots one of the level's unwanted toys into the heap at every interval. It
// cannot be taken away, and it leaves when the level is won.
#pragma once

#include "boosters/events/event_object.h"
#include "engine/object/template.h"

namespace Systems {

class Cannon : public BaseInGameEventObject {
public:
    Vec3 _defaultWorldPosition{0};
    Vec3 _defaultWorldRotation{0};  // Euler degrees.
    float _fireDuration = 6;
    Ref<Object> _exitPoint;
    float _firePower = 1;
    float _radius = 1;
    Ref<Object> _body;  // The barrel, which recoils.
    Template _fireParticle;
    AudioClip _clip;
    float _clipVolume = 0.3f;

    std::string_view Type() const override { return "cannon"; }

    void Fire();
    Vec3 GetRandomTarget() const;
    void DeActivate() { object.SetActive(false); }
    float RemainingTime() const { return _remainingTime; }

private:
    static constexpr float kRecoil = 0.35f;
    static constexpr float kRecoilSeconds = 0.75f;
    static constexpr float kReturnSeconds = 0.25f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnGameStateChanged(GameState state);
    void StartRoutines();
    Routine Firing();
    void Shoot();

    float _remainingTime = 0;
    Routine _firing;
    bool _isCounting = false;
};

}  // namespace Systems
