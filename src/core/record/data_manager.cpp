/*
 * Reads and writes the player record's integers by key and tells listeners after each write. A
 * save takes one of three paths: lives against the current life limit, a plain field within its
 * own range, or more minutes for an unlimited item. An add is a load followed by a save, so it
 * gets the same clamping and raises the same events.
 */
#include "core/record/data_manager.h"

#include "boosters/unlimited/time_mechanic.h"
#include "core/common/logger.h"
#include "core/record/player_data_state.h"
#include "core/record/record_ranges.h"
#include "economy/lives/life_manager.h"
#include "engine/object/frame.h"

namespace Systems {
namespace {

using enum PlayerDataType;

constexpr int kFrameRate = 60;

int* FieldOf(PlayerDataType key) {
    [[maybe_unused]] PlayerDataState& record = Player();
    switch (key) {
#define STACKMOOR_KEY(key, naming, field) \
    case key: return field;
        STACKMOOR_PLAYER_DATA(STACKMOOR_KEY)
#undef STACKMOOR_KEY
    }
    return nullptr;
}

// Compares by enum order, so the four unlimited kinds must stay together in PlayerDataType,
// infiniteLife first and infiniteFreezeTimeBooster last.
bool IsUnlimitedKind(PlayerDataType key) {
    return key >= infiniteLife && key <= infiniteFreezeTimeBooster;
}

void ExtendUnlimited(PlayerDataType key, int minutes) {
    if (key == infiniteLife) TimeMechanic::IncreaseInfiniteLife(minutes);
    if (key == infiniteLightningBooster) TimeMechanic::IncreaseInfiniteLightningBooster(minutes);
    if (key == infiniteMushroomBooster) TimeMechanic::IncreaseInfiniteMushroomBooster(minutes);
    if (key == infiniteFreezeTimeBooster) TimeMechanic::IncreaseInfiniteFreezeTimeBooster(minutes);
}

void LogUnknownKey(PlayerDataType key) {
    Log::Info("{}", DataParser::UnknownKeyLine(EnumName(key)));
}

}  // namespace

void DataManager::Awake() {
    Log::SetEnabled(false);
    Logger::IsEnabled = false;
    Frame::targetRate = kFrameRate;
}

void DataManager::SaveToPlayerState(PlayerDataType key, int value) {
    if (key == life) {
        Player().life = std::clamp(value, 0, LifeManager::MAX_LIFE_COUNT());
    } else if (int* field = FieldOf(key)) {
        *field = RecordRanges::OfKey(key).Clamp(value);
    } else if (IsUnlimitedKind(key)) {
        ExtendUnlimited(key, value);
    } else {
        LogUnknownKey(key);
    }
    // Both events come after the write, so a listener that loads the key sees the stored value.
    // OnDataChanged is raised for an unknown key too.
    if (key == level) OnLevelNumberChanged();
    OnDataChanged(key, value);
}

int DataManager::LoadFromPlayerState(PlayerDataType key) {
    if (const int* field = FieldOf(key)) return *field;
    if (!IsUnlimitedKind(key)) LogUnknownKey(key);
    return 0;
}

// With 900 held and the default range, adding -1000 stores 0, while OnDataChanged carries -100.
void DataManager::AddToPlayerState(PlayerDataType key, int amount) {
    SaveToPlayerState(key, RecordRanges::SaturatingAdd(LoadFromPlayerState(key), amount));
}

}  // namespace Systems
