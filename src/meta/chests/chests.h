// The menu's three chests: one fills with levels, one with stars, and one opens for each completed map.
#pragma once

#include "economy/rewards/chest_open_animation.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "meta/chests/progression_rewarder.h"
#include "meta/start/animation_updaters.h"

namespace Systems {

class Chest : public ProgressionRewarder {
public:
    ChestObject chestObject;

    void OpenChest();  // Pays the step, reveals it and moves on to the next.

protected:
    using ProgressionRewarder::ProgressionRewarder;

    virtual void ReportClaim(int index) const = 0;
    virtual void UpdateChestStatus() {}
    virtual void OnChestRewardsAnimationCompleted() {}

private:
    Task<> AfterChestClaimAction();
};

// One with a button and a bar on the home page.
class EventChest : public Chest {
public:
    Ref<Button> chestButton;
    Ref<Animator> chestAnimator;
    Ref<AnimationFillUpdater> fillUpdater;
    Ref<Text> progressText;
    Ref<Image> progressFill;
    Ref<Image> ribbonImage;
    Sprite loadingRibbonSprite;
    Sprite openRibbonSprite;
    float fillMin = 0;
    float fillMax = 1;
    Template chestPanel;  // Says what it takes to open it.

    bool IsAutoOpen() const { return !CheckConsumed() && CheckReady(); }
    AnimationFillData GetFillData() const;
    void ShowProgress(Image& fill, Text& text) const;

    void Awake() override;

protected:
    using Chest::Chest;

private:
    void UpdateChestStatus() override;
    void OpenChestPanel();
};

class LevelChest : public MonoSingleton<LevelChest, EventChest> {
public:
    static inline Ladder LevelChestData;

    LevelChest() : MonoSingleton(PlayerDataType::level) {}

private:
    Ladder GetLadder() const override { return LevelChestData; }
    int& SavedCursor() const override;
    void ReportClaim(int index) const override;
};

class StarChest : public MonoSingleton<StarChest, EventChest> {
public:
    static inline Ladder StarChestData;

    StarChest() : MonoSingleton(PlayerDataType::cumulativeStar) {}

private:
    Ladder GetLadder() const override { return StarChestData; }
    int& SavedCursor() const override;
    void ReportClaim(int index) const override;
};

// It has no thresholds, and pays its last step again for every further map.
class TaskChest : public MonoSingleton<TaskChest, Chest> {
public:
    static inline Ladder TaskChestData;

    Template metaCompletePanel;
    Ref<Object> metaCompletePanelParent;

    TaskChest() : MonoSingleton(PlayerDataType::completedTaskCount) {}

private:
    Ladder GetLadder() const override { return TaskChestData; }
    int& SavedCursor() const override;
    void ReportClaim(int index) const override;
    void OnChestRewardsAnimationCompleted() override;
};

// Which chest opens by itself after a win.
namespace MenuStarterChestManager {
bool CheckChests();
void OpenCurrentChest();
}  // namespace MenuStarterChestManager

}  // namespace Systems
