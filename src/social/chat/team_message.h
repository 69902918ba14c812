// One message of a team's chat: a player's words, a request for lives that team-mates help, or a line that
// says who joined or left.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/common/systems.h"
#include "platform/database/snapshot.h"

namespace Systems {

struct TeamMessage {
    static constexpr char PLAYER_MESSAGE_TYPE[] = "player";
    static constexpr char HELP_MESSAGE_TYPE[] = "help";
    static constexpr char NOTIFICATION_MESSAGE_TYPE[] = "notification";

    std::string ID;  // Its key in the team's list.
    std::string Type;
    std::string TeamID;
    std::string Text;
    int64_t Time = 0;  // The sender's local clock, in ticks since the year 1.

    virtual ~TeamMessage() = default;

    virtual Json ToDictionary() const;
    // False when a field that the kind needs is missing. The id comes from "Message_ID".
    virtual bool FromDictionary(const Json& data);
    // The same for one child of the list, whose key is the id.
    bool FromRecord(const Snapshot& record);

    // The record of the kind its "Message_Type" names, or nothing.
    static std::shared_ptr<TeamMessage> Read(const Snapshot& record);
};

struct PlayerTeamMessageData : TeamMessage {
    std::string SenderID;
    std::string SenderName;

    Json ToDictionary() const override;
    bool FromDictionary(const Json& data) override;
};

// A request for lives. Each help gives the sender one extra life.
struct HelpTeamMessageData : PlayerTeamMessageData {
    int CurrentHelpCount = 0;
    std::vector<std::string> HelpingUsersIDs;

    bool HasHelped(const std::string& userId) const;
    Json ToDictionary() const override;
    bool FromDictionary(const Json& data) override;
};

// A line for a join or a leave, in the name of the player who made it; the rules take it from that player
// alone.
struct NotificationTeamMessageData : TeamMessage {
    std::string SenderID;  // Not read back: the line says who it is.

    Json ToDictionary() const override;
};

using TeamMessages = std::vector<std::shared_ptr<const TeamMessage>>;

// The messages of a chat's node, in its order, leaving out what no kind can read.
TeamMessages ReadTeamMessages(const Snapshot& list);

}  // namespace Systems
