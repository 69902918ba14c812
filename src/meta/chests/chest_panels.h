// What a chest says when it is tapped too early, and the sound of a chest's own animation.
#pragma once

#include "core/panels/base_panel.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/rig.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace Systems {

class ChestPanel : public BasePanel {
public:
    ChestPanel() { isKept = false; }  // Made for one showing.
};

class LevelChestPanel : public ChestPanel {
public:
    static constexpr char DESCRIPTION_TEXT[] = "Reach Level {0} to open!";

    Ref<Text> txtDesc;

    void OnEnable() override;
};

class StarChestPanel : public ChestPanel {
public:
    Ref<Image> imgProgress;
    Ref<Text> txtProgress;

    void Awake() override;
};

class ChestSoundManager : public Component {
public:
    ChestSoundManager(Rig& animationSkel, std::string spineEventName, AudioClip sound, float volume = 0.3f);
};

}  // namespace Systems
