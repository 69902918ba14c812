#include "boosters/events/cannon.h"

#include "engine/tween/tweens.h"
#include "level/state/game_manager.h"

namespace Systems {

void Cannon::Awake() {
    _remainingTime = _fireDuration;
    GameManager::OnGameStateChanged.Subscribe(*this, &Cannon::OnGameStateChanged);
    BaseInGameEventObject::Awake();
}

void Cannon::Start() {
    object.SetLocalPosition(_defaultWorldPosition);
    object.SetLocalRotation(Euler(_defaultWorldRotation));
    StartRoutines();
    BaseInGameEventObject::Start();
}

void Cannon::Update() {
    if (_isCounting) _remainingTime -= Time::DeltaTime();
}

void Cannon::OnGameStateChanged(GameState state) {
    if (state == GameState::Win) return DeActivate();
    if (state == GameState::Run) return StartRoutines();
    _remainingTime = _fireDuration;
    _firing.Stop();
    _isCounting = false;
}

void Cannon::StartRoutines() {
    _firing.Stop();
    _isCounting = true;
    _firing = Firing();
}

// What is left of the interval is only the wait for the next shot; the shots after it keep the full beat.
Routine Cannon::Firing() {
    co_await Seconds(_remainingTime > 0 ? _remainingTime : _fireDuration);
    for (;;) {
        Fire();
        co_await Seconds(_fireDuration);
    }
}

void Cannon::Fire() {
    const Vec3 recoil = Direction(_exitPoint->Position(), _body->Position());
    const Vec3 rest = _body->LocalPosition();
    const Vec3 back = rest + _body->Parent()->ToLocal(_body->Position() + kRecoil * recoil) -
                      _body->Parent()->ToLocal(_body->Position());
    Tweens::Sequence(*this)
        .Append(Tweens::LocalMove(_body, back, kRecoilSeconds).Easing(Ease::InSine))
        .Append(Tweens::LocalMove(_body, rest, kReturnSeconds).Easing(Ease::Flash))
        .Call([this] { Shoot(); });
    Use();
}

void Cannon::Shoot() {
    PlayEventSound(_clip, _clipVolume);
    const Vec3 muzzle = _exitPoint->Position();
    if (_fireParticle) Instantiate(_fireParticle, Scenes::Current(), muzzle);
    _remainingTime = _fireDuration;
    Object* shot = LevelManager::Instance()->GenerateRandomInvalidObjectInScene(muzzle);
    if (!shot) return;
    // Out of the muzzle and over the heap: taken the other way, from the aim point back to the cannon, every
    // shot would fly over the cannon's own back.
    const Vec3 ahead = Direction(object.Position(), GetRandomTarget());
    if (auto* body = shot->Get<Rigidbody>()) body->AddForce(_firePower * (ahead + kUp));
}

Vec3 Cannon::GetRandomTarget() const {
    return RandomPointAround(_exitPoint->Position(), _radius);
}

}  // namespace Systems
