#include "level/records/level_data.h"

#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "level/records/play_mode_manager.h"
#include "level/spawner/level_manager.h"

namespace Systems {

void LevelData::Awake() {
    LevelManager::OnLevelStarted.Subscribe(*this, LevelManagerOnLevelStarted);
    // PENDING(LevelAddressableLoader): OnDataLoaded, isLevelDataLoaded and the online override
}

void LevelData::LevelManagerOnLevelStarted() {
    LevelManager::ResetData();
    LevelManager::Instance()->GenerateLevel();
}

void LevelData::SetCurrentLevelInfo() {
    CurrentLevel =
        DataManager::LoadFromPlayerState(PlayModeManager::PlayModeState == PlayModeManager::PlayMode::Round
                                             ? PlayerDataType::leagueRoundCumulative
                                             : PlayerDataType::level);
    if (CurrentLevel > maxLevelNumber) return OnDataConsumed();
    currentLevelInfo = GetCurrentLevelInfoFromGameLevels(CurrentLevel);
    OnLevelInfoChanged();
}

void LevelData::GetNextLevelData() {
    ++CurrentLevel;
    if (PlayModeManager::PlayModeState == PlayModeManager::PlayMode::Level) {
        DataManager::SaveToPlayerState(PlayerDataType::level, CurrentLevel);
    }
    SetCurrentLevelInfo();
}

std::optional<LevelInfo> LevelData::GetCurrentLevelInfoFromGameLevels(int level) {
    const auto found = gameLevels.find(level);
    return found == gameLevels.end() ? std::optional<LevelInfo>() : found->second;
}

LevelDifficulty LevelData::CurrentDifficulty() {
    return currentLevelInfo ? currentLevelInfo->diff : LevelDifficulty::EASY;
}

int LevelData::GetRewardMultiplierFromCurrentDiff() {
    return LevelDifficultyBank::GetRewardMultiplierFromDiff(CurrentDifficulty());
}

void SetLevelAttemptNumberData() {
    LevelAttemptData& attempts = Player().levelAttemptData;
    attempts = {Player().level, attempts.level == Player().level ? attempts.attemptCount + 1 : 1};
}

}  // namespace Systems
