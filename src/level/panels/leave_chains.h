// The questions between the player and quitting or restarting a level: the life, then the level's rewards,
// then the win streak. A chain is a small value that the panels it opens keep in their actions.
#pragma once

#include "level/panels/level_panel.h"

namespace Systems {

class WantToQuitState {
public:
    // `panel` is hidden meanwhile, and its Prev runs if the player stays.
    WantToQuitState(LevelPanel& panel, bool isExtraTimeGiveUp)
        : _panel(panel), _isExtraTimeGiveUp(isExtraTimeGiveUp) {}

    void Execute() const;

private:
    void Fail() const;

    Ref<LevelPanel> _panel;
    bool _isExtraTimeGiveUp;
};

class WantToRestartState {
public:
    explicit WantToRestartState(LevelPanel& panel) : _panel(panel) {}

    void Execute() const;

private:
    Ref<LevelPanel> _panel;
};

// The player has a life, or unlimited lives.
bool IsEnoughLifeOfUser();

// The restart button of a question that lies in the scene, with the popups that may have to come first.
class BtnRestart : public Component {
public:
    Ref<Object> objAskRestart;
    Ref<Object> objGetMoreLivesPopup;
    Ref<Object> dailyChallengeRestartSelectBooster;
    Ref<Object> streakFailPanel;

    void OnBtnClicked() const;

private:
    void Awake() override;
};

}  // namespace Systems
