/*
 * Lets the player change name and badge, checking the name here and then sending it as a command.
 * BtnGetUpdateUsernamePanel opens the panel after looking at the changes left and the connection.
 * A badge picked from the list shows at once, but goes into the record only when the rename
 * succeeds.
 */
#include "meta/rename/update_username_panel.h"

#include "core/connection/connection_state_manager.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "engine/base/strings.h"
#include "meta/settings/account_popups.h"
#include "services/account/player_updates.h"

namespace Systems {
namespace {

constexpr size_t kShortestName = 3;
// Lengths are in characters, and the limits themselves are allowed: 20 pass, 21 don't. The message
// texts spell out 3 and 20, so change them together.
constexpr size_t kLongestName = 20;
constexpr int kFocusDelayMs = 500;

void Toast(const char* text) {
    GenericFlyingText::Instance()->Animate(text);
}

int NamesTaken() {
    return Player().userInfo.playerNameChangeCount;
}

}  // namespace

void BtnGetUpdateUsernamePanel::Open() const {
    if (NamesTaken() >= UpdateUsernamePanel::kMostNames) return Toast(ALREADY_CHANGED);
    if (!SettingsPopupsManager::Instance()->RequireConnection()) return;
    UIManager::Instance()->InstantiatePopup(UpdateUsernamePanel::Source());
}

void UpdateUsernamePanel::Awake() {
    if (!ConnectionStateManager::IsOnline()) return DeActivate();
    // An earlier panel is closed before this one takes its place in _instance.
    if (_instance) _instance->DeActivate();
    if (NamesTaken() >= kMostNames) DeActivate();
    // With kMostNames at 2, the warning shows at a count of 1; at 0 the layout's text stays.
    if (NamesTaken() == kMostNames - 1) UpdateWarningText(WARNING_TEXT);
    BasePanel::Awake();
    _instance = this;
    Player().showUpdateUsernameTutorial = false;
    currentBadgeView->SetIndex(Player().userInfo.badgeID);
}

void UpdateUsernamePanel::OnEnable() {
    BasePanel::OnEnable();
    FocusInput();
}

Routine UpdateUsernamePanel::FocusInput() {
    co_await Delay(kFocusDelayMs);
    // A name may have been sent during the delay, and the input shouldn't take the focus while
    // that is waited for.
    if (!objLoading->IsActiveSelf()) iFUsername->Focus();
}

void UpdateUsernamePanel::DeActivate() {
    BasePanel::DeActivate();
    UIManager::ExitObject(*UIManager::Instance()->popupPanel);
}

Task<> UpdateUsernamePanel::OnBtnGetChooseBadgePanelClicked() {
    auto& list = Instantiate<ChooseBadgePanel>(chooseBadgePanel, *object.Parent());
    list.BadgeSelected.Subscribe(*currentBadgeView, &BadgeView::SetIndex);
    // Asked where it stands: the overlay is this panel's, which comes back in front of it.
    const Asking<ChooseBadgePanel> chosen(list);
    object.SetActive(false);
    // Chosen and Back bring this panel back; Closed leaves it hidden.
    if (co_await chosen != BadgeList::Closed) object.SetActive(true);
}

bool UpdateUsernamePanel::CheckInputIsValid(const std::string& input) {
    const size_t length = CharacterCount(input);
    // The first match wins, so an empty name gets its own message and not the one for short names.
    const char* complaint = length == 0                          ? PLAYER_NAME_CANNOT_BE_EMPTY
                            : length < kShortestName             ? PLAYER_NAME_AT_LEAST_3_CHAR
                            : length > kLongestName              ? PLAYER_NAME_AT_MOST_20_CHAR
                            : input == UserInfo::GetPlayerName() ? PLAYER_NAME_SAME_WITH_CURRENT
                                                                 : nullptr;
    if (complaint) Toast(complaint);
    return !complaint;
}

Task<> UpdateUsernamePanel::OnBtnContinueClicked() {
    const std::string name = iFUsername->GetText();
    if (!CheckInputIsValid(name)) co_return;
    // Switched off before the wait, so a second tap can't send the name twice.
    btnContinue->SetInteractable(false);
    objLoading->SetActive(true);
    // Settled hands a failure back as a finished task, so the panel closes either way. Result is
    // read only after a success.
    const Task<bool> rename = co_await Run(PlayerNameUpdateCommand(name)).Settled();
    const bool isRenamed = rename.Succeeded() && rename.Result();
    // Read before DeActivate, because the panel is made for one showing.
    if (isRenamed) Player().userInfo.badgeID = currentBadgeView->Index();
    DeActivate();
    Toast(isRenamed ? PLAYER_NAME_UPDATED : PLAYER_NAME_UPDATE_FAILED);
}

void ChooseBadgePanel::OnBadgeViewSelected(int index) {
    // The badge goes out before the answer, which ends the list's showing.
    BadgeSelected(index);
    Answer(BadgeList::Chosen);
}

void ChooseBadgePanel::OnBtnCloseClicked() {
    Answer(BadgeList::Back);
}

}  // namespace Systems
