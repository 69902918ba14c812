/*
 * Asks for confirmation about the player set beforehand through SetPlayerID and SetPlayerName, and
 * waits for the answer before closing. With an empty ID it logs an error and the dialog stays
 * open.
 */
#include "social/teams/team_dialogs.h"

#include "core/panels/base_canvas.h"
#include "engine/base/log.h"
#include "social/teams/teams_ui_manager.h"

namespace Systems {

// Either answer closes the dialog.
Task<> OwnerTeamDialogPanel::OnBtnKickClicked() {
    if (_playerId.empty()) co_return Log::Error("UserID is null please check!");
    auto& question = Instantiate<TeamAreYouSurePanel>(kickoutAreYouSure, BaseCanvas::Instance()->object);
    question.SetTitle(KICK_TITLE);
    question.Setdescription("Are you sure want to kick " + _playerName);
    co_await Ask(question);
    DeActivate();
}

}  // namespace Systems
