#include "backend/database/rules.h"

namespace Backend {
namespace {

constexpr std::string_view kCopyKeyPrefix = "facebookcom_";
constexpr const char* kType = "Message_Type";
constexpr const char* kSender = "Message_SenderID";
constexpr const char* kHelpCount = "Message_CurrentHelpCount";
constexpr const char* kHelpers = "Message_HelpingUsersIDs";

// The life request after one help by the user; null when the user cannot give one.
Value HelpedBy(const std::string& user, Value request) {
    const Value& helpers = Member(request, kHelpers);
    const Value& count = Member(request, kHelpCount);
    if (Member(request, kType) != "help" || !count.is_number_integer() || count >= INT32_MAX) return nullptr;
    if (!helpers.is_null() && !helpers.is_object()) return nullptr;
    if (std::find(helpers.begin(), helpers.end(), user) != helpers.end()) return nullptr;
    const std::string nextIndex = std::to_string(helpers.size());
    request[kHelpCount] = count.get<int64_t>() + 1;
    request[kHelpers][nextIndex] = user;
    return request;
}

}  // namespace

bool Rules::MayRead(const std::string& user, const Path& path) const {
    if (path[0] != "players") return true;
    return path.size() >= 3 && path[1] == "PlayerDataState" && path[2].starts_with(kCopyKeyPrefix) &&
           _accounts.Holds(user, path[2].substr(kCopyKeyPrefix.size()));
}

bool Rules::TryWrite(const std::string& user, const Trees& writes) const {
    // The token of a deleted account is good for cleaning up after it, and for nothing else.
    const bool isDeleted = !_accounts.Find(user);
    for (const auto& [path, tree] : writes) {
        if (path[0] == "levels" || !MayRead(user, path) || (isDeleted && !tree.is_null())) return false;
    }

    struct Guard {
        Path records;
        bool (Rules::*allows)(const Change&) const;
        Trees before;
    } guards[] = {
        {{"default", "leaderboard", "*"}, &Rules::MayChangeBoardEntry},
        {{"default", "local_leaderboard", "*", "*"}, &Rules::MayChangeBoardEntry},
        {{"default", "league_events_leaderboard", "*"}, &Rules::MayChangeBoardEntry},
        {{"teams", "teams_messages", "*", "*"}, &Rules::MayChangeMessage},
    };
    for (Guard& guard : guards) guard.before = _store.Records(guard.records, writes);
    _store.Write(writes);
    for (Guard& guard : guards) {
        Trees afterwards = _store.Records(guard.records, writes);
        for (const auto& [path, record] : guard.before) afterwards.try_emplace(path);
        for (const auto& [path, after] : afterwards) {
            const Value& before = guard.before[path];
            if (before != after && !(this->*guard.allows)({user, path, before, after})) return false;
        }
    }
    return true;
}

// A player who takes over another account's progress removes the entry that account leaves behind.
bool Rules::MayChangeBoardEntry(const Change& change) const {
    const std::string& owner = change.path.back();
    return owner == change.user || (change.after.is_null() && _accounts.Succeeds(change.user, owner));
}

// Three writes follow a leave, and so come from someone who is no longer a member: the notification, the
// removal of the own life request, and the removal of the chat of a team that has emptied.
bool Rules::MayChangeMessage(const Change& change) const {
    const auto& [user, path, before, after] = change;
    const Path team = {"teams", "teams", path[2]};
    const bool wasOwn = Member(before, kSender) == user;
    if (after.is_null()) return wasOwn || !_store.Exists(team);
    if (before.is_null() && Member(after, kType) == "notification") return !after.contains(kSender);

    if (!_store.Exists(Child(Child(team, "Users"), user))) return false;
    if (after == HelpedBy(user, before)) return true;
    return (before.is_null() || wasOwn) && Member(after, kSender) == user &&
           Member(after, kHelpers) == Member(before, kHelpers) &&
           (before.is_null() || Member(after, kHelpCount) == Member(before, kHelpCount));
}

}  // namespace Backend
