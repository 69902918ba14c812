// Two gauges that drain by themselves.
#pragma once

#include "core/common/systems.h"
#include "engine/ui/image.h"

namespace Systems {

// Shows one button while an advert is on offer, and another once the bar has run out.
class BarTimer : public Component {
public:
    float time = 5;
    Ref<Object> prevButton;
    Ref<Object> nextButton;
    Ref<Image> fillImage;
    bool AdWatched = false;  // Keeps the bar full.

    void Reset();
    void ChangeFillAmount(float amount) const { fillImage->fillAmount = amount; }
    void SwitchButtons() const;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { firstTime = time; }

    float firstTime = 0;  // The seconds left.
};

// Drains while the level runs, from each time it is shown, and hides when it is empty. It starts hidden.
class RadialBarTimer : public Component {
public:
    Ref<Image> fill;
    float currentValue = 0;
    float maxValue = 0;
    bool isDefaultMaxValue = true;  // Which is 0.

    float Normalise() const { return maxValue > 0 ? currentValue / maxValue : 0; }

private:
    void Start() override;
    void OnEnable() override { currentValue = maxValue; }
    void Update() override;
};

}  // namespace Systems
