#include "social/teams/team_dialogs.h"

#include "core/panels/base_canvas.h"
#include "engine/base/log.h"
#include "social/teams/teams_ui_manager.h"

namespace Systems {

void OwnerTeamDialogPanel::OnBtnKickClicked() {
    if (_playerId.empty()) return Log::Error("UserID is null please check!");
    auto& question = Instantiate<TeamAreYouSurePanel>(kickoutAreYouSure, BaseCanvas::Instance()->object);
    question.SetTitle(KICK_TITLE);
    question.Setdescription("Are you sure want to kick " + _playerName);
    const auto close = Guarded(*this, &OwnerTeamDialogPanel::DeActivate);
    question.NextAction = close;
    question.PrevAction = close;
}

}  // namespace Systems
