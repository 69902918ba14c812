/*
 * Walks a ladder of rewards with a cursor that is mirrored in the saved record. Register loads
 * ladder and cursor, the getters measure progress against the current step, Claim pays that step
 * and GetNext moves on. Claim has to run before GetNext, or the following step would be paid
 * instead.
 */
#include "meta/chests/progression_rewarder.h"

#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "economy/lives/life_manager.h"
#include "meta/menu/menu_interface_updater.h"

namespace Systems {

void ProgressionRewarder::Register() {
    _ladder = GetLadder();
    // The cast comes before the subtraction, so an empty ladder gives -1 and not a wrapped
    // unsigned value.
    _info.maxIndex = static_cast<int>(_ladder.size()) - 1;
    _info.currentIndex = std::max(0, SavedCursor());
}

ProgressionRewarderItem ProgressionRewarder::GetProgressionRewarderItem(int index) const {
    index = std::min(index, _info.maxIndex);
    return index >= 0 ? _ladder[index] : ProgressionRewarderItem{};
}

ProgressionRewarderItem ProgressionRewarder::CurrentProgressionRewarderItem() const {
    return GetProgressionRewarderItem(_info.currentIndex);
}

// At index 0 the lookup of -1 yields an empty item, so the first step starts from 0. With three
// steps and index 3, this and the current threshold are both the last step's.
int ProgressionRewarder::GetPrevThreshold() const {
    return GetProgressionRewarderItem(_info.currentIndex - 1).threshold;
}

int ProgressionRewarder::GetCurrentProgression() const {
    const int value = DataManager::LoadFromPlayerState(_info.costType);
    // The saved level is the one still to be played.
    return _info.costType == PlayerDataType::level ? value - 1 : value;
}

void ProgressionRewarder::GetNext() {
    SavedCursor() = ++_info.currentIndex;
}

void ProgressionRewarder::Claim() {
    // The loop's reference to rewards keeps the whole returned item alive until the end.
    for (const RewardInfo& reward : CurrentProgressionRewarderItem().rewards) {
        const PlayerDataType type = DataParser::StringToPlayerDataType(reward.type);
        if (type == PlayerDataType::life) {
            LifeManager::RewardExtraLife(reward.amount);
        } else {
            DataManager::AddToPlayerState(type, reward.amount);
        }
        // The flight of the coins counts up from here.
        if (type == PlayerDataType::coin) {
            MenuInterfaceUpdater::Instance()->coinText->SetNumber(Player().coin - reward.amount);
        }
    }
}

}  // namespace Systems
