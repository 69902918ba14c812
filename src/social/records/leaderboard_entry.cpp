/*
 * Turns one player's board entry into JSON and back, and builds the local player's entry from the
 * current player state. A record read from the database goes through SetValidatedData, which
 * checks its shape and then lets SetData fill the fields. ToDictionary goes the other way and
 * leaves out optional fields that hold nothing.
 */
#include "social/records/leaderboard_entry.h"

#include "core/common/game_constants.h"
#include "core/record/player_data_state.h"
#include "engine/base/log.h"

namespace Systems {

using namespace GameConstants;

LeaderboardEntry::LeaderboardEntry(const UserInfo& user, int level, std::string userID, Json otherData,
                                   int leagueScore)
    : LeaderboardEntryBase(user.playerName, std::move(userID), level),
      Location(user.countryCode),
      LeagueScore(leagueScore),
      OtherData(std::move(otherData)) {}

LeaderboardEntry LeaderboardEntry::Own(int level, int leagueScore) {
    // Without the pass the data stays null, so ToDictionary writes no field for it.
    const Json data =
        Player().seasonalPassIAPActivation ? Json::Object({{GoldenPassActivationPath, true}}) : Json();
    LeaderboardEntry entry(Player().userInfo, level, UserInfo::GetUserID(), data, leagueScore);
    entry.Login = UserInfo::GetProviderUserId();
    return entry;
}

int LeaderboardEntry::OwnLevel() {
    // A player on level 30 is shown with 29, and one on level 1 with 1 instead of 0.
    return std::max(1, Player().level - 1);
}

bool LeaderboardEntry::HasGoldenPass() const {
    // Wrapping the data as a snapshot lets Flag read it through its text, so a stored true and the
    // string "True" both count, and null data gives false.
    return RecordField::Flag({OtherDataPath, OtherData}, GoldenPassActivationPath);
}

std::string LeaderboardEntry::ShortDateString() const {
    return Clock::ToLocal(DateTime().AddSeconds(TimeStamp)).ToString("MM/dd/yyyy HH:mm");
}

std::string LeaderboardEntry::ToString() const {
    return fmt::format("UserID: {0}, Score: {1}, Timestamp: {2}", ID, OrderValue, ShortDateString());
}

bool LeaderboardEntry::operator==(const LeaderboardEntry& other) const {
    // Name, time and league score are left out, so entries that differ in those alone compare
    // equal.
    return ID == other.ID && OrderValue == other.OrderValue && Location == other.Location;
}

bool LeaderboardEntry::SetValidatedData(const Snapshot& record) {
    if (!record.Exists()) {
        Log::Info("Null DataSnapshot record in LeaderboardEntry.CreateLeaderboardEntryFromRecord.");
        return false;
    }
    if (!RecordField::HasAll(record, {UserIDPath, LevelPath, TimestampPath, LocationPath})) {
        Log::Info("Invalid record format in LeaderboardEntry.CreateLeaderboardEntryFromRecord.");
        return false;
    }
    SetData(record);
    return true;
}

void LeaderboardEntry::SetData(const Snapshot& record) {
    DisplayName = RecordField::Text(record, UsernamePath);
    OrderValue = RecordField::Int(record, LevelPath).value_or(0);
    // An unreadable time keeps the value the entry already had, which for a fresh entry is the
    // moment it was constructed.
    TimeStamp = RecordField::Int64(record, TimestampPath).value_or(TimeStamp);
    ID = RecordField::Text(record, UserIDPath);
    Location = RecordField::Text(record, LocationPath);
    OtherData = record.Value()[OtherDataPath];
    LeagueScore = RecordField::Int(record, LeagueScorePath).value_or(0);
}

Json LeaderboardEntry::ToDictionary() const {
    Json record = Json::Object({{UsernamePath, DisplayName},
                                {UserIDPath, ID},
                                {LevelPath, OrderValue},
                                {TimestampPath, TimeStamp},
                                {LocationPath, Location}});
    if (!OtherData.IsNull()) record.Set(OtherDataPath, OtherData);
    // A score of 0 is left out, and SetData reads the missing field back as 0.
    if (LeagueScore > 0) record.Set(LeagueScorePath, LeagueScore);
    if (!Login.empty()) record.Set(LoginPath, Login);
    return record;
}

}  // namespace Systems
