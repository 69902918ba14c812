#include "core/record/save_manager.h"

#include "core/common/game_constants.h"
#include "core/panels/generic_flying_text.h"
#include "core/record/data_manager.h"
#include "core/record/save_data_helper.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"
#include "economy/lives/life_manager.h"
#include "engine/async/time.h"
#include "engine/base/log.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/island_quest/island_quest_manager.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "level/records/level_data.h"
#include "meta/maps/meta_data_manager.h"
#include "platform/device/kill_points.h"
#include "platform/device/settings.h"
#include "platform/storage/data_folder.h"
#include "services/analytics/analytics_manager.h"
#include "social/boards/leaderboard_manager.h"
#include "social/records/leaderboard_entry.h"

namespace Systems {
namespace {

constexpr char kFileName[] = "player.save";
constexpr double kLookSeconds = 0.25;
constexpr double kRetrySeconds = 1;

constexpr int kReadAttempts = 3;

PlayerDataState ReadRecord(const EncryptedFile& file) {
    const FileResult read = file.Read();
    if (!read && !read.isDamaged) throw UnreadableSave(read.error);
    if (!read) throw Failure(read.error);
    const Json json = Json::Parse(read.data);
    if (!json.IsObject()) throw Failure("The file holds no record");
    return FromJson<PlayerDataState>(json);
}

// Saving each value over itself clamps it and tells everyone who shows it.
void ReapplyValues() {
    const Json fields = ToJson(Player());
    for (const auto& [name, value] : fields.AsObject()) {
        if (const auto key = DataParser::FindPlayerDataType(name))
            DataManager::SaveToPlayerState(*key, value.AsInt());
    }
}

void RefreshDependants() {
    if (const auto sound = SoundManager::Instance()) {
        sound->DecideMusic();
        sound->DecideEffects();
    }
    VibrationManager::DecideVibration();
    LevelData::SetCurrentLevelInfo();
    LifeManager::SetLifeProperties();
    if (IslandQuestManager::Instance()) IslandQuestManager::UpdateValues();
    if (BalloonRaceManager::Instance()) BalloonRaceManager::UpdateValues();
    if (const auto pass = SeasonalPassManager::Instance()) pass->UpdateValues();
    Player().gameVersion = GameConstants::appVersion();
    MetaDataManager::UpdateMetaProgression(Player().metaProgression);
    if (const auto boards = LeaderboardManager::Instance())
        boards->RefreshRegionalScores(UserInfo::GetCountryCode());
    LeaderboardManager::WriteLeaderBoardEntryForLevel(LeaderboardEntry::OwnLevel());
}

}  // namespace

PlayerDataState& SaveManager::State() {
    static PlayerDataState state;
    return state;
}

EncryptedFile SaveManager::SecureFile() {
    return {DataFolder::File(kFileName), SaveDataHelper::hashingKey()};
}

void SaveManager::Awake() {
    Load();
    Save();
    DataManager::OnDataChanged.Subscribe(*this, [this](PlayerDataType, int) { _isChangeNoted = true; });
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

PlayerDataState SaveManager::ReadSavedRecord() {
    // A save key put into the data folder's settings must not cost a save made under the build's own: it is
    // read with that, and written again under the new key.
    const EncryptedFile file = SecureFile();
    const EncryptedFile builtIn{file.path, Settings::Default(SaveDataHelper::hashingKey.name)};
    const bool isUnderBuiltInKey = builtIn.password != file.password && !file.Read() && builtIn.Read();
    if (isUnderBuiltInKey)
        Log::Warning("The save was made under the build's own key, and is kept under the new one");
    return ReadRecord(isUnderBuiltInKey ? builtIn : file);
}

// A disk may fail a read and answer the next. A save that could not be read was not shown to be damaged: it
// is kept for the next start, and the game plays on with a new player's record that it never writes.
void SaveManager::Load() {
    State() = {};
    try {
        for (int attempt = 1; SecureFile().Exists(); ++attempt) {
            try {
                State() = ReadSavedRecord();
                break;
            } catch (const UnreadableSave& error) {
                Log::Warning("The save cannot be read: {}", error.what());
                if (attempt == kReadAttempts) throw;
            }
        }
    } catch (const UnreadableSave&) {
        _isFileKept = true;
    } catch (const std::runtime_error& error) {
        Log::Info("Something went wrong while reading data: {}. Creating a default one.", error.what());
        State() = {};
        _isFileUnread = true;
    }
    // Reading brought every number into range but this one, whose top depends on another.
    State().life = std::clamp(State().life, 0, LifeManager::MAX_LIFE_COUNT());
    State().gameVersion = GameConstants::appVersion();
    _isLoaded = true;
}

// A value changed through DataManager is on the disk before the frame's picture shows it; any other change is
// noticed within a look. A disk that refused the last write is asked again a second later.
void SaveManager::LateUpdate() {
    const double now = Time::UnscaledNow();
    if (!_isLoaded || now < _retryAt || (!_isChangeNoted && now < _nextLook)) return;
    _isChangeNoted = false;
    _nextLook = now + kLookSeconds;
    if (std::string record = ToJson(State()).Dump(); record != _written) Save(record);
}

bool SaveManager::Save() {
    return Save(ToJson(State()).Dump());
}

bool SaveManager::Save(const std::string& record) {
    KillPoints::Pass("save");
    if (_isFileKept) {
        ReportSaving({.error = "The save is kept as it is"});
        _retryAt = Time::UnscaledNow() + kRetrySeconds;
        return false;
    }
    const EncryptedFile file = SecureFile();
    try {
        FileResult result = _isFileUnread && file.Exists() ? SetFileAside(file.path) : FileResult();
        if (result) {
            _isFileUnread = false;
            result = file.Write(record);
        }
        ReportSaving(result);
        if (result) {
            _written = record;
            Log::Info("Data saved to {}", file.path.string());
            return true;
        }
        AnalyticsManager::LogError("Something went wrong while writing data: " + result.error);
    } catch (const std::exception& error) {
        Log::Error("Something went wrong while writing data: {}", error.what());
    }
    _retryAt = Time::UnscaledNow() + kRetrySeconds;
    return false;
}

// The game plays on with the record in memory, and the next save tries again. The player hears of it once
// until a save succeeds, on the first screen that has a toast.
void SaveManager::ReportSaving(const FileResult& result) {
    if (result) {
        _isFailureToldOf = false;
    } else if (!_isFailureToldOf && GenericFlyingText::Instance()) {
        GenericFlyingText::Show(_isFileKept ? kCannotReadText : kCannotSaveText);
        _isFailureToldOf = true;
    }
}

bool SaveManager::SaveGameState() {
    const auto manager = Instance();
    return manager && manager->_isLoaded && manager->Save();
}

void SaveManager::SetPlayerDataState(const PlayerDataState& newState) {
    State() = newState;
    SaveGameState();
    SwitchNewPlayerDataState();
}

void SaveManager::SwitchDefaultPlayerDataStates() {
    SetPlayerDataState({});
}

void SaveManager::SwitchNewPlayerDataState() {
    ReapplyValues();
    RefreshDependants();
}

}  // namespace Systems
