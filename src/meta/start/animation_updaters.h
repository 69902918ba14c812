// Counters and bars that show the value from before the win until its reward has flown in.
#pragma once

#include "core/common/singleton.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/start/menu_starter_animation_data.h"

namespace Systems {

struct AnimationFillData {
    float minFill = 0;
    float maxFill = 1;
    int prevThreshold = 0;  // The value at which the bar is empty,
    int curThreshold = 0;   // and full.

    float FillAt(float value) const;  // Full when the two thresholds leave no room.
};

namespace AnimationUpdaterUtils {
int GetValueByAnimationType(AnimationType type);
AnimationFillData GetFillDataByAnimationType(AnimationType type);
}  // namespace AnimationUpdaterUtils

class AnimationTextUpdater : public Component {
public:
    explicit AnimationTextUpdater(AnimationType type, Ref<Text> text = nullptr)
        : animationType(type), tmp(text) {}

    AnimationType animationType;
    Ref<Text> tmp;
    int newValue = 0;
    int oldValue = 0;
    int earnValue = 0;

    virtual void UpdateText() { tmp->SetNumber(newValue); }  // The fly-in has arrived.

    void Start() override;
};

class SeasonalPassAnimationTextUpdater : public AnimationTextUpdater {
public:
    SeasonalPassAnimationTextUpdater() : AnimationTextUpdater(AnimationType::Magnifier) {}

    void UpdateText() override;
    void Start() override {}
};

class SpeedRushAnimationTextUpdater : public AnimationTextUpdater {
public:
    SpeedRushAnimationTextUpdater() : AnimationTextUpdater(AnimationType::Balloon) {}

    void UpdateText() override;
    void Start() override {}
};

class AnimationFillUpdater : public Component {
public:
    AnimationFillUpdater(AnimationType type, Image& bar, Text& text)
        : animationType(type), fill(bar), ratio(text) {}

    // The bar has reached the saved value or its threshold, or has nothing to move.
    Event<> OnFillDone;
    AnimationType animationType;
    Ref<Image> fill;
    Ref<Text> ratio;
    float fillSpeed = 3;  // How many times a second it covers the amount earned.

    void UpdateFill();  // The fly-in has arrived.
    void StartCustomFill(int startValue);

    void Start() override;
    void Update() override;

private:
    void SetupFillUpdater(int startValue);
    void Show(float value);
    void Finish();

    AnimationFillData _fillData;
    float _oldValue = 0;  // As shown.
    float _newValue = 0;
    float _earnValue = 0;
    bool _isUpdateable = false;
    bool _doUpdate = false;
};

}  // namespace Systems
