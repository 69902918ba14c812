// Plays the end of a level, won or lost, and leads on from the level complete panel.
#pragma once

#include "core/common/game_state.h"
#include "core/common/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "level/ending/new_pack.h"
#include "level/records/level_info.h"

namespace Systems {

// One of the sequences that end a level or a tutorial.
class ICoroutineHandler : public Component {
public:
    virtual Routine ExecuteCoroutine() = 0;
};

class LevelWinHandler : public ICoroutineHandler {
public:
    static inline Event<> OnObjectsDisappeared;  // The heap has shrunk away.

    Ref<Object> objects;
    Ref<Object> confetti;
    Ref<Object> confettiBlast;
    AudioClip levelEndClip;

    Routine ExecuteCoroutine() override;

private:
    Task<> Celebrate();
    virtual int SceneAhead() const;  // It is loaded during the celebration.
    virtual void ShowRewards();
};

class LevelLoseHandler : public ICoroutineHandler {
public:
    Routine ExecuteCoroutine() override;
};

class LevelEndHandler : public MonoSingleton<LevelEndHandler> {
public:
    static constexpr int kFallbackRewardedCoins = 50;

    static inline int rewardedCoinAmount = 0;  // What an advert pays at the end of a level.
    // Kept from the level's start, since a win makes the next level current.
    static inline LevelDifficulty completedLevelDiff = LevelDifficulty::EASY;

    Ref<Object> failPop;    // Tells that an advert did not earn its continue.
    Ref<Object> losePanel;  // The backdrop of a lost level. A continue hides it.
    Ref<Button> settings;
    Ref<NewPack> newPack;
    Ref<LevelWinHandler> winHandler;
    Ref<LevelLoseHandler> loseHandler;

    static bool LoseActive();
    // True when it leaves for the menu, false when a new pack is shown first.
    bool AfterCoinClaim() const;

private:
    void Awake() override;
    void Start() override;
    void GameManagerOnGameStateChanged(GameState state);
    Routine StartAnimations();
};

}  // namespace Systems
