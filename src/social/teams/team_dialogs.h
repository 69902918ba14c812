// Small popups beside a tapped row: a member's, or a team's on the team board. Removing members is switched
// off, so no screen opens the owner's.
#pragma once

#include "core/panels/base_panel.h"
#include "engine/object/template.h"
#include "social/teams/team_info_panels.h"

namespace Systems {

// What a member's or a team's bubble was closed with.
enum class TeamDialogChoice { Closed, ViewTeam };

// Its content stands where it is told, next to what was tapped.

class TeamDialogPanel : public Question<TeamDialogChoice> {
public:
    Ref<Object> baseContent;

    virtual void SetPosition(Vec3 position) const { baseContent->SetPosition(position); }
    TeamDialogPanel() { isKept = false; }  // Made for one showing.

protected:
    // The content pops out from where it stands, rather than the whole screen that catches taps around it.
    void EnableAnimation() override { PopupAnimation(*baseContent); }
};

class OwnerTeamDialogPanel : public TeamDialogPanel {
public:
    static constexpr char KICK_TITLE[] = "Kick out!";

    Template kickoutAreYouSure;

    void SetPlayerID(std::string id) { _playerId = std::move(id); }
    void SetPlayerName(std::string name) { _playerName = std::move(name); }
    Task<> OnBtnKickClicked();

private:
    std::string _playerId;
    std::string _playerName;
};

class TeamKickoutAreYouSurePanel : public TeamAreYouSurePanel {};

}  // namespace Systems
