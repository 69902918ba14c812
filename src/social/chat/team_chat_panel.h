// The own team's chat: its badge and name on top, the messages, a box to write in and a button that asks
// team-mates for lives, once every four hours. Helping a team-mate's request pays 5 coins.
#pragma once

#include <map>

#include "core/panels/base_panel.h"
#include "core/record/user_info.h"
#include "engine/object/template.h"
#include "engine/text/input_field.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "kit/buttons.h"
#include "meta/rename/badge_view.h"
#include "platform/device/clock.h"
#include "social/chat/chat_commands.h"
#include "social/teams/team_queries.h"

namespace Systems {

// The part that the chat's bubbles share: a text and the id of the message they stand for. It is a
// view only; the records themselves are TeamMessage and its kinds.
class BaseTeamMessage : public Component {
public:
    Ref<Text> messageText;  // Shown literally.
    std::string MessageID;

    void SetMessageText(const std::string& text) const;
    // Destroys the whole object and does not just hide it, so a held reference to the bubble must
    // not be used after this.
    void DeActivate() { Destroy(object); }
};

// Adds nothing to the base; the separate type lets a notification be told from a player's bubble.
class NotificationTeamMessage : public BaseTeamMessage {};

class PlayerTeamMessage : public BaseTeamMessage {
public:
    Ref<Text> playerNameText;  // Shown literally.
    Ref<Text> timeText;

    // Must run before IsMine or PlayerId is relied on, since the id is empty until then.
    void SetPlayerId(std::string id) { _playerId = std::move(id); }
    const std::string& PlayerId() const { return _playerId; }
    void SetPlayerNameText(const std::string& name) const;
    void SetTimeText(DateTime sent);
    void RefreshTimeText() const;  // The time since it was sent goes on while the chat stays open.

private:
    std::string _playerId;
    // RefreshTimeText takes no argument, so the sending time has to be held here.
    DateTime _sent;
};

class HelpTeamMessage : public PlayerTeamMessage {
public:
    Ref<Button> helpButton;  // Absent on the player's own request.
    Ref<Text> progressText;
    Ref<Image> progressFill;
    Ref<Object> heart;
    Ref<Object> flyInParent;

    // Compares the sender's id with the current user's at each call and stores nothing.
    bool IsMine() const { return PlayerId() == UserInfo::GetUserID(); }
    void SetHelpingStatus(bool canHelp, int currentHelp, int maxHelp);
    void OnBtnHelpClicked();

private:
    void ShowReward();
};

// Owns the two readers and keeps references to the bubbles on show. Start, OnEnable, OnDisable and
// Update are overrides that the engine drives, while the OnBtn methods answer the buttons.
class TeamChatPanel : public InnerPanel {
public:
    static constexpr int kMaxHelp = 5;
    static constexpr int kMostExtraLivesToAsk = 9;
    // A double, so a part of an hour can be set too; 4 hours are 14,400 seconds.
    static constexpr double kRequestCooldownHours = 4;
    static constexpr char TOO_MANY_LIVES[] =
        "You have more than 10 extra lives! You can't ask for more lives.";
    static constexpr char WAIT_TO_REQUEST[] = "You have to wait to request lives again.";
    static constexpr char SEND_FAILED[] = "Connection Failed! Try again.";

    std::string TeamID;

    Ref<Object> badgeParent;
    Ref<Text> teamNameText;  // Shown literally.
    Ref<Button> teamInfoButton;
    Ref<ScrollView> scrollView;
    Ref<Object> messageContent;
    Ref<Object> emptyNotice;
    Ref<Button> messageButton;
    Ref<InputField> textBox;
    Ref<Kit::PushButton> requestButton;
    Ref<Image> heartImage;
    Ref<Object> timeObject;
    Ref<Text> timeText;
    Template notificationMessage;
    Template ownPlayerMessage;
    Template otherPlayerMessage;
    Template teamMateRequest;
    Template ownRequest;
    Template teamInfoPanel;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Task<> OnBtnTeamInfoClicked();
    // Only moves the focus to the text box; the typed words arrive through OnTextBoxEndEdit.
    void OnBtnMessageClicked() { textBox->Focus(); }
    void OnTextBoxEndEdit(std::string text);
    void OnBtnRequestClicked();

    bool CheckRequestAllowed();

private:
    Task<> ShowMessages(TeamMessages messages);
    void OnTeamUpdated(const std::optional<TeamInfo>& team);
    BaseTeamMessage& ShowBubble(const TeamMessage& message, const Template& look);
    void ShowOwnRequest(const HelpTeamMessageData& request);
    void RefreshRequestButton();
    void ScrollToNewest() const;
    void StartListeners();
    void StopListeners();
    void UpdateCountdown() const;
    void UpdateTimesAgo();

    // Sorted by its string key and not by time, so walking it does not give the order of the chat.
    std::map<std::string, Ref<BaseTeamMessage>> _bubbles;
    // Both readers belong to the panel alone and are null until they are made.
    std::unique_ptr<GetTeamMessagesCommand> _messageReader;
    std::unique_ptr<TeamInfoCommand> _teamReader;
    Ref<BadgeView> _currentBadgeView;
    // Empty stands for no known request, which a plain DateTime could not tell from a real time.
    std::optional<DateTime> _lastRequestTime;
    DateTime _timesShownAt;
    bool _firstOpen = true;
    bool _canRequest = true;
    // An empty value equals neither true nor false, so a comparison with _canRequest differs until
    // a look has been recorded.
    std::optional<bool> _shownCanRequest;  // What the button looks like.
    bool _started = false;
};

}  // namespace Systems
