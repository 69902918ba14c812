// Colour bombs lie in the heap; one at a time is lit, and when its countdown runs out it pushes the toys
// around it away and paints each a plain colour, which makes them harder to tell apart. Dropped into the
// hole, a bomb is defused.
#pragma once

#include "boosters/events/event_object.h"
#include "engine/base/color.h"

namespace Systems {

class ColorBomb : public BaseInGameEventObject, public ICollectable {
public:
    float Duration = 6;
    float _explosionForce = 0;
    float _explosionRadius = 2;
    float _shakeStrength = 0.05f;
    std::vector<Color> _colors;
    Ref<Object> _objBomb;               // The lit bomb, which shakes.
    Ref<Object> _objExplosionParticle;  // Shown as it goes off.
    Ref<Object> _activationParticle;    // The burning fuse.
    std::string _type = "colorbomb";
    AudioClip _clip;
    AudioClip _activateClip;

    bool IsActivate = false;
    float RemainingTime = 0;

    Event<Ref<ColorBomb>> Activated;
    Event<Ref<ColorBomb>> Exploded;
    Event<Ref<ColorBomb>> LocalDisabled;
    Event<float> RemainingTimeChanged;

    std::string_view Type() const override { return _type; }

    void Active();
    void Collect() override;
    Color GetRandomColor() const;
    void DeActivate() { Destroy(object); }

private:
    static constexpr float kBlastSeconds = 2;

    void Awake() override;
    void OnDisable() override;

    void OnGameStateChanged(GameState state);
    Routine CountDown();
    Routine Explosion();
    void GoOff();
    void StopFuseSound();
};

// Lights one bomb at a time, five seconds after the last one went off or left play.
class ColorBombManager : public MonoSingleton<ColorBombManager> {
public:
    static constexpr float FREQUENTLY_TIME = 5;

    void AddColorBomb(ColorBomb& bomb);
    ColorBomb* GetRandomlyColorBomb() const;
    void OnColorBombDisabled(Ref<ColorBomb> bomb);
    void OnColorBombExploded(Ref<ColorBomb> bomb);
    float RemainingTime() const { return _remainingTime; }

private:
    void Awake() override;
    void OnDestroy() override;

    void OnGameStateChanged(GameState state);
    void RestartSelection();
    Routine Selection();

    std::vector<Ref<ColorBomb>> _colorBombs;
    float _remainingTime = FREQUENTLY_TIME;
    Routine _selection;
};

}  // namespace Systems
