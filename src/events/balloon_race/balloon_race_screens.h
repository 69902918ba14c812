// The screens of the balloon race: its button in the menu, the panel that starts a stage, and the race
// itself, five balloons climbing to the finish over drifting clouds.
#pragma once

#include "core/connection/connection_state_manager.h"
#include "core/panels/question.h"
#include "engine/object/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "events/balloon_race/balloon_race_data.h"

namespace Systems {

class BalloonRaceClaimChestView;
class BalloonRacePanel;
class BalloonRaceInfoPanel;
class EventRibbon;

class BalloonRaceHolder : public Component {
public:
    Ref<Button> _btn;
    Ref<EventRibbon> _ribbon;  // Green while a won stage waits.
    Ref<Object> _objConnectionStatus;
    Template racePanel;
    Template infoPanel;

    void CheckStatus();
    void UpdateConnectionStatus();
    void OpenBalloonRacePanel();
    Task<> OpenBalloonRaceInfoPanel();

private:
    void Awake() override;
    void OnEnable() override;
    void OnBtnClicked();
    void OnStagePassed();

    Ref<BalloonRacePanel> _balloonRacePanel;
    Ref<BalloonRaceInfoPanel> _balloonRaceInfoPanel;
    bool _connectionStatus = false;
};

enum class BalloonRaceStart { Closed, Start };

class BalloonRaceInfoPanel : public Question<BalloonRaceStart> {
public:
    // Its text is a format whose {0} is the league's number.
    Ref<Text> _txtDesc;
    Ref<Text> _txtDuration;
    Ref<Text> _txtCurrentLeagueCoinRewardAmount;
    Ref<Text> _txtStart;  // On the main button, which goes back to a race that runs.

    void OnBtnStartClicked();
    void OnBtnCloseClicked();
    BalloonRaceInfoPanel() { isKept = false; }  // Made for one showing.

private:
    void Awake() override;
    void OnEnable() override;
};

class BalloonRacePlayer : public Component {
public:
    Ref<Text> _txtName;
    Ref<Text> _txtMoveCount;
    Ref<Object> _objMoveCountField;  // The bubble with the count.
    Ref<Object> _start;              // The bottom and the top of the row's track.
    Ref<Object> _finish;
    Ref<BalloonRaceClaimChestView> _balloonRaceClaimChestView;  // Shown when this racer wins. Optional.

    void SetPlayer(int index, const std::string& name, int moveCount, int maxMoveCount);
    void Move(int currentMoveCount, int targetMoveCount);
    Task<> MoveToFinish();
    Vec3 FinishPos() const { return _finish->Position(); }
    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }

private:
    Vec3 PlaceOf(int moveCount) const;
    void ShowBubble(bool animated);

    int _index = 0;
    int _currentMoveCount = 0;
    int _maxMoveCount = 1;
};

// Marks the leader, over the finish of its row.
class BalloonRaceLeaderIndicator : public Component {
public:
    void SetPosition(Vec3 targetPos);
    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }
};

class BalloonRaceBGCloud : public Component {
public:
    float _localStartX = -700;  // Where a pass begins and ends.
    float _localXTarget = 700;
    float _movementDuration = 60;  // Seconds for a whole pass.

private:
    void Awake() override { _defaultLocalPos = object.LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override;
    void Drift(float seconds);

    Vec3 _defaultLocalPos{0};
};

class BalloonRacePanel : public BasePanel {
public:
    static constexpr char DEFAULT_DESCRIPTION[] = "Beat {0} levels before<br>others to win the race!";
    static constexpr char WON_DESCRIPTION[] = "You won the race! Claim your reward and join the next race!";
    static constexpr char LOSE_DESCRIPTION[] = "Race lost! Good luck for the next time!";

    Ref<Text> _txtLeagueLevel;
    Ref<Text> _txtStageLevel;
    Ref<Text> _txtDescription;
    Ref<Text> _txtDuration;
    Ref<Text> _txtCurrentLeagueCoinRewardAmount;
    std::vector<Ref<BalloonRacePlayer>> _players;  // Row i shows racer i.
    Ref<BalloonRaceClaimChestView> _balloonRaceClaimChestView;
    Ref<BalloonRaceLeaderIndicator> _balloonRaceLeaderIndicator;
    Template infoPanel;

    void SetPanel();  // Shows the race as it stands, and its result if it has one.
    Task<> OpenBalloonRaceInfoPanel();

private:
    void Awake() override;
    void OnEnable() override;
    void UpdatePlayers();
    Task<> CheckStageComplete();
    void CloseStage();
    void UpdateLeaderIndicator();
};

}  // namespace Systems
