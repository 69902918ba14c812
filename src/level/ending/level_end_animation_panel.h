// The celebration between a win and its rewards: ribbon, Nubo, horns, logo and fireworks.
#pragma once

#include "core/widgets/celebrations.h"
#include "core/widgets/spine_animations.h"
#include "engine/ui/image.h"
#include "level/panels/level_panel.h"

namespace Systems {

class LevelEndAnimationPanel : public LevelPanel {
public:
    Ref<Image> imgBG;
    Ref<TextFade> txt;
    Ref<BaseSpineAnimation> ribbonAnimation;
    Ref<BaseSpineAnimation> logoAnimation;
    Ref<BaseSpineAnimation> nuboLevelWinAnimation;
    std::vector<Ref<BaseSpineAnimation>> hornsAnimations;
    std::vector<Ref<MoveableFirework>> moveableFireworks;
    std::vector<Ref<Firework>> fireworks;

    void OnEnable() override;
    void Update() override;

private:
    void EnableAnimation() override {}
    Routine PlaySequence();
    void BringInNubo();
};

}  // namespace Systems
