// The menu's play button: it names the next level and its difficulty, and knows what a press leads to.
#pragma once

#include "core/common/systems.h"
#include "core/panels/base_panel.h"
#include "engine/object/template.h"
#include "kit/buttons.h"
#include "level/records/level_info.h"

namespace Systems {

struct SelectBoosterContent {
    LevelDifficulty difficulty;
    Template panel;
};

class PlayButton : public Component {
public:
    Ref<BasePanel> noLifePopup;
    Ref<BasePanel> noLevelPopup;
    // The popups that come before a level once there are boosters to choose.
    std::vector<SelectBoosterContent> selectBoosters;
    Template defaultSelectBooster;
    Ref<Object> tutorialTag;
    Ref<Object> hardTag;
    Ref<Object> extrahardTag;
    Ref<Text> buttonText;
    Ref<Kit::PushButton> button;

    void OnLeagueStarted();
    void OnLeagueEnded();

    void Awake() override;
    void Start() override;

private:
    void SetTag();
    static bool CheckSelectBoosterActive();
    static bool CheckPlayDataConsumed();
    void OnLevelButtonClicked();
    void OnValidPlay();
    static void OnLevelNull();
    void OnLivesConsumed();

    bool _isTutorial = false;
    bool _isSelectBooster = false;
    Ref<Object> _currentSelectBooster;
};

PlayButton& AddPlayButton(Object& parent, Place place);
void NoLevelLayout(Object& root);

}  // namespace Systems
