// The writes that change a team, in the one form that the rules of the teams database can check
// (docs/backend.md, "Who may write what"): each field that changes at its own path from the database's root,
// never the whole record, which would drop unseen whatever it leaves out; the score and the member count as
// steps that the server adds, so that none is lost however many members change them at once; and the regional
// record stepping with its team in the same write.
#pragma once

#include "core/common/systems.h"
#include "platform/database/reference.h"

namespace Systems {

class TeamChange {
public:
    // The team's record as it was last read.
    TeamChange(std::string teamId, Json stored);

    // A field of the team or of a member's entry: "Team_Owner", "Users/<id>/IsOwner". Null removes it.
    TeamChange& Set(const std::string& field, Json value);
    // Steps the score and the member count, and the regional record's with them.
    TeamChange& Step(int score, int members);
    // Something else that goes with the change, at its path from the root.
    TeamChange& Also(const std::string& path, Json value);

    // Reads whether the team has a regional record to step, then writes all of it or nothing.
    Task<> Write(DatabaseReference root) const { return Commit(*this, std::move(root)); }

    // The team gone, with its regional record and its chat: the leave of its last member.
    static Task<> Remove(DatabaseReference root, const std::string& teamId, const std::string& country);

    // The server refused the write: someone changed the team first, or it is gone.
    static bool IsRefused(const AnyTask& write);

private:
    static Task<> Commit(TeamChange change, DatabaseReference root);

    std::string _teamId;
    Json _stored;
    Json _paths = Json::Object();
    int _scoreStep = 0;
    int _memberStep = 0;
};

}  // namespace Systems
