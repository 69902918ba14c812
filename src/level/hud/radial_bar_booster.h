// A ring that fills while the level runs, and then offers one of the unlocked boosters for an advert.
#pragma once

#include "core/common/systems.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Systems {

// A booster's icon: dim at rest, bright and swelling while it is on offer.
class RewardItemEffect : public Component {
public:
    explicit RewardItemEffect(Image& icon) : image(icon) {}

    void StartBreathing();
    void StopBreathing();

private:
    void Start() override { StopBreathing(); }
    void Update() override;

    Ref<Image> image;
    bool isBreathing = false;
    float t = 0;
};

class RadialBarBooster : public Component {
public:
    Ref<Image> fill;
    Ref<Object> glowImage;
    Ref<Object> rewardHolder;  // Its hidden children are the icons, named after the boosters' keys.
    Ref<Button> rewardedBoosterButton;
    float maxValue = 30;  // Seconds.

    float Normalise() const { return currentValue / maxValue; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    std::vector<Ref<Object>> GenerateRandomOrder() const;
    void ActivateCurrentRewardedBooster();
    void SetButton(const Object& booster);
    void NextBooster();
    void BeginCharging();

    std::vector<Ref<Object>> boosterList;
    size_t _counter = 0;
    float currentValue = 0;
};

}  // namespace Systems
