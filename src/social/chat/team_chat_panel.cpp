/*
 * Runs the team chat: shows the messages as bubbles, sends text and requests for lives, and lets
 * the player help team-mates. Two readers deliver the messages and the team's data, and each
 * delivery of messages goes over the whole list, updating bubbles already in _bubbles and adding
 * new ones. The readers stop when the panel is disabled or the team page is open. Update works
 * from the saved time of the last request, which decides the state of the request button and its
 * countdown.
 */
#include "social/chat/team_chat_panel.h"

#include "core/common/time_utility.h"
#include "core/panels/base_canvas.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/ui_manager.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"
#include "economy/rewards/booster_animation_view.h"
#include "engine/tween/tweens.h"
#include "social/teams/team_info_panels.h"
#include "social/teams/teams_ui_manager.h"

namespace Systems {
namespace {

constexpr float kHeartPunch = 0.2f;
constexpr int kHeartVibrato = 4;

TimeSpan Cooldown() {
    return TimeSpan::FromHours(TeamChatPanel::kRequestCooldownHours);
}

}  // namespace

void BaseTeamMessage::SetMessageText(const std::string& text) const {
    messageText->SetText(text);
}

void PlayerTeamMessage::SetPlayerNameText(const std::string& name) const {
    playerNameText->SetText(name);
}

void PlayerTeamMessage::SetTimeText(DateTime sent) {
    _sent = sent;
    RefreshTimeText();
}

void PlayerTeamMessage::RefreshTimeText() const {
    // A sender whose clock runs ahead wrote it just now, not in the future.
    timeText->SetText(TimeUtility::AsTimeAgo(std::min(_sent, Clock::Now())));
}

void HelpTeamMessage::SetHelpingStatus(bool canHelp, int currentHelp, int maxHelp) {
    if (currentHelp >= maxHelp) object.SetActive(false);
    if (helpButton) {
        helpButton->SetInteractable(canHelp);
        if (auto* look = dynamic_cast<Kit::PushButton*>(&*helpButton))
            look->SetPalette(canHelp ? Kit::kGreen : Kit::kGrey);
    }
    progressText->SetText("{0}/{1}", currentHelp, maxHelp);
    // Cast before dividing, since 1 of 4 in whole numbers would fill 0 instead of 0.25.
    progressFill->fillAmount = static_cast<float>(currentHelp) / static_cast<float>(maxHelp);
}

void HelpTeamMessage::OnBtnHelpClicked() {
    UIManager::ClickFeedback();
    // Off at once, so that a second tap cannot send the help twice. A failure switches it back on;
    // after success, a delivery that lists the player among the helpers keeps it off.
    helpButton->SetInteractable(false);
    const auto helped = [self = Ref(this)] {
        // The coins are the helper's, whether or not the bubble is still there to show them.
        DataManager::SaveToPlayerState(PlayerDataType::coin, Player().coin + TeamsConstants::HELP_REWARD);
        if (self) self->ShowReward();
    };
    const auto failed = [](HelpTeamMessage& bubble, TeamsState state) {
        GenericFlyingText::Show(TeamsManager::FailureText(state));
        bubble.helpButton->SetInteractable(true);
    };
    TeamsUIManager::Instance()->HelpTeamMate(MessageID, helped, Guarded(*this, failed));
}

void HelpTeamMessage::ShowReward() {
    auto& flyIn = Instantiate<BoosterAnimationView>(AnimationViewTemplate("coin"), *flyInParent);
    flyIn.object.SetPosition(helpButton->object.Position());
    flyIn.SetAmount(TeamsConstants::HELP_REWARD);
    flyIn.PlayAnimation({});
    Tweens::PunchScale(*heart, Vec3(kHeartPunch), 1, kHeartVibrato, 1).Easing(Ease::InOutElastic);
}

void TeamChatPanel::Start() {
    InnerPanel::Start();
    _started = true;
    // Without a team ID there is no message reader, so the methods that start and stop listening
    // test for it.
    if (!TeamID.empty()) {
        _messageReader = std::make_unique<GetTeamMessagesCommand>(TeamID);
        _messageReader->TeamMessagesCallback = [this](const TeamMessages& messages) {
            ShowMessages(messages);
        };
        _messageReader->Execute();
    }
    _teamReader = std::make_unique<TeamInfoCommand>(TeamID);
    _teamReader->teamInfoCallback = [this](const std::optional<TeamInfo>& team) { OnTeamUpdated(team); };
    _teamReader->Execute();
    RefreshRequestButton();
}

void TeamChatPanel::OnEnable() {
    InnerPanel::OnEnable();
    // Shown again, it catches up with what it missed.
    if (_started) StartListeners();
}

void TeamChatPanel::OnDisable() {
    StopListeners();
    InnerPanel::OnDisable();
}

void TeamChatPanel::StartListeners() {
    if (_messageReader) _messageReader->Execute();
    if (_teamReader) _teamReader->Execute();
}

void TeamChatPanel::StopListeners() {
    if (_messageReader) _messageReader->DeactivateValueListener();
    if (_teamReader) _teamReader->DeactivateValueListener();
}

void TeamChatPanel::OnTeamUpdated(const std::optional<TeamInfo>& team) {
    if (!team) return;
    // The old badge goes first, or each update would add another on top of it.
    if (_currentBadgeView) _currentBadgeView->DeActivate();
    _currentBadgeView =
        AddBadgeView(*badgeParent, Place::Fill(), TeamsUIManager::GetBadgeIndex(team->TeamBadge));
    teamNameText->SetText(team->DisplayName);
}

// Takes the list by value: a coroutine that waits can outlive the reference the reader's callback
// received.
Task<> TeamChatPanel::ShowMessages(TeamMessages messages) {
    const std::string me = UserInfo::GetUserID();
    for (const auto& message : messages) {
        if (!message) continue;
        if (message->Type == TeamMessage::NOTIFICATION_MESSAGE_TYPE) {
            ShowBubble(*message, notificationMessage);
        } else if (const auto* request = dynamic_cast<const HelpTeamMessageData*>(message.get())) {
            // Requests are matched before plain player messages, so one that also counts as a
            // player message still gets its own look.
            if (request->SenderID == me) {
                ShowOwnRequest(*request);
            } else {
                auto& bubble = static_cast<HelpTeamMessage&>(ShowBubble(*request, teamMateRequest));
                bubble.SetHelpingStatus(!request->HasHelped(me), request->CurrentHelpCount, kMaxHelp);
            }
        } else if (const auto* words = dynamic_cast<const PlayerTeamMessageData*>(message.get())) {
            ShowBubble(*words, words->SenderID == me ? ownPlayerMessage : otherPlayerMessage);
        }
    }
    emptyNotice->SetActive(_bubbles.empty());
    RefreshRequestButton();
    TeamsManager::Instance()->CheckExtraLives();
    if (_firstOpen && !messages.empty()) {
        _firstOpen = false;
        // The first list with messages is scrolled to its end; later ones leave the reader's place
        // alone. Two frames pass first, so that the new bubbles can be laid out before the end is
        // sought.
        co_await NextFrame();
        co_await NextFrame();
        ScrollToNewest();
    }
}

BaseTeamMessage& TeamChatPanel::ShowBubble(const TeamMessage& message, const Template& look) {
    // An unknown ID and a bubble that has been destroyed both give an empty Ref here, and a new
    // bubble is made; otherwise the known one is updated.
    Ref<BaseTeamMessage>& known = _bubbles[message.ID];
    const bool isNew = !known;
    BaseTeamMessage& bubble = isNew ? Instantiate<BaseTeamMessage>(look, *messageContent) : *known;
    bubble.SetMessageText(message.Text);
    if (auto* player = dynamic_cast<PlayerTeamMessage*>(&bubble)) {
        // This cast is unchecked, so a look with a PlayerTeamMessage may be paired only with a
        // message that has a sender.
        const auto& sent = static_cast<const PlayerTeamMessageData&>(message);
        player->SetPlayerId(sent.SenderID);
        player->SetPlayerNameText(sent.SenderName);
        player->SetTimeText(DateTime(message.Time));
    }
    bubble.MessageID = message.ID;
    known = bubble;
    // Deliveries come oldest first, so moving each bubble to the end in turn keeps the order: with
    // A and B shown, a list of A, B, C ends as A, B, C.
    bubble.object.SetAsLastSibling();
    return bubble;
}

void TeamChatPanel::ShowOwnRequest(const HelpTeamMessageData& request) {
    for (auto entry = _bubbles.begin(); entry != _bubbles.end(); ++entry) {
        auto* shown = dynamic_cast<HelpTeamMessage*>(entry->second.Get());
        if (shown && shown->IsMine() && entry->first != request.ID) {
            shown->DeActivate();
            // Erasing invalidates the iterator, so the loop must stop here. One removal is enough,
            // as each new request of the player's passes through this method and replaces the one
            // before.
            _bubbles.erase(entry);
            break;
        }
    }
    auto& bubble = static_cast<HelpTeamMessage&>(ShowBubble(request, ownRequest));
    bubble.SetHelpingStatus(false, request.CurrentHelpCount, kMaxHelp);
}

void TeamChatPanel::ScrollToNewest() const {
    scrollView->SetNormalizedPosition(0);
}

bool TeamChatPanel::CheckRequestAllowed() {
    const std::string saved = Player().lastLifeRequestTime;
    // A saved time that is missing, or that reads as the minimum, does not hold the player back.
    if (saved.empty()) return true;
    const DateTime sent = TimeUtility::StringToDateTime(saved);
    if (sent == DateTime::MinValue()) return true;
    // Remembered even when the answer is no, because Update and the countdown work from it.
    _lastRequestTime = sent;
    return Clock::Now() - sent >= Cooldown();
}

void TeamChatPanel::Update() {
    if (_lastRequestTime && Clock::Now() - *_lastRequestTime > Cooldown()) {
        _lastRequestTime.reset();
        // The saved time has to go too, or the next check would load the old one again.
        Player().lastLifeRequestTime.clear();
    }
    UpdateCountdown();
    UpdateTimesAgo();
    RefreshRequestButton();
}

// The finest of the texts counts seconds, so once a second keeps every one true.
void TeamChatPanel::UpdateTimesAgo() {
    if (Clock::Now() - _timesShownAt < TimeSpan::FromSeconds(1)) return;
    _timesShownAt = Clock::Now();
    for (const auto& [id, bubble] : _bubbles) {
        if (const auto* player = dynamic_cast<const PlayerTeamMessage*>(bubble.Get()))
            player->RefreshTimeText();
    }
}

void TeamChatPanel::UpdateCountdown() const {
    if (_canRequest || !_lastRequestTime) return;
    const TimeSpan left = *_lastRequestTime + Cooldown() - Clock::Now();
    // With a cooldown of 4 hours, 30 minutes after asking reads 3h 30m; once less than an hour is
    // left it changes to minutes and seconds, such as 29m 45s.
    if (left.Hours() != 0) {
        timeText->SetText("{0}h {1}m", left.Hours(), left.Minutes());
    } else {
        timeText->SetText("{0}m {1}s", left.Minutes(), left.Seconds());
    }
}

void TeamChatPanel::RefreshRequestButton() {
    _canRequest = CheckRequestAllowed();
    if (_shownCanRequest == _canRequest) return;
    _shownCanRequest = _canRequest;
    // Only the colour changes: the button still takes taps, so that a tap too early gets the
    // message about waiting.
    requestButton->SetPalette(_canRequest ? Kit::kGreen : Kit::kGrey);
    heartImage->sprite = _canRequest ? "icons/heart" : "icons/heart_broken";
    timeObject->SetActive(!_canRequest);
}

void TeamChatPanel::OnTextBoxEndEdit(std::string text) {
    if (text.empty()) return;
    textBox->SetText("");
    TeamsUIManager::Instance()->SendPlayerTeamMessage(
        std::move(text), Guarded(*this, &TeamChatPanel::ScrollToNewest), [](TeamsState state) {
            // Uses nothing of the panel, so it can report a failure even after the chat is closed.
            GenericFlyingText::Show(state == TeamsState::FAIL ? TeamsManager::TEAM_CHANGED : SEND_FAILED);
        });
}

void TeamChatPanel::OnBtnRequestClicked() {
    // Exactly kMostExtraLivesToAsk extra lives still allow a request; one more does not.
    if (Player().extraLife > kMostExtraLivesToAsk) return GenericFlyingText::Show(TOO_MANY_LIVES);
    if (!CheckRequestAllowed()) return GenericFlyingText::Show(WAIT_TO_REQUEST);
    requestButton->SetInteractable(false);
    const auto sent = [](TeamChatPanel& panel) {
        panel.requestButton->SetInteractable(true);
        panel.RefreshRequestButton();
        panel.ScrollToNewest();
    };
    const auto failed = [](TeamChatPanel& panel, TeamsState state) {
        GenericFlyingText::Show(TeamsManager::FailureText(state));
        panel.requestButton->SetInteractable(true);
    };
    TeamsUIManager::Instance()->SendHelpTeamMessage(Guarded(*this, sent), Guarded(*this, failed));
}

// The chat stops listening while the team's page is open, and listens again if the page is only closed.
Task<> TeamChatPanel::OnBtnTeamInfoClicked() {
    auto& info = Instantiate<MyTeamInfoPanel>(teamInfoPanel, BaseCanvas::Instance()->object);
    info.SetTeamId(TeamID);
    const auto page = Ask(info);
    StopListeners();
    // Any other answer leaves the readers stopped until the panel is enabled again.
    if (co_await page == TeamPage::Back) StartListeners();
}

}  // namespace Systems
