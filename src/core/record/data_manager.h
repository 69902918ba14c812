// The player record's integer values by key, with the events that counters and badges follow. It writes no
// file: SaveManager::SaveGameState does.
#pragma once

#include "core/common/singleton.h"
#include "core/record/player_data_type.h"

namespace Systems {

class DataManager : public MonoSingleton<DataManager> {
public:
    static inline Event<PlayerDataType, int> OnDataChanged;  // With the value as passed, before any clamping.
    static inline Event<> OnLevelNumberChanged;

    // Lives are clamped. For the unlimited kinds the value is minutes to add, and a load gives 0.
    static void SaveToPlayerState(PlayerDataType key, int value);
    static int LoadFromPlayerState(PlayerDataType key);
    static void AddToPlayerState(PlayerDataType key, int amount);

private:
    void Awake() override;
};

}  // namespace Systems
