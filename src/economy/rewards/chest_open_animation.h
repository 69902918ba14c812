// The full-screen opening of a chest or a gift box: it waits for a tap, opens, and its rewards float until
// they are claimed. The caller has credited them.
//
//     ChestOpenAnimation::Instance()->AnimateChest(rewards, ChestObject::Of(ChestLook::Blue));
#pragma once

#include <deque>
#include <vector>

#include "core/common/singleton.h"
#include "economy/rewards/reward.h"
#include "engine/ui/button.h"
#include "engine/ui/selection.h"

namespace Systems {

enum class ChestLook { Wood, Blue, Purple, Gold, RedGift, BlueGift, PurpleGift };

struct ChestObject {
    Template chest_close;
    Template chest_open;

    static ChestObject Of(ChestLook look);
};

class ChestOpenAnimation : public MonoSingleton<ChestOpenAnimation>, public SelectionHandler {
public:
    Event<> ClaimButtonClicked;
    Event<> DeActivated;  // Its layer was hidden or destroyed; a claim only hides the panel.

    Ref<Object> chestPanel;
    Ref<Object> chestHolder;
    Ref<Object> spawnPos;  // The chest's mouth.
    Ref<Object> objTapToOpen;
    Ref<Object> claimButton;
    std::vector<Ref<Object>> rewardRows;  // Outside the panel, because the rewards outlast it.
    int rowItemCount = 3;
    float chestAppearTime = 0.4f;
    float chestAnimationTime = 0.1f;

    // Replaces a chest that is still on the screen.
    void AnimateChest(std::vector<RewardInfo> rewards, const Template& chestClose, const Template& chestOpen);
    void AnimateChest(std::vector<RewardInfo> rewards, const ChestObject& chest) {
        AnimateChest(std::move(rewards), chest.chest_close, chest.chest_open);
    }
    bool IsShowing() const { return chestPanel->IsActiveSelf(); }
    void OnClaimClicked();

    void OnDeselect() override;
    void OnDisable() override { DeActivated(); }

private:
    Routine AnimateChestOpenning(Ref<Object> closedChest);
    Routine Open();
    Routine AnimateRewards();
    void InitRewardObjects();
    void GetClaimButton();
    void ResetChestContent();
    Task<> InitAfterChestRewards(std::deque<Ref<Reward>> rewards);

    std::vector<RewardInfo> _rewardInfos;
    std::deque<Ref<Reward>> _rewards;
    Template _chestOpen;
};

void AddChestOpening(Object& canvas);

}  // namespace Systems
