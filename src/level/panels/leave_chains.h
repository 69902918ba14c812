// The questions between the player and quitting or restarting a level: the life, then the level's rewards,
// then the win streak. The panel that asks steps aside meanwhile and owns the questions.
#pragma once

#include "level/panels/level_panel.h"

namespace Systems {

// Each gives whether the player stays in the level, which the panel's opener then goes back to. Otherwise the
// player has been shown the way out, or has been brought back to the panel itself.
Task<bool> StaysRatherThanQuit(LevelPanel& panel, bool isExtraTimeGiveUp);
Task<bool> StaysRatherThanRestart(LevelPanel& panel);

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
