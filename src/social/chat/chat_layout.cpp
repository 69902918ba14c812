/*
 * Builds the team chat page and the looks of its bubbles in code. TeamChatLayout puts the panel
 * component on the root first, then creates the header, the list and the bar, storing the parts in
 * the panel and wiring the taps to its methods. The bubble layouts are only stored as templates
 * here; the panel instantiates one for each new message. What a layout leaves empty, such as
 * names, times and the badge, the panel fills in later.
 */
#include "social/chat/chat_layout.h"

#include "engine/ui/layout.h"
#include "kit/kit.h"
#include "social/chat/team_chat_panel.h"
#include "social/teams/teams_layout.h"

namespace Systems {
namespace {

constexpr float kHeaderHeight = 170;
constexpr float kBarHeight = 200;
// Gap between the list and the bar: the list stops 250 above the bottom edge, 200 for the bar and
// 50 for this.
constexpr float kCountdownRoom = 50;
constexpr float kBubbleIndent = 170;
constexpr float kRequestHeight = 250;
constexpr size_t kLongestMessage = 200;

// Grows with what it holds, down from its top.
Object& AddFittedColumn(Kit::Parent parent, std::string name, Line line) {
    Object& column = Kit::Group(parent, Place::TopBand(100), std::move(name));
    column.Add<Column>(line);
    // The fitter takes the height from the column, so the band's 100 does not have to suit the
    // content.
    column.Add<SizeFitter>(SizeFitter::Height);
    return column;
}

void NotificationLayout(Object& root) {
    root.SetSizeDelta({0, 84});
    auto& message = root.Add<NotificationTeamMessage>();
    Image& pill = Kit::Pill(root, Place::Centre({0, 0}, {820, 70}));
    // Text that comes from messages or players is set as Literal in these layouts; the notice for
    // an empty chat, with its own line break tag, is not.
    message.messageText =
        Kit::Label(pill, Place::Fill({24, 4, 24, 8}), "", Kit::kSmallSize).SingleLine().Literal();
}

// A player's words on a card of that palette, leaving room on the other side.
Layout PlayerMessageLayout(const Kit::Palette& palette, bool isMine) {
    // The palette is held by reference and read when the layout runs, after this call has
    // returned, so it must outlive the template. The callers pass Kit's own palettes.
    return [&palette, isMine](Object& root) {
        auto& message = root.Add<PlayerTeamMessage>();
        // Insets run left, top, right, bottom: the player's own bubble keeps 170 free on its left,
        // a team-mate's on its right.
        const Insets indent = isMine ? Insets{kBubbleIndent, 0, 0, 0} : Insets{0, 0, kBubbleIndent, 0};
        Object& holder = AddFittedColumn(root, "Holder", {.padding = indent, .stretch = true});
        root.Add<Column>(Line{.stretch = true});
        // Root, holder and bubble each fit their height to their content, so a longer text makes
        // its whole row taller. Take one fitter out and the growth stops there.
        root.Add<SizeFitter>(SizeFitter::Height);
        Object& card =
            AddFittedColumn(holder, "Bubble", {.spacing = 4, .padding = {30, 18, 30, 26}, .stretch = true});
        // The card is the background, not a row: ignored by the column, it fills the bubble while
        // the name and the words are stacked.
        Kit::Card(card, Place::Fill(), palette)
            .object.Add<LayoutElement>(LayoutElement::Options{.ignored = true});
        const Kit::TextStyle style = Kit::StyleOn(palette);
        Object& top = Kit::Group(card, Place::TopBand(46), "Top");
        // The name stops 300 short of the right edge, which is the width the time takes.
        message.playerNameText = Kit::Label(top, Place::Fill({0, 0, 300, 0}), "", Kit::kSmallSize, style)
                                     .Align(TextAlign::Left)
                                     .SingleLine()
                                     .Literal();
        message.timeText = Kit::Label(top, Place::Between({1, 0}, {1, 1}, {-300, 0, 0, 0}), "", 30, style)
                               .Align(TextAlign::Right)
                               .SingleLine();
        Text& words =
            Kit::Label(card, Place::TopBand(60), "", Kit::kBodySize, style).Align(TextAlign::Left).Literal();
        words.object.Add<SizeFitter>(SizeFitter::Height);
        message.messageText = words;
    };
}

// A request for lives: who asks, how far it has come and, for a team-mate, the button that helps.
Layout RequestLayout(bool isMine) {
    return [isMine](Object& root) {
        root.SetSizeDelta({0, kRequestHeight});
        auto& request = root.Add<HelpTeamMessage>();
        Image& card = Kit::Card(root, Place::Fill(), isMine ? Kit::kBlue : Kit::kPaper);
        const Kit::TextStyle style = Kit::StyleOn(isMine ? Kit::kBlue : Kit::kPaper);
        Image& heart = Kit::Icon(card, Place::Left({100, 4}, {150, 150}), "icons/heart");
        Kit::Breathe(heart, 0.04f);
        request.heart = heart.object;
        // A team-mate's texts end 320 from the right, clear of the Help button, which is centred
        // 150 in and 260 wide and so reaches 280.
        const float right = isMine ? 300 : 320;
        request.playerNameText =
            Kit::Label(card, Place::Fill({200, 24, right, 160}), "", Kit::kSmallSize, style)
                .Align(TextAlign::Left)
                .SingleLine()
                .Literal();
        request.messageText = Kit::Label(card, Place::Fill({200, 76, right, 110}), "", Kit::kBodySize, style)
                                  .Align(TextAlign::Left)
                                  .SingleLine()
                                  .Literal();
        request.timeText = Kit::Label(card, Place::TopRight({-154, -34}, {260, 40}), "", 30, style)
                               .Align(TextAlign::Right)
                               .SingleLine();
        const float barWidth = isMine ? 620 : 400;
        // Places go by the centre, so half the width is added to keep the left edge at 200, in
        // line with the texts. A team-mate's bar of 400 is centred at 400 and ends at 600; the
        // player's own of 620 is centred at 510 and ends at 820.
        const Kit::BarParts bar =
            Kit::ProgressBar(card, Place::BottomLeft({200 + barWidth / 2, 60}, {barWidth, 70}), Kit::kGreen);
        request.progressFill = bar.fill;
        request.progressText = bar.label;
        request.flyInParent = card.object;
        // The player's own request gets no button, so helpButton stays unset and code that touches
        // it for either look has to check first.
        if (isMine) return;
        auto& help = Kit::TextButton(card, Place::Right({-150, -10}, {260, 140}), "Help");
        help.object.name = "Help";
        help.Wire(request, &HelpTeamMessage::OnBtnHelpClicked);
        request.helpButton = help;
    };
}

void AddRequestButton(Object& bar, TeamChatPanel& panel) {
    auto& ask = Kit::BareButton(bar, Place::Left({150, 0}, {260, 170}), "AskLives");
    ask.Wire(panel, &TeamChatPanel::OnBtnRequestClicked);
    Image& face = Kit::Shape(*ask.face, Place::Fill(), Kit::Skin("button", Kit::kGreen));
    ask.frame = face;
    panel.heartImage = Kit::Icon(face, Place::Left({62, 12}, {100, 100}), "icons/heart");
    ask.label = Kit::Label(face, Place::Fill({110, 20, 14, 40}), "Lives", 44);
    panel.requestButton = ask;
    const Kit::IconAndLabel chip = Kit::TimerChip(bar, Place::TopLeft({170, 22}, {240, 70}));
    panel.timeObject = chip.object;
    panel.timeText = chip.label;
    // Hidden until RefreshRequestButton finds that a cooldown is running.
    panel.timeObject->SetActive(false);
}

void TeamChatLayout(Object& root) {
    root.SetPlace(Place::Fill());
    auto& panel = root.Add<TeamChatPanel>();
    Object& header = Kit::Group(root, Place::TopBand(kHeaderHeight, 10, 30), "Header");
    Kit::Well(header, Place::Fill(), Kit::kShade);
    panel.badgeParent = Kit::Group(header, Place::Left({90, 0}, {130, 130}), "Badge");
    panel.teamNameText = Kit::Label(header, Place::Fill({180, 20, 170, 20}), "", Kit::kHeadingSize)
                             .Align(TextAlign::Left)
                             .SingleLine()
                             .Literal();
    auto& info = Kit::InfoButton(header, Place::Right({-80, 0}, Kit::kRoundButtonSize));
    info.object.name = "TeamInfo";
    info.Wire(panel, &TeamChatPanel::OnBtnTeamInfoClicked);
    panel.teamInfoButton = info;

    const auto list = Kit::ScrollColumn(
        root, Place::Fill({0, kHeaderHeight + 20, 0, kBarHeight + kCountdownRoom}), 16, {30, 16, 30, 24});
    panel.scrollView = list.view;
    panel.messageContent = list.content;
    panel.emptyNotice = Kit::Group(root, Place::Fill({0, kHeaderHeight + 20, 0, kBarHeight}), "Quiet");
    Kit::Breathe(Kit::Icon(*panel.emptyNotice, Place::Centre({0, 120}, {380, 380}), "social/chat_bubbles"));
    Kit::Label(*panel.emptyNotice, Place::Centre({0, -180}, {860, 160}),
               "Say hello to your team!<br>Ask them for lives when you run out.", 48);
    panel.emptyNotice->SetActive(false);

    Object& bar = Kit::Group(root, Place::BottomBand(kBarHeight), "Bar");
    AddRequestButton(bar, panel);
    auto& box = Kit::InputBox(bar, Place::Fill({300, 45, 190, 45}), "Write to your team", kLongestMessage);
    box.object.name = "ChatText";
    box.onEndEdit.Subscribe(panel, &TeamChatPanel::OnTextBoxEndEdit);
    panel.textBox = box;
    auto& send = Kit::RoundButton(bar, Place::Right({-95, 0}, {140, 140}), Kit::Glyph("play"), Kit::kGreen);
    send.object.name = "Send";
    send.Wire(panel, &TeamChatPanel::OnBtnMessageClicked);
    panel.messageButton = send;

    panel.notificationMessage = {"Notification", NotificationLayout};
    panel.ownPlayerMessage = {"OwnMessage", PlayerMessageLayout(Kit::kBlue, true)};
    panel.otherPlayerMessage = {"OtherMessage", PlayerMessageLayout(Kit::kPaper, false)};
    // Both request looks must carry a HelpTeamMessage, because the panel casts their bubbles to it
    // without a check.
    panel.teamMateRequest = {"TeamMateRequest", RequestLayout(false)};
    panel.ownRequest = {"OwnRequest", RequestLayout(true)};
    panel.teamInfoPanel = MyTeamInfoSource();
}

}  // namespace

Template TeamChatSource() {
    return {"TeamChatPanel", TeamChatLayout};
}

}  // namespace Systems
