// The island quest's map: a chain of islands from the start to the treasure, the player and up to ten
// rivals standing on them, and the counts of wins and of players still in the race. Each time it is set up
// it replays what happened since it last showed the run: a jump ahead, falls, or the end of the run.
#pragma once

#include "core/panels/base_panel.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/ease.h"
#include "kit/kit.h"

namespace Systems {

class IslandQuestInfoPanel;

class IslandQuestLand : public Component {
public:
    int Index = 0;  // The streak it stands for.
    std::vector<Ref<Object>> playersPositions;
    Ref<Object> userPosition;  // May be absent.

    Ref<Object> GetRandomPlayerPosition();  // A rival's spot not yet taken, if any is left.
    Ref<Object> GetUserPosition() const { return userPosition; }
    void Animate();  // It sinks behind the player.

    void Awake() override { RefillPositions(); }
    void OnDisable() override { RefillPositions(); }

private:
    void RefillPositions() { _tmpPlayerPositions = playersPositions; }

    std::vector<Ref<Object>> _tmpPlayerPositions;
};

class IslandQuestPlayer : public Component {
public:
    float movementDuration = 0.6f;
    float jumpPower = 110;  // Canvas units.
    Ref<Object> objParticle;
    Ease ease = Ease::InQuad;
    float fadeDelayValue = 0.5f;
    int SiblingIndex = 0;

    void SetPlayer(Vec3 position);
    // A jump to the target, after which it takes its drawing order back.
    Task<> Move(Vec3 target);
    // A jump off its island, after which it shrinks away.
    Task<> Fall();
    void DeActivate() { Destroy(object); }
};

class IslandQuestPanel;

class IslandQuestInnerPanel : public InnerPanel {
public:
    Ref<Button> btnClose;
    Ref<Button> btnInfo;
    Ref<Object> base;  // The page's main rectangle.

    void Awake() override;

protected:
    void Registration() override;
    // Its close button closes the screen that it is a page of.
    virtual void Leave(IslandQuestPanel& screen);
    Vec2 _defaultAnchorPos;

private:
    void OnBtnCloseClicked();
    void OnBtnInfoClicked();
};

class IslandQuestInnerFailPanel : public IslandQuestInnerPanel {
public:
    Ref<Button> btnTapToContinue;
    Ref<Object> objTapToContinue;

    void OnEnable() override;
    void OnBtnTapToContinueClicked();

protected:
    void Registration() override;
    void Leave(IslandQuestPanel& screen) override;
};

class IslandQuestPanel : public BasePanel {
public:
    static constexpr char STREAK_STATUS_FORMAT[] = "{0}/{1}";
    static constexpr char ALIVE_PLAYER_STATUS_FORMAT[] = "{0}/{1}";
    static constexpr char DESCRIPTION_FORMAT[] = "Complete {0} levels to conquer the island!";
    static constexpr char WIN_PANEL_TITLE[] = "Congratulations! Island Conquered!";
    static constexpr int PLAYER_COUNT = 10;

    Ref<Text> txtStreakStatus;
    Ref<Text> txtAlivePlayerStatus;
    std::vector<Ref<Object>> streakStatusParticles;
    std::vector<Ref<Object>> alivePlayerStatusParticles;
    Ref<Text> txtDescription;
    Ref<Text> txtGrandPrize;
    Ref<Text> txtDuration;
    Ref<Object> playerContentParent;
    Template avatar;
    std::vector<Ref<Object>> playerMoveablePositions;  // Fallback spots, by streak.
    std::vector<Ref<IslandQuestLand>> lands;           // In streak order.
    Template infoPanel;
    Ref<IslandQuestInnerPanel> normalPanel;
    Ref<IslandQuestInnerPanel> failPanel;
    Ref<Button> btnTapToContinue;

    void OnBtnTapToContinue() { DeActivate(); }
    void OnBtnCloseClicked() { DeActivate(); }
    Task<> OnBtnInfoClicked();
    void SetPanel();
    // The quest starts again and the screen closes; it is set afresh when it opens next.
    void RestartAfterFail();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPage(bool isFailed);
    Task<> SetPlayers();
    Task<> FallSequence();
    Task<> MoveRival(Ref<IslandQuestPlayer> rival, Vec3 target);
    void CompleteSequence();
    IslandQuestPlayer& CreateAvatar(int streak, bool isPlayer);
    Vec3 GetPlayerMoveablePosition(IslandQuestPlayer& avatar, int streak, bool isPlayer);
    void AnimateAliveCount(int from);

    std::vector<Ref<IslandQuestPlayer>> _players;
    Ref<IslandQuestPlayer> _player;
    bool _mustBeSetPanel = false;
    AudioClip _previousMusic;
};

}  // namespace Systems
