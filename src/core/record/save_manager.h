// Keeps the live player record and its encrypted file: loads it on waking, writes it on request, whenever the
// app pauses and soon after any change, and adopts other records.
#pragma once

#include "core/common/singleton.h"
#include "core/record/player_data_state.h"
#include "platform/storage/encrypted_file.h"

namespace Systems {

// The disk did not give the save back; that says nothing of what it holds.
struct UnreadableSave : Failure {
    using Failure::Failure;
};

class SaveManager : public MonoSingleton<SaveManager> {
public:
    static constexpr char kCannotSaveText[] =
        "Your progress can't be saved right now. Free some space on the device.";
    static constexpr char kCannotReadText[] =
        "Your progress can't be loaded right now. Restart the game to try again.";

    // Always the same object, so a reference to it outlasts an adoption. Player() is the short name.
    static PlayerDataState& State();
    static EncryptedFile SecureFile();
    // The record in the file, as a start reads it. Throws UnreadableSave, or another std::runtime_error for a
    // file that is damaged.
    static PlayerDataState ReadSavedRecord();

    // Does nothing until the record has been loaded. True when the record is on the disk.
    static bool SaveGameState();

    static void SetPlayerDataState(const PlayerDataState& newState);
    static void SwitchDefaultPlayerDataStates();

private:
    void Awake() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    void Load();
    bool Save();
    bool Save(const std::string& record);
    static void SwitchNewPlayerDataState();
    void ReportSaving(const FileResult& result);

    bool _isLoaded = false;
    bool _isFileUnread = false;  // It may still hold someone's progress, so it must never be written over.
    bool _isFileKept = false;    // It could not be read, and is left as it is for the next start.
    bool _isFailureToldOf = false;
    std::string _written;  // The record as the file holds it.
    bool _isChangeNoted = false;
    double _nextLook = 0;  // Unscaled times.
    double _retryAt = 0;
};

}  // namespace Systems
