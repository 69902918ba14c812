/*
 * Puts the process-wide state of a run in place, then connects to the backend. PrepareRecord reads
 * the saved record, or starts from a default one, changes it in memory and writes it back whole.
 * Later changes win over earlier ones: first the intro marks, then the members of --record, then
 * the level.
 */
#include "drive/options.h"

#include "core/record/save_manager.h"
#include "core/splash/splash_checks.h"
#include "drive/driver.h"
#include "engine/base/random.h"
#include "engine/content/catalogue.h"
#include "engine/object/screen.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace Drive {
namespace {

// Empty text stands for {}, so an option left out adds no members; text such as [1] is refused.
// Fail must not return, as json is dereferenced after it.
Json ParseObject(const std::string& text, std::string_view option) {
    const auto json = Json::TryParse(text.empty() ? "{}" : text);
    if (!json || !json->IsObject()) Fail("{} takes a JSON object", option);
    return *json;
}

void MarkIntroSeen(PlayerDataState& record) {
    Json fields = ToJson(record);
    for (const auto& [name, value] : Json::Members(fields.AsObject())) {
        if (name.starts_with("show")) fields.Set(name, false);
    }
    ReadJson(fields, record);
    // Set after ReadJson, which could otherwise put back the old values that fields took from the
    // record.
    record.isTutorialCompleted = true;
    record.isFeedbackGiven = true;
    record.isPrizeBarSeasonShowed = true;
    Preferences::SetInt(ConsentChecker::kPolicyKey, 1);
}

void LayOver(PlayerDataState& record, const Json& members) {
    const Json known = ToJson(record);
    // Names are checked before ReadJson, so a misspelt one stops the run with the record
    // unchanged.
    for (const auto& [name, value] : members.AsObject()) {
        if (!known.Contains(name)) Fail("The record has no member {}", name);
    }
    ReadJson(members, record);
}

void PrepareRecord(const Options& options) {
    const bool skipsIntro = options.skipIntro || options.level > 0;
    // Without these options the saved file is neither read nor written here.
    if (!skipsIntro && options.record.empty()) return;

    const EncryptedFile file = SaveManager::SecureFile();
    PlayerDataState record;
    if (file.Exists()) {
        try {
            record = SaveManager::ReadSavedRecord();
        } catch (const std::runtime_error& error) {
            // An unreadable record ends the run instead of being replaced by a default one.
            Fail("Cannot change the saved record: {}", error.what());
        }
    }
    if (skipsIntro) MarkIntroSeen(record);
    LayOver(record, ParseObject(options.record, "--record"));
    // With --level 7 and a level of 3 in --record, 7 is saved.
    if (options.level > 0) record.level = options.level;
    if (const FileResult written = file.Write(ToJson(record).Dump()); !written) Fail("{}", written.error);
}

}  // namespace

void Prepare(const Options& options) {
    Catalogue::All();  // Throws when there is no content.
    if (!options.data.empty()) DataFolder::Open(options.data);
    if (options.clock) Clock::SetUtc(*options.clock);
    if (!options.backend.empty()) Settings::Override("backend.url", options.backend);
    Random = RandomSource(options.seed);
    Screen::Resize(options.size);
    PrepareRecord(options);
    // Only new values are fetched at once; otherwise the configuration is fetched when the game would fetch
    // it.
    Online::Connect(
        {.seed = options.seed,
         .servedConfig = options.config.empty() ? Json() : ParseObject(options.config, "--config"),
         .waitForAnswers = true});
}

}  // namespace Drive
