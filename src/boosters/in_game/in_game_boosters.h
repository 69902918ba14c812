// The boosters that are chosen before a level or dropped into the hole: mushroom, lightning, freeze, combo.
#pragma once

#include "core/common/singleton.h"
#include "core/timer/timer.h"
#include "engine/object/template.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace Systems {

// Makes one wanted toy large.
class MushroomBooster : public Component {
public:
    Template mushroomAcceptParticle;
    Template mushroomObjectParticle;
    float addToScale = 0;

    void Activate();
};

// Strikes unwanted toys out of the heap, one after another, also while play is paused.
class LightningBooster : public Component {
public:
    Template lightningAcceptParticle;
    Template lightningStrikeParticle;
    Template afterLightningStrikeParticle;
    int lightningDelayMS = 250;

    Task<> Activate(int amount);
};

// Stops the countdown for some seconds of running play.
class FreezeTimeBooster : public Component, public ITimeFreezer {
public:
    float freezeDuration = 1;
    Ref<Image> fill;
    Ref<Image> icePanel;
    Ref<Text> gameTimeText;
    Ref<ParticleSystem> freezeTimeParticle;
    Template freezeAcceptParticle;

    bool IsTimeFrozen() const override { return _isTimeFrozen; }
    void Activate();  // A second freeze starts over.
    void Deactivate();
    float Normalise() const { return Clamp01(_currentValue / freezeDuration); }

private:
    void Awake() override { Deactivate(); }
    void Update() override;
    void ShowTimeLeft();

    float _currentValue = 0;
    bool _isTimeFrozen = false;
};

// Multiplies the coins of every toy until the combo ends.
class ComboPointsBooster : public MonoSingleton<ComboPointsBooster> {
public:
    static inline int Multiplier = 1;

    Template acceptParticle;
    Ref<Object> hexagonParticle;

    void Activate();
    void Deactivate();

private:
    void Awake() override;
};

}  // namespace Systems
