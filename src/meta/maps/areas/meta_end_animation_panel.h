// The celebration of a completed map. When it is over, the map is built once more before the player's eyes.
#pragma once

#include "core/panels/base_panel.h"
#include "core/widgets/celebrations.h"
#include "core/widgets/spine_animations.h"
#include "engine/object/template.h"
#include "engine/ui/held_blocker.h"
#include "engine/ui/image.h"
#include "meta/maps/meta_map.h"

namespace Systems {

class MetaEndAnimationPanel : public BasePanel {
public:
    // The panel has closed, and the menu's map is empty for the replay.
    static inline Event<Ref<MetaMap>, Ref<MetaEndAnimationPanel>> OnPanelAnimationCompleted;
    static inline Event<> OnMetaAnimationCompleted;

    Ref<BaseSpineAnimation> logoAnimation;
    Ref<BaseSpineAnimation> ribbonAnimation;
    Ref<BaseSpineAnimation> nuboAreaCompletedAnimation;
    Ref<TextFade> txt;
    std::vector<Ref<Firework>> fireworks;
    std::vector<Ref<MoveableFirework>> moveableFireworks;
    Ref<Image> imgBG;
    Template sparkle;
    AudioClip sparkleAudioClip;

    // In seconds.
    float afterLogoDuration = 0.5f;
    float afterRibbonDuration = 0.3f;
    float afterMoveableFireworksDuration = 1.1f;
    float afterFireworksDuration = 1.5f;
    float afterAnimationEndDuration = 0.4f;
    float fadeDuration = 0.3f;
    float targetFade = 0.72f;

    void OnPointerUp();  // A tap cuts it short.
    void DeActivate() override;
    Task<> CompleteMetaAnimation();  // After the replay. It ends with the panel's destruction.

    void OnEnable() override;
    void Update() override;

private:
    Routine Play();

    Routine _playing;
    BlockerHold _celebrating;  // Until the map has been built again before the player's eyes.
};

// The panel's template. It starts as soon as it is instantiated, and gives control back once the map has been
// shown built again.
void MetaEndAnimationLayout(Object& root);

}  // namespace Systems
