// Keeps the live player record and its encrypted file: loads it on waking, writes it on request and whenever
// the app pauses, and adopts other records.
#pragma once

#include "core/common/singleton.h"
#include "core/record/player_data_state.h"
#include "platform/storage/encrypted_file.h"

namespace Systems {

class SaveManager : public MonoSingleton<SaveManager> {
public:
    // Always the same object, so a reference to it outlasts an adoption. Player() is the short name.
    static PlayerDataState& State();
    static EncryptedFile SecureFile();

    // Does nothing until the record has been loaded.
    static void SaveGameState();

    static void SetPlayerDataState(const PlayerDataState& newState);
    static void SwitchDefaultPlayerDataStates();

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void Load();
    void Save();
    static void SwitchNewPlayerDataState();

    bool _isLoaded = false;
    bool _isFileUnread = false;  // It may still hold someone's progress, so it must never be written over.
};

}  // namespace Systems
