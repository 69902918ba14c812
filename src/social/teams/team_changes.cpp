/*
 * Collects the changes to one team as a map from database path to value and sends them in a single
 * update. Set and Also add paths at once, while Step just adds up the score and member steps.
 * Commit turns those sums into paths at the end, because the regional record has to be read first
 * to know whether it steps too.
 */
#include "social/teams/team_changes.h"

#include "core/common/game_constants.h"

namespace Systems {
namespace {

using namespace GameConstants;

// Puts a slash before each key, so "a", "b" and "c" give "/a/b/c".
std::string PathOf(std::initializer_list<std::string_view> keys) {
    std::string path;
    for (const std::string_view key : keys) path += fmt::format("/{}", key);
    return path;
}

}  // namespace

TeamChange::TeamChange(std::string teamId, Json stored)
    : _teamId(std::move(teamId)), _stored(std::move(stored)) {}

TeamChange& TeamChange::Set(const std::string& field, Json value) {
    return Also(PathOf({teams_path, _teamId, field}), std::move(value));
}

TeamChange& TeamChange::Step(int score, int members) {
    // Steps add up over several calls, and a sum of 0 writes nothing for that number.
    _scoreStep += score;
    _memberStep += members;
    return *this;
}

TeamChange& TeamChange::Also(const std::string& path, Json value) {
    _paths.Set(path, std::move(value));
    return *this;
}

// The change is taken by value, so the coroutine owns its paths and stored record even if the
// builder is gone before the awaits finish.
Task<> TeamChange::Commit(TeamChange change, DatabaseReference root) {
    Json& paths = change._paths;
    const int score = change._scoreStep, count = change._memberStep;
    const std::string& id = change._teamId;
    // A team made before the count gets it with its first join or leave.
    const bool isCounted = change._stored.Contains(teams_team_members);
    // With a stored count, a join sends an increment of 1. Without one, three stored members and a
    // step of 1 give the plain number 4, so the stored record must be from before the change.
    const Json members = isCounted
                             ? ServerIncrement(count)
                             : Json(static_cast<int64_t>(change._stored[teams_users_path].Size()) + count);
    if (score != 0) paths.Set(PathOf({teams_path, id, teams_team_score_path}), ServerIncrement(score));
    if (count != 0) paths.Set(PathOf({teams_path, id, teams_team_members}), members);

    const Json& country = change._stored[teams_team_country];
    if ((score != 0 || count != 0) && country.IsString() && !country.AsString().empty()) {
        const DatabaseReference regional =
            root.Child(team_local_leaderboard_path).Child(country.AsString()).Child(id);
        // The rules make no regional record from steps alone.
        const Task<Snapshot> read = co_await regional.Get().Settled();
        // A failed read is treated like a missing regional record: the team's own change still
        // goes out.
        if (read.Succeeded() && read.Result().Exists()) {
            const auto field = [&](const char* name) {
                return PathOf({team_local_leaderboard_path, country.AsString(), id, name});
            };
            if (score != 0) paths.Set(field(teams_team_score_path), ServerIncrement(score));
            if (count != 0) paths.Set(field(teams_team_capacity), members);
        }
    }
    co_await root.Update(paths);
}

Task<> TeamChange::Remove(DatabaseReference root, const std::string& teamId, const std::string& country) {
    // Null deletes what stands at its path, so team, chat and regional record go in one update.
    Json paths = Json::Object(
        {{PathOf({teams_path, teamId}), Json()}, {PathOf({teams_messages_path, teamId}), Json()}});
    if (!country.empty()) paths.Set(PathOf({team_local_leaderboard_path, country, teamId}), Json());
    return root.Update(paths);
}

bool TeamChange::IsRefused(const AnyTask& write) {
    const auto error = ErrorAs<DatabaseError>(write.Error());
    // Other database errors and errors of other types give false, as does a write without an
    // error.
    return error && error->code == DatabaseError::PermissionDenied;
}

}  // namespace Systems
