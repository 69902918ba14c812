/*
 * Converts members, whole teams and regional team entries between database records and objects.
 * Each type checks the fields it can't do without in SetValidatedData and then fills itself
 * through SetData, which falls back to defaults or current values for numbers that can't be read.
 * A team holds its members, so reading one parses the nested member records through TeamUtils, and
 * writing one calls ToDictionary on each member. The static Own and CreateTeamOwner build a member
 * from the local player's current state instead of from a record.
 */
#include "social/records/team_info.h"

#include <algorithm>

#include "core/common/game_constants.h"
#include "core/record/player_data_state.h"
#include "engine/base/log.h"
#include "platform/database/reference.h"
#include "social/records/team_utils.h"

namespace Systems {

using namespace GameConstants;

bool TeamsEntry::SetValidatedData(const Snapshot& record) {
    if (!record.Exists()) {
        Log::Info("Null DataSnapshot record in LeaderboardEntry.CreateLeaderboardEntryFromRecord.");
        return false;
    }
    // The level has to parse as an int besides being present. Int reads through text, so a level
    // stored as the string "12" passes and one stored as "abc" is refused.
    if (!RecordField::HasAll(record, {teams_UserID_path, teams_users_playername_path}) ||
        !RecordField::Int(record, teams_users_level_path)) {
        Log::Error("Invalid record format in LeaderboardEntryBase, SetValidatedData. Record Data: {0}",
                   record.RawJson());
        return false;
    }
    SetData(record);
    return true;
}

void TeamsEntry::SetData(const Snapshot& record) {
    ID = RecordField::Text(record, teams_UserID_path);
    DisplayName = RecordField::Text(record, teams_users_playername_path);
    OrderValue = RecordField::Int(record, teams_users_level_path).value_or(0);
    IsOwner = RecordField::Flag(record, teams_isOwner);
    Login = RecordField::Text(record, LoginPath);
    // Login and the previous ID are optional: a missing one reads as empty, and ToDictionary then
    // leaves it out again.
    PreviousID = RecordField::Text(record, teams_users_previous_id);
}

Json TeamsEntry::ToDictionary() const {
    Json entry = Json::Object({{teams_users_level_path, OrderValue},
                               {teams_users_playername_path, DisplayName},
                               {teams_UserID_path, ID},
                               {teams_isOwner, IsOwner}});
    if (!Login.empty()) entry.Set(LoginPath, Login);
    if (!PreviousID.empty()) entry.Set(teams_users_previous_id, PreviousID);
    return entry;
}

TeamsEntry TeamsEntry::Own(bool isOwner) {
    // This is the saved level itself, not the one lower that LeaderboardEntry::OwnLevel gives for
    // the boards.
    TeamsEntry own(UserInfo::GetUserID(), UserInfo::GetPlayerName(), Player().level, isOwner);
    own.Login = UserInfo::GetProviderUserId();
    return own;
}

// The member list starts with the local player as owner, taken from the player state at this
// moment. The owner ID is stored as the caller passes it and is not compared with that member.
TeamInfo::TeamInfo(std::string teamID, std::string teamName, std::string description, int requiredLevel,
                   int teamScore, std::string teamBadge, std::string teamOwnerUID, std::string teamCountry)
    : LeaderboardEntryBase(std::move(teamName), std::move(teamID), teamScore),
      Description(std::move(description)),
      RequiredLevel(requiredLevel),
      TeamBadge(std::move(teamBadge)),
      TeamOwnerUID(std::move(teamOwnerUID)),
      TeamCountry(std::move(teamCountry)),
      Users{CreateTeamOwner()} {}

// Users stays empty here, which is what makes TeamCapacity answer with the number passed in.
TeamInfo::TeamInfo(std::string teamID, std::string teamName, int teamScore, std::string teamBadge,
                   int teamCapacity)
    : LeaderboardEntryBase(std::move(teamName), std::move(teamID), teamScore),
      TeamBadge(std::move(teamBadge)),
      _teamCapacity(teamCapacity) {}

TeamsEntry TeamInfo::CreateTeamOwner() {
    return TeamsEntry::Own(true);
}

const TeamsEntry* TeamInfo::FindUser(const std::string& userID) const {
    const auto found = std::ranges::find(Users, userID, &TeamsEntry::ID);
    // The pointer leads into Users, so it must not be kept across a change to that vector or
    // beyond the life of the team. An unknown ID gives null.
    return found == Users.end() ? nullptr : &*found;
}

bool TeamInfo::SetValidatedData(const Snapshot& record) {
    if (!record.Exists()) {
        Log::Info("TeamInfo datasnapshot record is null.");
        return false;
    }
    // The description is not required, and SetData reads a missing one as empty. The member list
    // is required, so a record without it is refused.
    if (!RecordField::HasAll(record, {teamID_path, teams_team_name_path, teams_required_level_path,
                                      teams_team_score_path, teams_team_owner_path, teams_team_badge_path,
                                      teams_users_path, teams_team_country, teams_team_timeStamp})) {
        Log::Info("Invalid record format in LeaderboardEntry.CreateLeaderboardEntryFromRecord.");
        return false;
    }
    SetData(record);
    return true;
}

void TeamInfo::SetData(const Snapshot& record) {
    // The ID comes from the record's key, although the check above also wants the ID field to be
    // there.
    ID = record.Key();
    DisplayName = RecordField::Text(record, teams_team_name_path);
    Description = RecordField::Text(record, teams_description_path);
    // The required level, score and time keep their current values when the stored text is no int
    // of the right range. On a fresh TeamInfo that means 0, 0 and the time of construction.
    RequiredLevel = RecordField::Int(record, teams_required_level_path).value_or(RequiredLevel);
    OrderValue = RecordField::Int(record, teams_team_score_path).value_or(OrderValue);
    TimeStamp = RecordField::Int64(record, teams_team_timeStamp).value_or(TimeStamp);
    TeamBadge = RecordField::Text(record, teams_team_badge_path);
    TeamCountry = RecordField::Text(record, teams_team_country);
    TeamOwnerUID = RecordField::Text(record, teams_team_owner_path);
    // Members that fail their own check are dropped here without refusing the team.
    Users = TeamUtils::ParseTeamsEntries(record.Child(teams_users_path));
    // Clears a count given earlier, so that from here on TeamCapacity rests on the members just
    // read, and is 0 when none of them was valid.
    _teamCapacity = 0;
}

Json TeamInfo::ToDictionary() const {
    Json users;
    // Each member is stored under its user ID, which gives it a path of its own that a later
    // change can write to.
    for (const TeamsEntry& user : Users) users.Set(user.ID, user.ToDictionary());
    // The member count is written beside the list it is taken from. The update time is a
    // placeholder that the server fills in when it writes.
    return Json::Object({{teamID_path, ID},
                         {teams_team_name_path, DisplayName},
                         {teams_description_path, Description},
                         {teams_required_level_path, RequiredLevel},
                         {teams_team_score_path, OrderValue},
                         {teams_team_badge_path, TeamBadge},
                         {teams_team_owner_path, TeamOwnerUID},
                         {teams_users_path, users},
                         {teams_team_members, static_cast<int64_t>(Users.size())},
                         {teams_team_country, TeamCountry},
                         {teams_team_timeStamp, TimeStamp},
                         {last_update_time, ServerTimestamp()}});
}

TeamLocalLeaderboardEntry::TeamLocalLeaderboardEntry(std::string teamID, std::string teamName,
                                                     std::string teamBadge, int teamScore, int teamCapacity)
    : LeaderboardEntryBase(std::move(teamName), std::move(teamID), teamScore),
      TeamBadge(std::move(teamBadge)),
      TeamCapacity(teamCapacity) {}

bool TeamLocalLeaderboardEntry::SetValidatedData(const Snapshot& record) {
    // The name and a readable member count are enough. A missing score leaves OrderValue as it
    // was, 0 on a fresh entry, and a missing badge reads as empty.
    if (!RecordField::HasAll(record, {teams_team_name_path}) ||
        !RecordField::Int(record, teams_team_capacity)) {
        Log::Info("Invalid record format in the regional team record {}.", record.Key());
        return false;
    }
    SetData(record);
    return true;
}

void TeamLocalLeaderboardEntry::SetData(const Snapshot& record) {
    ID = record.Key();
    DisplayName = RecordField::Text(record, teams_team_name_path);
    OrderValue = RecordField::Int(record, teams_team_score_path).value_or(OrderValue);
    TeamBadge = RecordField::Text(record, teams_team_badge_path);
    TeamCapacity = RecordField::Int(record, teams_team_capacity).value_or(0);
}

Json TeamLocalLeaderboardEntry::ToDictionary() const {
    return Json::Object({{teamID_path, ID},
                         {teams_team_name_path, DisplayName},
                         {teams_team_badge_path, TeamBadge},
                         {teams_team_score_path, OrderValue},
                         {teams_team_capacity, TeamCapacity}});
}

}  // namespace Systems
