// Who belongs to which team: creating one, joining one and leaving one. A join or a leave reads the team and
// writes what changes, with its regional record, in one write (team_changes.h); a refused write is tried
// again on a fresh read. The player record notes each change before it goes to the database and keeps its
// outcome before the player is shown it, so that a change cut short by the end of the process is finished or
// undone at the next start (FinishTeamChangeCommand).
#pragma once

#include <memory>

#include "core/commands/command.h"
#include "core/common/singleton.h"
#include "platform/database/reference.h"
#include "social/records/team_utils.h"

namespace Systems {

// A link of a chain of handlers: `first.SetNext(second).SetNext(third)`.
class BaseHandler {
public:
    virtual ~BaseHandler() = default;
    BaseHandler& SetNext(std::shared_ptr<BaseHandler> next) {
        nextHandler = std::move(next);
        return *nextHandler;
    }
    virtual Task<TeamsState> Handle() = 0;

protected:
    std::shared_ptr<BaseHandler> nextHandler;
};

// One write of the team and its regional record, the creator as owner. True once it is stored.
class CreateNewTeamCommand : public ICommandWithResult {
public:
    CreateNewTeamCommand(std::string teamName, int requiredLevel, std::string description,
                         std::string teamBadge);
    Task<bool> Execute() override;

    const TeamInfo& Team() const { return teamInfo; }

private:
    TeamInfo teamInfo;
    TeamLocalLeaderboardEntry localLeaderboardEntry;
};

// A creation as the player sees it: the team and its price are in the record at once.
class CreateTeamHandler : public Singleton<CreateTeamHandler> {
public:
    Task<bool> Handle(std::string teamName, int requiredLevel, std::string description,
                      std::string teamBadge);
};

// Adds the player to a team whose required level is below theirs and that has room, with a line in its chat.
// NONE when it is gone.
class JoinTeamCommand : public ICommandWithState {
public:
    // The player, now.
    explicit JoinTeamCommand(std::string teamId);
    // Someone else, on another device's teams database.
    JoinTeamCommand(std::string teamId, DatabaseReference root, TeamsEntry member);
    Task<TeamsState> Execute() override;

private:
    std::string teamIdToJoin;
    DatabaseReference _root;
    TeamsEntry _member;
};

// Removes the player from a team, hands ownership to the highest member, and deletes a team left empty.
// Announced, the leave writes its line in the team's chat with it. SUCCESS also when the player was no
// member; NONE when the team is gone.
class LeaveTeamCommand : public ICommandWithState {
public:
    explicit LeaveTeamCommand(std::string teamId, bool announce = false)
        : teamIdToLeave(std::move(teamId)), _announce(announce) {}
    Task<TeamsState> Execute() override;

    bool DeletedTheTeam() const { return _deleted; }

private:
    std::string teamIdToLeave;
    bool _announce;
    bool _deleted = false;
};

// A join as the player sees it: into the new team, then quietly out of the previous one.
class JoinTeamHandler : public ICommandWithState {
public:
    explicit JoinTeamHandler(std::string teamId) : teamIdToJoin(std::move(teamId)) {}
    Task<TeamsState> Execute() override;

private:
    std::string teamIdToJoin;
};

// A leave as the player sees it: a line in the chat, the open life request removed, no team.
class LeaveTeamHandler : public ICommandWithState {
public:
    explicit LeaveTeamHandler(std::string teamId) : teamIdToLeave(std::move(teamId)) {}
    Task<TeamsState> Execute() override;

private:
    std::string teamIdToLeave;
};

// Finishes or undoes the change of team that the record notes, as the teams database has it: a team made or
// joined is the player's when it lists the player, a join also leaves the team before, and a leave is made
// again while the team still lists the player. A team that came with a record taken over from another device
// has this device's player in place of the entry written there under the same login, or else joined beside
// it, and is the player's no more when that is refused. The regional records of the teams that the player is
// then in, or that are gone, follow their teams. SUCCESS once the record no longer notes a change;
// NETWORKFAILED keeps it for another try.
class FinishTeamChangeCommand : public ICommandWithState {
public:
    Task<TeamsState> Execute() override;

private:
    Task<bool> SetRegionalRecord(std::string teamId);
};

}  // namespace Systems
