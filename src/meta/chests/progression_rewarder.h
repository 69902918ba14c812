// A ladder of rewards: each step pays once a value of the player's record has reached its threshold.
#pragma once

#include "core/common/systems.h"
#include "core/record/player_data_type.h"
#include "core/record/reward_info.h"
#include "engine/object/component.h"

namespace Systems {

struct ProgressionRewarderItem {
    int threshold = 0;
    std::vector<RewardInfo> rewards;
    JSON_FIELDS(threshold, rewards)
};

using Ladder = std::vector<ProgressionRewarderItem>;

struct ProgressionRewarderInfo {
    int maxIndex = -1;
    int currentIndex = 0;  // Past maxIndex once the ladder is consumed.
    PlayerDataType costType = PlayerDataType::level;
};

class ProgressionRewarder : public Component {
public:
    const ProgressionRewarderInfo& Info() const { return _info; }
    // The last step once the ladder is consumed, and an empty one if it has none.
    ProgressionRewarderItem CurrentProgressionRewarderItem() const;

    void Register();  // Takes the ladder and the saved cursor as they are now.
    int GetPrevThreshold() const;
    int GetCurrentProgression() const;
    bool CheckReady() const { return GetCurrentProgression() >= CurrentProgressionRewarderItem().threshold; }
    bool CheckConsumed() const { return _info.maxIndex < _info.currentIndex; }
    void GetNext();
    virtual void Claim();  // Pays the current step. It neither moves on nor saves.

    void Awake() override { Register(); }

protected:
    explicit ProgressionRewarder(PlayerDataType costType) : _info{.costType = costType} {}

    virtual Ladder GetLadder() const = 0;
    virtual int& SavedCursor() const = 0;

private:
    ProgressionRewarderItem GetProgressionRewarderItem(int index) const;

    Ladder _ladder;  // A copy, because a new configuration may arrive at any time.
    ProgressionRewarderInfo _info;
};

}  // namespace Systems
