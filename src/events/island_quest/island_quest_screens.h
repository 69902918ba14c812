// The island quest's ways in: the menu button, which opens the screen that fits the run; the explanation
// that starts a run; the matchmaking that counts a hundred players in; and the lock-out after a failure.
#pragma once

#include "core/connection/connection_state_manager.h"
#include "core/panels/question.h"
#include "engine/tween/tween.h"
#include "kit/kit.h"
#include "platform/device/clock.h"

namespace Systems {

class IslandQuestPanel;
class IslandQuestPlayer;

// What the explanation and the matchmaking answer.
enum class IslandQuestStart { Closed, Start };

class IslandQuestInfoPanel : public Question<IslandQuestStart> {
public:
    IslandQuestInfoPanel() { isKept = false; }  // Made for one showing.
    Ref<Text> txtDuration;
    Ref<Text> txtGrandPrize;
    Ref<Text> txtDescription;
    std::string description = "Win {0} levels in a row to reach the treasure island!";
    Ref<Object> ship;
    Vec2 startPoint;
    Vec2 endPoint;
    float animationDuration = 9;

    void OnBtnStartClicked();
    void OnBtnCloseClicked();
    void DeActivate() override;
    void OnEnable() override;

private:
    Tween shipTween;
};

class IslandQuestFailCooldownInfoPanel : public BasePanel {
public:
    Ref<Text> txtDuration;
    Ref<Text> txtGrandPrize;

    IslandQuestFailCooldownInfoPanel() { isKept = false; }  // Made for one showing.
    void OnEnable() override;
    void Update() override;

private:
    DateTime _timeToLost;
};

class IslandQuestMatchPanel : public Question<IslandQuestStart>, public SelectionHandler {
public:
    Ref<Text> txtGrandPrize;
    Ref<Text> txtPlayerCount;
    std::vector<Ref<Object>> islandQuestPlayers;  // The rivals' places.
    Ref<Object> player;
    std::vector<Ref<Object>> objParticles;

    IslandQuestMatchPanel() { isKept = false; }  // Made for one showing.
    void OnEnable() override;
    void OnDisable() override;
    void OnDeselect() override;

private:
    Tween _playersScaleUpSequence;
    Tween _tweenPlayerCount;
};

class IslandQuestHolder : public Component {
public:
    static constexpr float UpdateInterval = 1;

    Template islandQuestPanel;
    Template islandQuestInfoPanel;
    Template islandQuestMatchPanel;
    Template islandQuestFailCooldownInfoPanel;
    Ref<Text> txtTitle;
    Ref<Button> btn;
    Ref<Object> objConnectionStatus;
    Ref<Object> slot;  // Hidden with the button.

    // A run was completed today and its end has been shown.
    static bool IsCooldownWithFinished();

    Task<> PlayIslandQuest();
    IslandQuestPanel& OpenIslandQuestPanel();
    IslandQuestInfoPanel& OpenIslandQuestInfoPanel();
    IslandQuestMatchPanel& OpenIslandQuestMatchPanel();
    IslandQuestFailCooldownInfoPanel& OpenIslandQuestFailCooldownInfoPanel();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnBtnClicked();
    void OnIslandQuestPhaseEnded();
    void OnIslandQuestPanelRequested() { PlayIslandQuest(); }
    void OnIslandQuestFailed() { RefreshTitle(); }
    void OnConnectionStatusChanged(ConnectionState state);
    Task<> StartRun();
    void RefreshTitle();
    void RefreshConnectionMarker();

    Ref<IslandQuestPanel> _islandQuestPanel;
    Ref<IslandQuestInfoPanel> _islandQuestInfoPanel;
    Ref<IslandQuestMatchPanel> _islandQuestMatchPanel;
    bool _connectionStatus = false;
    float _timer = 0;
};

// The badge of a player on an avatar: their own, larger, or a random one.
void PutBadge(Object& avatar, bool isPlayer);

}  // namespace Systems
