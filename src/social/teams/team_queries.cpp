/*
 * Searches teams by the start of their name and follows the record of one team. A search sends one
 * range read per spelling of the keyword's first letters, then filters and sorts the joined
 * results. The single-team command reads once, starts to listen if the record exists, and passes
 * the first record and the later ones through Deliver, so that they get the same check.
 */
#include "social/teams/team_queries.h"

#include <algorithm>
#include <locale>
#include <set>

#include "core/commands/db_utils.h"
#include "core/common/game_constants.h"
#include "engine/base/log.h"
#include "social/teams/teams_manager.h"

namespace Systems {
namespace {

// The database compares exactly, so it is asked for every spelling of this many first letters.
constexpr size_t kLettersAsked = 3;
// Sorts after ordinary letters, so the range from "ab" to "ab" plus this character takes in the
// names that begin with "ab".
constexpr char kAfterAllLetters[] = "\uF8FF";

const std::ctype<wchar_t>& Letters() {
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(unicode);
}

std::u32string LowerCase(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) letter = Letters().tolower(letter);
    return letters;
}

std::set<std::u32string> Spellings(const std::u32string& lowerCase) {
    std::set<std::u32string> spellings{lowerCase};
    // Each pass adds the upper case of one position to the spellings so far: "ab" gives ab and Ab,
    // then also aB and AB. A character without case adds nothing, as the set drops duplicates.
    // Looping over a copy keeps new entries out of the current pass.
    for (size_t i = 0; i < lowerCase.size(); ++i) {
        for (std::u32string spelling : std::set(spellings)) {
            spelling[i] = Letters().toupper(spelling[i]);
            spellings.insert(spelling);
        }
    }
    return spellings;
}

Task<Snapshot> ReadNamesFrom(const std::string& prefix) {
    const Query range = TeamsManager::teamsRef.OrderByChild(GameConstants::teams_team_name_path)
                            .StartAt(prefix)
                            .EndAt(prefix + kAfterAllLetters);
    // An empty prefix spans the names of all teams, so that read alone is capped, to the last
    // names in order.
    return (prefix.empty() ? range.LimitToLast(TeamsConstants::MAX_TEAM_LEADERBOARD_LIMIT) : range).Get();
}

}  // namespace

SearchTeamCommand::SearchTeamCommand(std::string_view keyword) : _keyword(LowerCase(keyword)) {}

Task<std::optional<std::vector<TeamInfo>>> SearchTeamCommand::Execute() {
    std::vector<Task<Snapshot>> reads;
    for (const auto& prefix : Spellings(_keyword.substr(0, kLettersAsked)))
        reads.push_back(ReadNamesFrom(EncodeUtf8(prefix)));

    std::vector<TeamInfo> teams;
    for (const Task<Snapshot>& read : reads) {
        co_await read.Settled();
        if (read.IsFaulted()) Log::Error("SearchTeams encountered an error: {}", read.ErrorText());
        if (!read.Succeeded()) co_return std::nullopt;
        for (const TeamInfo& team : TeamUtils::ParseTeamDataList(read.Result())) {
            // The read matched three letters at most; this checks the whole keyword.
            if (LowerCase(team.DisplayName).starts_with(_keyword)) teams.push_back(team);
        }
    }
    std::ranges::stable_sort(teams, std::greater(), &TeamInfo::DisplayName);
    co_return teams;
}

void TeamInfoCommand::Execute() {
    _read.Stop();
    _read = ReadOnce();
}

Task<> TeamInfoCommand::ReadOnce() {
    const Task<Snapshot> read = co_await TeamsManager::teamsRef.Child(teamID).Get().Settled();
    if (!DBUtils::LogTaskCompletion(read, "GetTeamInfo")) {
        // Copied first, because the callback may destroy this command and the member with it.
        if (const auto callback = onReadFailed) callback();
        co_return;
    }
    // The listener starts first, since the callback may deactivate or destroy this command.
    if (read.Result().Exists()) {
        ActivateValueListener();
    } else {
        Log::Warning("Team {} does not exist.", teamID);
    }
    Deliver(read.Result());
}

void TeamInfoCommand::Deliver(const Snapshot& record) {
    TeamInfo team;
    const bool isValid = record.Exists() && team.SetValidatedData(record);
    if (const auto callback = teamInfoCallback) callback(isValid ? std::optional(team) : std::nullopt);
}

void TeamInfoCommand::ActivateValueListener() {
    // A second call while listening does nothing; only DeactivateValueListener clears the flag.
    if (std::exchange(isListenerActive, true)) return;
    _listener = TeamsManager::teamsRef.Child(teamID).Listen(
        *this, [this](const Snapshot& record) { HandleTeamValueChanged(record); },
        [](const DatabaseError& error) {
            Log::Error("Team info value listener encountered an error: {}", error.what());
        });
}

void TeamInfoCommand::DeactivateValueListener() {
    // A read still under way could otherwise start the listener again.
    _read.Stop();
    _listener.Cancel();
    isListenerActive = false;
}

void TeamInfoCommand::HandleTeamValueChanged(const Snapshot& record) {
    if (!record.Exists()) Log::Warning("Team {}  does not exist.", teamID);
    Deliver(record);
}

}  // namespace Systems
