/*
 * Lights colour bombs one at a time and lets them push and repaint the toys around them. The
 * manager waits out an interval, picks a registered bomb and calls Active, which starts the
 * countdown and the fuse. When the bomb explodes or is disabled, its event makes the manager drop
 * it and start the next wait. Both sides stop their routines when the level leaves the Run state
 * and carry on from the time left when it returns.
 */
#include "boosters/events/color_bomb.h"

#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "level/input/movement_manager.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

// GoOff uses the renderer and the body unchecked, so a toy must have both to pass.
bool IsPainted(const Object& toy) {
    return (toy.tag == Role::kValid || toy.tag == Role::kInvalid || toy.tag == Role::kValidActive) &&
           toy.Get<MeshRenderer>() && toy.Get<Rigidbody>();
}

}  // namespace

void ColorBomb::Awake() {
    RemainingTime = Duration;
    FindOrMakeManager<ColorBombManager>("ColorBombManager").AddColorBomb(*this);
    if (_activationParticle) _activationParticle->SetActive(false);
    BaseInGameEventObject::Awake();
}

void ColorBomb::OnDisable() {
    GameManager::OnGameStateChanged.Unsubscribe(*this);
    // Raised before IsActivate is cleared, because the manager's handler reads that flag to tell a
    // lit bomb from an unlit one.
    LocalDisabled(this);
    IsActivate = false;
    BaseInGameEventObject::OnDisable();
}

// Also called to resume after a pause, with RemainingTime as it was left: a bomb paused with 4 s
// to go burns for 4 s more. Unsubscribing and stopping the routines first keeps a resumed bomb
// from having two handlers or two fuses.
void ColorBomb::Active() {
    GameManager::OnGameStateChanged.Unsubscribe(*this);
    GameManager::OnGameStateChanged.Subscribe(*this, &ColorBomb::OnGameStateChanged);
    StopAllRoutines();
    IsActivate = true;
    Activated(this);
    CountDown();
    Explosion();
    if (_activationParticle) _activationParticle->SetActive(true);
    if (_activateClip) PlayEventSound(_activateClip, 0.1f);
}

// Has no end of its own. It keeps RemainingTime current for listeners and for a later resume,
// while Explosion times the blast from the value it read at its start.
Routine ColorBomb::CountDown() {
    for (;;) {
        co_await NextFrame();
        RemainingTime -= Time::DeltaTime();
        RemainingTimeChanged(RemainingTime);
    }
}

Routine ColorBomb::Explosion() {
    _objBomb->SetActive(true);
    // The shake covers the fuse and the blast delay, so it lasts until GoOff.
    Tweens::ShakePosition(_objBomb, _shakeStrength, RemainingTime + kBlastSeconds, {.vibrato = 10});
    co_await Seconds(RemainingTime);
    _objExplosionParticle->SetActive(true);
    co_await Seconds(kBlastSeconds);
    GoOff();
}

void ColorBomb::StopFuseSound() {
    if (_activateClip && SoundManager::Instance()) SoundManager::Instance()->StopSound();
}

void ColorBomb::GoOff() {
    // StopSound names no clip, so it has to come before the blast's own sound is played.
    StopFuseSound();
    const Vec3 centre = object.Position();
    for (Collider* hit :
         Physics::OverlapSphere(centre, _explosionRadius, Physics::Mask({ObjectLayer::kFree}))) {
        Object& toy = hit->object;
        if (!IsPainted(toy)) continue;
        toy.Get<Rigidbody>()->AddExplosionForce(_explosionForce, centre, _explosionRadius, 1);
        toy.Get<MeshRenderer>()->paint = GetRandomColor();
    }
    _objBomb->SetActive(false);
    IsActivate = false;
    GameManager::OnGameStateChanged.Unsubscribe(*this);
    auto* held = MovementManager::Instance() ? MovementManager::Instance()->selectedCO.Get() : nullptr;
    // If the player is holding this bomb, it is dropped before it disappears. Another toy in the
    // hand stays there.
    if (held && &held->object == &object) held->OnUserDrop();
    // Raised before DeActivate: the manager unsubscribes from this bomb here, so the disabling
    // that follows does not reach it a second time.
    Exploded(this);
    PlayEventSound(_clip, 0.2f);
    DeActivate();
    Use();
}

