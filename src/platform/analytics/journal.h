// Where analytics, attribution and crash reports go, and the only place: journal.jsonl in the data folder, a
// line for each, in order. At 1 MB it becomes journal.old.jsonl and starts afresh. Safe on any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"

namespace Platform {

struct JournalEntry {
    std::string service;  // "analytics", "game_analytics", "attribution", "crash" or "social_login".
    std::string name;
    Engine::Json params = Engine::Json::Object();
    bool isSecret = false;  // Its parameters stay out of the file.

    Engine::Json ToJson() const;
};

namespace Journal {

void Record(JournalEntry entry);

// What was recorded since the last call, up to the last 10,000 entries. For tests and the driver.
std::vector<JournalEntry> Take();

}  // namespace Journal
}  // namespace Platform
