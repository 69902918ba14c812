/*
 * Turns chat records into message objects and back. Reading starts in ReadTeamMessages, where Read
 * picks the kind by the type field and FromRecord calls the virtual FromDictionary, so each kind
 * checks its own fields and then hands over to its parent. Writing runs the other way:
 * ToDictionary takes the parent's record first and adds to it. A record that fails a check is left
 * out of the list, and the rest are still read.
 */
#include "social/chat/team_message.h"

#include <algorithm>

#include "core/common/game_constants.h"
#include "engine/base/strings.h"

namespace Systems {
namespace {

using namespace GameConstants;

// Only null counts as missing, so an empty text or a zero passes.
bool HasAll(const Json& data, std::initializer_list<const char*> fields) {
    return std::ranges::none_of(fields, [&](const char* field) { return data[field].IsNull(); });
}

// Gives text for a value of whatever type: the number 42 becomes "42" and null becomes an empty
// string.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.IsNull() ? "" : value.Dump();
}

// Takes a number stored as an integer or as text, so 120 and "120" read the same.
std::optional<int64_t> NumberOf(const Json& value) {
    return value.IsInteger() ? std::optional(value.AsInt64()) : ParseInteger(TextOf(value));
}

}  // namespace

Json TeamMessage::ToDictionary() const {
    Json record = Json::Object();
    // A message that has no id yet is written without the field, not with an empty one.
    if (!ID.empty()) record.Set(teams_messages_ID_path, ID);
    record.Set(teams_messages_type_path, Type);
    record.Set(teams_messages_teamID_path, TeamID);
    record.Set(teams_messages_text_path, Text);
    record.Set(teams_messages_timeStamp_path, Time);
    return record;
}

// Both checks come before the first assignment, so a failure here leaves the base fields as they
// were.
bool TeamMessage::FromDictionary(const Json& data) {
    if (!HasAll(data, {teams_messages_type_path, teams_messages_teamID_path, teams_messages_text_path,
                       teams_messages_timeStamp_path}))
        return false;
    const auto time = NumberOf(data[teams_messages_timeStamp_path]);
    if (!time) return false;
    // The id is not among the required fields; without it ID is empty until FromRecord fills it
    // in.
    ID = TextOf(data[teams_messages_ID_path]);
    Type = TextOf(data[teams_messages_type_path]);
    TeamID = TextOf(data[teams_messages_teamID_path]);
    Text = TextOf(data[teams_messages_text_path]);
    Time = *time;
    return true;
}

bool TeamMessage::FromRecord(const Snapshot& record) {
    if (!record.Exists() || !FromDictionary(record.Value())) return false;
    // Has to follow FromDictionary, which sets ID from the record's own field; the key in the list
    // wins over that.
    ID = record.Key();
    return true;
}

// An absent or unknown type matches none of the three, so message stays null and the result is
// nullptr.
std::shared_ptr<TeamMessage> TeamMessage::Read(const Snapshot& record) {
    const Json& type = record.Value()[teams_messages_type_path];
    std::shared_ptr<TeamMessage> message;
    if (type == PLAYER_MESSAGE_TYPE) message = std::make_shared<PlayerTeamMessageData>();
    if (type == HELP_MESSAGE_TYPE) message = std::make_shared<HelpTeamMessageData>();
    if (type == NOTIFICATION_MESSAGE_TYPE) message = std::make_shared<NotificationTeamMessageData>();
    return message && message->FromRecord(record) ? message : nullptr;
}

TeamMessages ReadTeamMessages(const Snapshot& list) {
    TeamMessages messages;
    for (const Snapshot& child : list.Children()) {
        if (auto message = TeamMessage::Read(child)) messages.push_back(std::move(message));
    }
    return messages;
}

Json PlayerTeamMessageData::ToDictionary() const {
    Json record = TeamMessage::ToDictionary();
    record.Set(teams_messages_senderID_path, SenderID);
    record.Set(teams_messages_senderName_path, SenderName);
    return record;
}

// Sets its own fields before the base has checked the rest, so after false the object may be half
// filled and should be dropped, as Read does.
bool PlayerTeamMessageData::FromDictionary(const Json& data) {
    if (!HasAll(data, {teams_messages_senderID_path, teams_messages_senderName_path})) return false;
    SenderID = TextOf(data[teams_messages_senderID_path]);
    SenderName = TextOf(data[teams_messages_senderName_path]);
    return TeamMessage::FromDictionary(data);
}

bool HelpTeamMessageData::HasHelped(const std::string& userId) const {
    return std::ranges::find(HelpingUsersIDs, userId) != HelpingUsersIDs.end();
}

Json HelpTeamMessageData::ToDictionary() const {
    Json record = PlayerTeamMessageData::ToDictionary();
    record.Set(teams_messages_currentHelpCount_path, CurrentHelpCount);
    Json helpers = Json::Object();
    // Each id is both key and value, so a helper listed twice is written once: a, b, a gives {a:
    // a, b: b}.
    for (const std::string& helper : HelpingUsersIDs) helpers.Set(helper, helper);
    record.Set(teams_messages_helpingUsersIDs_path, helpers);
    return record;
}

bool HelpTeamMessageData::FromDictionary(const Json& data) {
    const auto count = NumberOf(data[teams_messages_currentHelpCount_path]);
    // The count must fit an int: "3" is taken, while 3000000000 is refused and the whole message
    // with it.
    if (!count || !std::in_range<int>(*count)) return false;
    CurrentHelpCount = static_cast<int>(*count);
    HelpingUsersIDs.clear();
    // The helpers are optional. Firebase does not store an empty object, so a request that nobody
    // has helped comes back without them, and the list stays empty.
    const Json& helpers = data[teams_messages_helpingUsersIDs_path];
    if (helpers.IsArray()) {
        for (const Json& helper : helpers.AsArray()) HelpingUsersIDs.push_back(TextOf(helper));
    } else if (helpers.IsObject()) {  // A list with gaps comes back as a map.
        for (const auto& [key, helper] : helpers.AsObject()) HelpingUsersIDs.push_back(TextOf(helper));
    }
    return PlayerTeamMessageData::FromDictionary(data);
}

Json NotificationTeamMessageData::ToDictionary() const {
    Json record = TeamMessage::ToDictionary();
    // FromDictionary is not overridden for this kind, so a line without a sender can still be
    // read.
    if (!SenderID.empty()) record.Set(teams_messages_senderID_path, SenderID);
    return record;
}

}  // namespace Systems