// Leaving Run stops the fuse but keeps IsActivate true, which is how the next Run knows to light
// this bomb again.
void ColorBomb::OnGameStateChanged(GameState state) {
    if (state == GameState::Run) {
        if (IsActivate) Active();
        return;
    }
    StopFuseSound();
    if (_activationParticle) _activationParticle->SetActive(false);
    Tweens::Kill(*_objBomb);
    _objExplosionParticle->SetActive(false);
    StopAllRoutines();
}

void ColorBomb::Collect() {
    if (IsActivate) StopFuseSound();
    PlayCollectSound();
    if (Body) Body->isKinematic = true;
    Use();
}

Color ColorBomb::GetRandomColor() const {
    // An empty palette paints the toys white.
    return _colors.empty() ? kWhite : Random.Pick(_colors);
}

void ColorBombManager::Awake() {
    // Set before Selection starts, since that counts this value down.
    _remainingTime = FREQUENTLY_TIME;
    _selection = Selection();
    GameManager::OnGameStateChanged.Subscribe(*this, &ColorBombManager::OnGameStateChanged);
}

void ColorBombManager::OnDestroy() {
    for (const Ref<ColorBomb>& bomb : _colorBombs) {
        if (!bomb) continue;
        bomb->LocalDisabled.Unsubscribe(*this);
        bomb->Exploded.Unsubscribe(*this);
    }
}

void ColorBombManager::AddColorBomb(ColorBomb& bomb) {
    // A bomb listed twice would be picked twice as often and would report its disabling twice.
    if (std::ranges::any_of(_colorBombs, [&](const Ref<ColorBomb>& known) { return known.Get() == &bomb; }))
        return;
    _colorBombs.push_back(&bomb);
    bomb.LocalDisabled.Subscribe(*this, &ColorBombManager::OnColorBombDisabled);
}

ColorBomb* ColorBombManager::GetRandomlyColorBomb() const {
    return _colorBombs.empty() ? nullptr : Random.Pick(_colorBombs).Get();
}

void ColorBombManager::OnGameStateChanged(GameState state) {
    _selection.Stop();
    // _remainingTime is not reset, so a pause with 3 s left goes on with 3 s.
    if (state == GameState::Run) _selection = Selection();
}

// Outside play the next lighting waits for the level to run again, or a bomb would go off behind a panel.
void ColorBombManager::RestartSelection() {
    _selection.Stop();
    if (GameManager::state == GameState::Run) _selection = Selection();
}

void ColorBombManager::OnColorBombExploded(Ref<ColorBomb> bomb) {
    if (bomb) {
        bomb->LocalDisabled.Unsubscribe(*this);
        bomb->Exploded.Unsubscribe(*this);
    }
    std::erase(_colorBombs, bomb);
    _remainingTime = FREQUENTLY_TIME;
    RestartSelection();
}

void ColorBombManager::OnColorBombDisabled(Ref<ColorBomb> bomb) {
    // Only the loss of a lit bomb begins a full interval. When an unlit one goes, the wait
    // continues with the time it had left.
    if (bomb && bomb->IsActivate) {
        _remainingTime = FREQUENTLY_TIME;
        bomb->Exploded.Unsubscribe(*this);
    }
    if (bomb) bomb->LocalDisabled.Unsubscribe(*this);
    std::erase(_colorBombs, bomb);
    RestartSelection();
}

Routine ColorBombManager::Selection() {
    while (_remainingTime > 0) {
        _remainingTime -= Time::DeltaTime();
        co_await NextFrame();
    }
    // After a pause the count can run out while a resumed bomb is still burning, and this keeps a
    // second one from being lit beside it.
    co_await Until([this] {
        return std::ranges::none_of(_colorBombs,
                                    [](const Ref<ColorBomb>& bomb) { return bomb && bomb->IsActivate; });
    });
    _remainingTime = FREQUENTLY_TIME;
    ColorBomb* picked = GetRandomlyColorBomb();
    // With no bomb registered, it looks again each frame until one is added.
    while (!picked) {
        co_await NextFrame();
        picked = GetRandomlyColorBomb();
    }
    picked->Active();
    // The routine ends here; the handlers for Exploded and LocalDisabled start the next one.
    picked->Exploded.Subscribe(*this, &ColorBombManager::OnColorBombExploded);
}

}  // namespace Systems
