/*
 * Keeps the catalogue of levels and picks the one in play. A loaded file is parsed into a map by
 * level number, then SetCurrentLevelInfo takes the number from the player's record and looks it
 * up, or signals that another file is needed. The local copy is announced at once; online, a
 * database copy may replace it later and is announced again. The difficulty functions at the end
 * read whichever copy is current.
 */
#include "level/records/level_data.h"

#include "core/connection/connection_state_manager.h"
#include "core/record/data_manager.h"
#include "core/record/save_manager.h"
#include "engine/base/log.h"
#include "level/files/level_addressables.h"
#include "level/files/level_data_loader.h"
#include "level/records/play_mode_manager.h"
#include "level/spawner/level_manager.h"
#include "services/setup/firebase_manager.h"
#include "social/league/league_rounds.h"

namespace Systems {

void LevelData::Awake() {
    LevelManager::OnLevelStarted.Subscribe(*this, LevelManagerOnLevelStarted);
    LevelAddressableLoader::OnLevelDataLoaded.Subscribe(*this, OnDataLoaded);
    RoundAddressableLoader::OnRoundDataLoaded.Subscribe(*this, OnDataLoaded);
}

void LevelData::LevelManagerOnLevelStarted() {
    ResetLevelData();
    LevelManager::Instance()->GenerateLevel();
}

void LevelData::ResetLevelData() {
    LevelManager::ResetData();
}

// The file is parsed into a local map and moved over only when it holds a level, so a broken or
// empty file leaves the earlier catalogue in use.
void LevelData::OnDataLoaded(const std::string& text) {
    try {
        const Json json = Json::Parse(text);
        if (json.IsNull()) return Log::Error("gameLevels is null!!");
        auto levels = FromJson<std::map<int, LevelInfo>>(json);
        if (levels.empty()) throw JsonError("The file holds no level");
        gameLevels = std::move(levels);
    } catch (const JsonError& error) {
        return Log::Error("exception when parsing level data from local file: {}", error.what());
    }
    Log::Info("Game levels parsed successfully.");
    // The map is sorted, so its last key is the highest level. This and the file index must be set
    // before SetCurrentLevelInfo, which compares against both.
    maxLevelNumber = gameLevels.rbegin()->first;
    _catalogueFile = LevelAddressableLoader::LastLoadedIndex();
    SetCurrentLevelInfo();
    isLevelDataLoaded = true;
}

// Rounds, or a catalogue without a file index, go by number: with 50 as the highest, 51 needs
// another file. Otherwise the level's own file is compared with the loaded one, so going back to a
// lower level can need another file too.
bool LevelData::NeedsAnotherFile() {
    if (PlayModeManager::IsRound() || !_catalogueFile) return CurrentLevel > maxLevelNumber;
    return LevelAddressableLoader::GetLevelJsonIndex(CurrentLevel) != _catalogueFile;
}

bool LevelData::HasPlayedEveryLevel() {
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number.
    const int lastFile = int(LevelAddressableLoader::Addresses.size()) - 1;
    return !PlayModeManager::IsRound() && _catalogueFile == lastFile && CurrentLevel > maxLevelNumber;
}

void LevelData::SetCurrentLevelInfo() {
    // A fetch still under way belongs to the previous choice and must not land on the new one.
    _override.Stop();
    CurrentLevel = PlayModeManager::IsRound() ? Player().leagueProgression.roundCumulative : Player().level;
    // The level info is left as it was here; this runs again once the next file is parsed.
    if (NeedsAnotherFile()) return OnDataConsumed();

    currentLevelInfo = GetCurrentLevelInfoFromGameLevels(CurrentLevel);
    if (OnlineLevelDataSwitch && ConnectionStateManager::IsOnline() &&
        FirebaseManager::IsFirebaseAppInitialized && !PlayModeManager::IsRound()) {
        _override = OverrideFromDatabase();
    }
    OnLevelInfoChanged();
}

Task<> LevelData::OverrideFromDatabase() {
    const Json local = ToJson(currentLevelInfo);
    // Settled turns a failed fetch into a result to inspect, so an error is logged and the local
    // level stays.
    const auto fetch = co_await LevelDataLoader::GetLevelDataFromDatabase(CurrentLevel).Settled();
    if (!fetch.Succeeded()) {
        // The level may have changed during the wait. The fetched copy is taken only if the
        // current one still equals the snapshot made before it.
        Log::Error("Exception getting current level data from database. Stack Trace: {}", fetch.ErrorText());
    } else if (fetch.Result() && ToJson(currentLevelInfo) == local) {
        currentLevelInfo = fetch.Result();
        OnLevelInfoChanged();
    }
}

void LevelData::GetNextLevelData() {
    ++CurrentLevel;
    if (PlayModeManager::PlayModeState == PlayModeManager::PlayMode::Level) {
        // Saving comes first, because SetCurrentLevelInfo reads the number back from the player's
        // record and would otherwise undo the step.
        DataManager::SaveToPlayerState(PlayerDataType::level, CurrentLevel);
    }
    SetCurrentLevelInfo();
}

// A number that is not in the catalogue gives an empty result, which CurrentDifficulty then treats
// as easy.
std::optional<LevelInfo> LevelData::GetCurrentLevelInfoFromGameLevels(int level) {
    if (gameLevels.empty()) Log::Info("Game levels are not loaded yet.");
    const auto found = gameLevels.find(level);
    return found == gameLevels.end() ? std::optional<LevelInfo>() : found->second;
}

bool LevelData::CheckLevelProgress(int level) {
    // Only levels below the player's own count as passed: at level 12, 11 does and 12 does not.
    return level < Player().level;
}

LevelDifficulty LevelData::CurrentDifficulty() {
    return currentLevelInfo ? currentLevelInfo->diff : LevelDifficulty::EASY;
}

int LevelData::GetCoinsFromCurrentDiff() {
    return LevelDifficultyBank::GetCoinsFromDiff(CurrentDifficulty());
}

int LevelData::GetRewardMultiplierFromCurrentDiff() {
    return LevelDifficultyBank::GetRewardMultiplierFromDiff(CurrentDifficulty());
}

int LevelData::GetLeagueScoreFromCurrentDiff() {
    return LevelDifficultyBank::GetLeagueScoreFromDiff(CurrentDifficulty());
}

bool LevelData::HasExtraAmountOfCurrentLevelDifficulty() {
    return GetCoinsFromCurrentDiff() > 0 && GetRewardMultiplierFromCurrentDiff() > 0;
}

void SetLevelAttemptNumberData() {
    LevelAttemptData& attempts = Player().levelAttemptData;
    // The right side is worked out before the record is overwritten. At level 7, a record of level
    // 7 with 2 attempts becomes 3; on reaching level 8 the count starts again at 1.
    attempts = {Player().level, attempts.level == Player().level ? attempts.attemptCount + 1 : 1};
}

}  // namespace Systems
