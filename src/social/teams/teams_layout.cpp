/*
 * Builds the object trees of the team screens in code and connects them to their panel components.
 * Each layout function adds a component to the root it is given, creates the widgets, stores
 * references to them in the component's fields and subscribes its methods to the buttons. Screens
 * that open later are stored as templates, a name paired with a layout function, so a parent holds
 * the recipe and not the finished screen. AddTeamsPage is the entry point: it builds the menu page
 * and gives the manager its two main templates, which lead on to the others. What a screen shows
 * at a given moment is left to the components; the layouts only set the starting state.
 */
#include "social/teams/teams_layout.h"

#include "core/navigation/navigation_controller.h"
#include "core/panels/ui_manager.h"
#include "social/boards/board_pieces.h"
#include "social/chat/chat_layout.h"
#include "social/teams/team_forms.h"
#include "social/teams/team_info_panels.h"
#include "social/teams/team_lists.h"
#include "social/teams/teams_ui_manager.h"

namespace Systems {
namespace {

// Used twice in WithoutTeamPanelLayout, for the height of the tabs and for where the content under
// them starts, so the two move together.
constexpr float kTabsHeight = 140;
constexpr float kTeamRowHeight = 170;
constexpr float kMemberRowHeight = 140;
constexpr size_t kLongestTeamName = 20;
// Shared by the create and edit forms, so that a description written in one also fits the other.
constexpr size_t kLongestDescription = 120;
constexpr size_t kLongestSearch = 20;

// Starts hidden, and whoever keeps the returned object turns it on and off. The blocker, the shade
// and the spinner sit in one group, so a single SetActive switches them together.
Object& AddLoading(Kit::Parent parent) {
    Object& loading = Kit::Group(parent, Place::Fill(), "Loading");
    loading.Add<Blocker>();
    loading.Add<Image>(Kit::kShade);
    Kit::Spinner(loading, Place::Sized(160, 160));
    loading.SetActive(false);
    return loading;
}

// The look of an empty list.
Object& AddListNotice(Kit::Parent parent, std::string name, Sprite picture, std::string words) {
    // The notice is returned active. A caller that wants it hidden at first must do so itself, as
    // AddTeamList does for both of its notices.
    Object& notice = Kit::Group(parent, Place::Centre({0, 60}, {860, 720}), std::move(name));
    Kit::Glow(notice, Place::Top({0, -230}, {620, 620}));
    Kit::Breathe(Kit::Icon(notice, Place::Top({0, -230}, {420, 420}), picture));
    Kit::Label(notice, Place::BottomBand(200), std::move(words), 52);
    return notice;
}

// Minus, the number and plus, for a required level.
struct Stepper {
    // Only references: the widgets belong to the object tree, so a Stepper is good for wiring
    // right after it is made and must not be kept beyond the life of its screen.
    Kit::PushButton& minus;
    Text& value;
    Kit::PushButton& plus;
};
// The caption takes the left half of the row and the controls the right half. The buttons are
// returned unwired, because the create and edit panels each connect their own methods. The "0" is
// a placeholder until the panel writes its level.
Stepper AddStepper(Kit::Parent parent, Place place) {
    Object& row = Kit::Group(parent, place, "RequiredLevel");
    Kit::Body(row, Place::Between({0, 0}, {0.5f, 1}), "Required level", Kit::kBodySize)
        .Align(TextAlign::Left);
    Object& controls = Kit::Group(row, Place::Between({0.5f, 0}, {1, 1}), "Stepper");
    auto& minus =
        Kit::RoundButton(controls, Place::Left({62, 0}, Kit::kRoundButtonSize), Kit::Glyph("minus"));
    // Both buttons come from the same helper, and these names tell them apart in the tree.
    minus.object.name = "RequiredLevelDown";
    Image& well = Kit::Well(controls, Place::Centre({0, 0}, {140, 100}));
    Text& value = Kit::Body(well, Place::Fill(8), "0", Kit::kHeadingSize).SingleLine();
    auto& plus =
        Kit::RoundButton(controls, Place::Right({-62, 0}, Kit::kRoundButtonSize), Kit::Glyph("plus"));
    plus.object.name = "RequiredLevelUp";
    return {minus, value, plus};
}

// A badge on a button, with a pencil to say it can be changed.
Kit::PushButton& AddBadgeButton(Kit::Parent parent, Place place, Ref<Object>& badgeParent) {
    auto& button = Kit::BareButton(parent, place, "ChooseBadge");
    Kit::Breathe(button, 0.025f);
    // An empty group handed back for the panel to put the chosen badge in. It is separate from the
    // pencil, so changing what it holds leaves the pencil in place.
    badgeParent = Kit::Group(*button.face, Place::Fill(), "Badge");
    Image& pencil =
        Kit::Shape(*button.face, Place::BottomRight({-2, 10}, {84, 84}), Kit::Skin("round", Kit::kGold));
    Kit::Icon(pencil, Place::Centre({0, 5}, {46, 46}), Kit::Glyph("pencil"));
    return button;
}

void TeamBadgesLayout(Object& root) {
    constexpr Vec2 kCell{210, 210};
    const auto popup = Kit::Popup(root, {.title = "Team Badge", .height = 1190, .footer = 0});
    auto& panel = root.Add<TeamBadgesPanel>();
    Object& grid = Kit::GridOf(popup.paper, Place::Fill(30), kCell, 32);
    // One button for each badge index, counted from zero: a count of 3 gives Badge0, Badge1 and
    // Badge2. The index goes to the badge view, and the panel hears of a choice through the view's
    // Selected event, not through the button made here.
    for (int index = 0; index < BadgeView::Count(); ++index) {
        auto& button = Kit::BareButton(grid, Place::Centre({0, 0}, kCell), fmt::format("Badge{}", index));
        AddBadgeView(*button.face, Place::Fill(), index)
            .Selected.Subscribe(panel, &TeamBadgesPanel::OnBadgeViewSelected);
    }
    popup.close.Wire(panel, &TeamBadgesPanel::OnBtnCloseClicked);
}

// One template for both the create and the edit form. It has to stand below its layout function
// and above the layouts that copy it.
const Template kTeamBadges{"TeamBadgesPanel", TeamBadgesLayout};

void TeamRowLayout(Object& root) {
    root.SetSizeDelta({0, kTeamRowHeight});
    auto& view = root.Add<BaseTeamView>();
    auto& button = Kit::BareButton(root, Place::Fill(), "TeamRow");
    button.Wire(view, &BaseTeamView::OnBtnViewClicked);
    const BoardRow row = AddBoardRow(*button.face, "icons/trophy", 300, 300);
    view.background = row.card;
    view.medal = row.medal;
    view.rank = row.rank;
    view.name = row.name;
    view.score = row.score;
    // Replaces the place that AddBoardRow gave the name, with a larger inset at the bottom to make
    // room for the member line. The left inset of 300 clears the badge, which is 120 wide around
    // 232 and so ends at 292.
    view.name->object.SetPlace(Place::Fill({300, 22, 300, 62}));
    view.badgeParent = Kit::Group(*row.card, Place::Left({232, 4}, {120, 120}), "Badge");
    Object& members = Kit::Group(*row.card, Place::Fill({300, 100, 300, 18}), "Members");
    // The icon is 52 wide around 26, so it covers 0 to 52, and the count beside it starts at 62.
    Kit::Icon(members, Place::Left({26, 0}, {52, 52}), "icons/nav_team");
    view.memberStatus = Kit::Body(members, Place::Fill({62, 0, 0, 0}), "", Kit::kSmallSize)
                            .Align(TextAlign::Left)
                            .SingleLine();
}

const Template kTeamRow{"TeamRow", TeamRowLayout};

// The rows of a list, over what it shows while it is empty.
void AddTeamList(Object& root, TeamListPanel& panel, Place place, std::string emptyWords) {
    // Fills the fields that the join and search panels have in common. Both notices start hidden,
    // and the panel chooses which one to show. They are made before the scroll column, so the rows
    // come after them in the tree.
    panel.teamRow = kTeamRow;
    panel.emptyNotice = AddListNotice(root, "Empty", "social/teams_hero", std::move(emptyWords));
    panel.emptyNotice->SetActive(false);
    panel.offlineNotice =
        AddListNotice(root, "Offline", "social/teams_hero", "You are offline.<br>Connect to find a team!");
    panel.offlineNotice->SetActive(false);
    panel.contentParent = Kit::ScrollColumn(root, place, 12, {24, 12, 24, 24}).content;
}

void TeamJoinLayout(Object& root) {
    root.SetPlace(Place::Fill());
    auto& panel = root.Add<TeamJoinPanel>();
    AddTeamList(root, panel, Place::Fill(), "No teams yet.<br>Be the first to create one!");
}

void TeamSearchLayout(Object& root) {
    root.SetPlace(Place::Fill());
    auto& panel = root.Add<TeamSearchPanel>();
    Object& bar = Kit::Group(root, Place::TopBand(130, 20, 30), "SearchBar");
    // The box stops 300 short of the right edge to leave room for two buttons. Measured from that
    // edge, the search button covers 0 to 170 and the clear button, 100 wide around 236, covers
    // 186 to 286.
    panel.iFTeamName = Kit::InputBox(bar, Place::Fill({0, 0, 300, 0}), "Team name", kLongestSearch);
    panel.iFTeamName->object.name = "TeamName";
    panel.iFTeamName->onEndEdit.Subscribe(panel, &TeamSearchPanel::OnIFTeamNameEndEdit);
    auto& clear = Kit::RoundButton(bar, Place::Right({-236, 0}, {100, 100}), Kit::Glyph("close"), Kit::kGrey);
    clear.object.name = "ClearSearch";
    clear.Wire(panel, &TeamSearchPanel::OnBtnClearIFTeamNameClicked);
    panel.btnClearIFTeamName = clear;
    auto& search = Kit::IconButton(bar, Place::Right({-85, 0}, {170, 130}), Kit::Glyph("search"), "");
    search.object.name = "FindTeams";
    search.Wire(panel, &TeamSearchPanel::OnBtnSearchClicked);
    panel.btnSearch = search;
    // The bar is 130 high and starts 20 down, so it ends at 150; the list starts 20 below that.
    AddTeamList(root, panel, Place::Fill({0, 170, 0, 0}), "No team by that name.<br>Try another one!");
    // Unlike the two notices of the list, the hint stays active, so it is there until the panel
    // hides it.
    panel.hint = AddListNotice(root, "Hint", "social/teams_hero", "Find a team by the start of its name!");
}

void TeamCreateLayout(Object& root) {
    root.SetPlace(Place::Fill());
    auto& panel = root.Add<TeamCreatePanel>();
    Image& card = Kit::Card(root, Place::Fill({40, 20, 40, 30}));
    AddBadgeButton(card, Place::Top({0, -150}, {230, 230}), panel.badgeContentParent)
        .Wire(panel, &TeamCreatePanel::OnBtnBrowseBadgeClicked);
    panel.teamBadgesPanel = kTeamBadges;

    // The column lies between the badge above and the price button below; the insets of 300 and
    // 240 keep it clear of both. A taller field here takes space from the others, since the column
    // itself does not grow.
    Object& form = Kit::ColumnOf(card, Place::Fill({50, 300, 50, 240}), 26);
    auto& name = Kit::InputBox(form, Place::Sized(880, 120), "Team name", kLongestTeamName);
    name.object.name = "TeamName";
    name.onEndEdit.Subscribe(panel, &TeamCreatePanel::OnIFTeamNameEndEdit);
    panel.iFTeamName = name;
    auto& words =
        Kit::InputBox(form, Place::Sized(880, 260), "Tell players about your team", kLongestDescription);
    words.object.name = "TeamDescription";
    words.onEndEdit.Subscribe(panel, &TeamCreatePanel::OnIFDescriptionEndEdit);
    panel.iFDescription = words;
    const Stepper level = AddStepper(form, Place::Sized(880, 130));
    level.minus.Wire(panel, &TeamCreatePanel::OnBtnRequiredLevelDecreaseClicked);
    level.plus.Wire(panel, &TeamCreatePanel::OnBtnRequiredLevelIncreaseClicked);
    panel.txtRequiredLevel = level.value;

    // The price comes from the same constant as the text of NotEnoughCoinsLayout, so the button
    // and the popup name the same amount.
    auto& create = Kit::PriceButton(card, Place::Bottom({0, 120}, {600, 170}), "Create",
                                    std::to_string(TeamsConstants::CREATE_TEAM_COST));
    create.object.name = "CreateTeam";
    create.Wire(panel, &TeamCreatePanel::OnBtnCreateClicked);
    panel.btnCreate = create;
}

void TeamEditLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Edit Team", .height = 1400});
    auto& panel = root.Add<TeamEditPanel>();
    AddBadgeButton(popup.paper, Place::Top({0, -110}, {190, 190}), panel.badgeParent)
        .Wire(panel, &TeamEditPanel::OnBtnBadgeClicked);
    panel.teamBadgesPanel = kTeamBadges;
    Object& form = Kit::ColumnOf(popup.paper, Place::Fill({40, 290, 40, 30}), 24);
    // A plain text and not an input box: this form shows the name but offers no way to change it.
    // Text that players typed is set Literal, while the fixed words in this file rely on line
    // break tags.
    panel.txtTeamName = Kit::Body(form, Place::Sized(760, 90), "", Kit::kHeadingSize).SingleLine().Literal();
    auto& words =
        Kit::InputBox(form, Place::Sized(760, 260), "Tell players about your team", kLongestDescription);
    words.object.name = "TeamDescription";
    words.onEndEdit.Subscribe(panel, &TeamEditPanel::OnIFDescriptionEndEdit);
    panel.iFDescription = words;
    // Same stepper as in the create form, 760 wide here to match the other fields of this narrower
    // column.
    const Stepper level = AddStepper(form, Place::Sized(760, 130));
    level.minus.Wire(panel, &TeamEditPanel::OnBtnDecreaseReqiredLevelClicked);
    level.plus.Wire(panel, &TeamEditPanel::OnBtnIncreaseReqiredLevelClicked);
    panel.txtRequiredLevel = level.value;
    panel.btnSave = popup.MainButton("Save");
    panel.btnSave->Wire(panel, &TeamEditPanel::OnBtnSaveClicked);
    popup.close.Wire(panel, &TeamEditPanel::OnBtnCloseClicked);
}

Layout AreYouSureLayout(std::string title, std::string question, std::string yes) {
    // Captures copies, because the returned layout runs later, when the arguments of this call are
    // gone.
    return [=](Object& root) {
        const auto popup = Kit::Popup(root, {.title = title, .height = 1020, .footer = 230});
        auto& panel = root.Add<TeamAreYouSurePanel>();
        popup.Hero("social/teams_hero", 300);
        // Title and message are kept as fields, so the panel can still change the words that this
        // layout puts in.
        panel.title = popup.title;
        panel.description = popup.Message(question, 200);
        Object& buttons = Kit::RowOf(popup.footer, Place::Fill(), 30);
        auto& no = Kit::TextButton(buttons, Place::Sized(340, 160), "No", Kit::kBlue);
        // "No" and the close button do the same thing, and neither gives an answer. Only the red
        // button sends TeamAnswer::Yes, so code that waits for an answer must cope with the popup
        // closing without one.
        no.Wire(panel, &TeamAreYouSurePanel::DeActivate);
        auto& accept = Kit::TextButton(buttons, Place::Sized(340, 160), yes, Kit::kRed);
        accept.object.name = "Yes";
        Answers(accept, panel, TeamAnswer::Yes);
        popup.close.Wire(panel, &TeamAreYouSurePanel::DeActivate);
    };
}

void MemberRowLayout(Object& root) {
    root.SetSizeDelta({0, kMemberRowHeight});
    auto& view = root.Add<TeamPlayerView>();
    // The card and its parts hang from this group and not from the root, so the view can move them
    // while the row keeps its slot in the list.
    view.animatedTransform = Kit::Group(root, Place::Fill(), "Slide");
    Image& card = Kit::Card(*view.animatedTransform, Place::Fill());
    view.medal = Kit::Icon(card, Place::Left({80, 2}, {116, 116}));
    view.position = Kit::Label(card, Place::Left({80, 12}, {110, 64}), "", 46).SingleLine();
    // The text starts at 160, past the medal, which ends at 138 (116 wide around 80). On the right
    // it stops at 300, short of the level, which is 240 wide around 140 and so reaches 260.
    view.name = Kit::Body(card, Place::Fill({160, 18, 300, 50}), "", 48)
                    .Align(TextAlign::Left)
                    .SingleLine()
                    .Literal();
    // The inset of 50 under the name leaves space for this mark. It is active as built; the view
    // holds it to show or hide it for each member.
    view.ownerMark = Kit::Pill(card, Place::BottomLeft({230, 24}, {150, 44}), Kit::kGold.top).object;
    Kit::Label(*view.ownerMark, Place::Fill({8, 2, 8, 4}), TeamPlayerView::OWNER_MARK, 30,
               Kit::Outlined(Kit::kGold))
        .SingleLine();
    view.level = Kit::Body(card, Place::Right({-140, 0}, {240, 70}), "", Kit::kBodySize).SingleLine();
}

// The parts that both kinds of team page share. Their buttons go into the footer.
Object& TeamInfoLayout(Object& root, TeamInfoPanel& panel) {
    // The caller adds its own panel type to the root first and passes it here as the common base.
    // This function fills the shared fields, and the caller then adds its buttons to the footer
    // that is returned.
    const auto page = Kit::Page(root, {.title = "Team"});
    page.close.Wire(panel, &TeamInfoPanel::OnBtnCloseClicked);
    // The spinner and the team are two separate groups, both active when this returns, and the
    // panel switches between them. The card, the member list and the footer are all inside the
    // second group, so they appear and vanish together.
    panel.objLoading = Kit::Group(page.content, Place::Fill(), "Waiting");
    Kit::Spinner(*panel.objLoading, Place::Sized(160, 160));
    panel.objBasePanel = Kit::Group(page.content, Place::Fill(), "Team");

    Image& card = Kit::Card(*panel.objBasePanel, Place::TopBand(560, 30, 40));
    panel.badgeContentParent = Kit::Group(card, Place::TopLeft({150, -150}, {240, 240}), "Badge");
    // The badge, 240 wide around 150, ends at 270, and the texts start at 290. In the card's
    // height of 560 the name gets 90 (560 - 40 - 430), and the description follows directly at 130
    // with 170 (560 - 130 - 260).
    panel.txtTeamName = Kit::Body(card, Place::Fill({290, 40, 40, 430}), "", Kit::kHeadingSize)
                            .Align(TextAlign::Left)
                            .SingleLine()
                            .Literal();
    panel.txtTeamDescription = Kit::Body(card, Place::Fill({290, 130, 40, 260}), "", Kit::kSmallSize)
                                   .Align(TextAlign::Left)
                                   .Literal();
    Object& facts = Kit::RowOf(card, Place::BottomBand(200, 30, 30), 24);
    // Makes one captioned well and returns the text that will hold its number. It captures by
    // reference, which is fine as long as it is called only inside this function. Three wells of
    // 300 with two gaps of 24 take 948 across, so a fourth would need narrower ones.
    const auto fact = [&](const char* caption, Sprite icon) -> Text& {
        Image& well = Kit::Well(facts, Place::Sized(300, 190));
        Kit::Body(well, Place::TopBand(60, 14), caption, Kit::kSmallSize).SingleLine();
        return Kit::Counter(well, Place::Bottom({14, 30}, {240, 80}), icon).label;
    };
    panel.txtMemberStatus = fact("Members", "icons/nav_team");
    panel.txtTeamScore = fact("Score", "icons/trophy");
    panel.txtRequiredLevel = fact("Required level", "icons/star");

    panel.memberRow = {"MemberRow", MemberRowLayout};
    // Fits between the card and the footer. The card starts at 30 and ends at 590, so the list
    // starts at 610; the footer reaches 220 up from the bottom, so the list stops at 230.
    panel.contentOfPlayers =
        Kit::ScrollColumn(*panel.objBasePanel, Place::Fill({0, 610, 0, 230}), 10, {40, 10, 40, 20}).content;
    return Kit::Group(*panel.objBasePanel, Place::BottomBand(200, 20), "Footer");
}

void MyTeamInfoLayout(Object& root) {
    auto& panel = root.Add<MyTeamInfoPanel>();
    // The two buttons of 420 and the gap of 40 take 880 across the footer.
    Object& footer = Kit::RowOf(TeamInfoLayout(root, panel), Place::Fill(), 40);
    auto& leave = Kit::TextButton(footer, Place::Sized(420, 170), "Leave", Kit::kRed);
    leave.object.name = "LeaveTeam";
    leave.Wire(panel, &MyTeamInfoPanel::OnBtnLeaveClicked);
    auto& edit = Kit::IconButton(footer, Place::Sized(420, 170), Kit::Glyph("pencil"), "Edit", Kit::kBlue);
    edit.object.name = "EditTeam";
    edit.Wire(panel, &MyTeamInfoPanel::OnBtnEditClicked);
    panel.editButton = edit.object;
    // Hidden until the panel decides that this player may edit the team.
    panel.editButton->SetActive(false);
    panel.teamEditPanel = {"TeamEditPanel", TeamEditLayout};
    panel.areYouSure = {
        "LeaveQuestion",
        AreYouSureLayout("Leave Team?", "You will no longer be in this team. Are you sure?", "Leave")};
}

void OtherTeamInfoLayout(Object& root) {
    auto& panel = root.Add<OtherTeamInfoPanel>();
    // A single button goes straight into the footer, so no row is needed as in MyTeamInfoLayout.
    Object& footer = TeamInfoLayout(root, panel);
    auto& join = Kit::TextButton(footer, Place::Sized(520, 170), "Join");
    join.object.name = "JoinTeam";
    join.Wire(panel, &OtherTeamInfoPanel::OnBtnJoinClicked);
    panel.btnJoin = join;
    // Same question popup as for leaving, with its own name and words, since joining from here can
    // mean giving up the present team.
    panel.areYouSure = {
        "SwitchQuestion",
        AreYouSureLayout("Switch Team?", "You will leave your team to join this one.", "Switch")};
}

const Template kOtherTeamInfo{"OtherTeamInfoPanel", OtherTeamInfoLayout};

void TeamPanelLayout(Object& root) {
    root.SetPlace(Place::Fill());
    auto& panel = root.Add<TeamPanel>();
    // Only an empty container and two templates: the panel fills the container itself, so nothing
    // of the chat or of another team's page is built here.
    panel.content = Kit::Group(root, Place::Fill(), "Content");
    panel.otherTeamInfoPanel = kOtherTeamInfo;
    panel.teamChatPanel = TeamChatSource();
}

void WithoutTeamPanelLayout(Object& root) {
    root.SetPlace(Place::Fill());
    auto& panel = root.Add<WithoutTeamPanel>();
    panel.header = Kit::Group(root, Place::TopBand(kTabsHeight, 20, 40), "Header");
    // The panel learns of a choice through ShowTab. Reordering, adding or removing a caption has
    // to be matched there and in the templates below.
    auto& tabs = Kit::Tabs(*panel.header, Place::Fill(), {"Join", "Search", "Create"});
    tabs.onSelected.Subscribe(panel, &WithoutTeamPanel::ShowTab);
    panel.tabs = tabs;
    // The header starts 20 down and ends at 160; with a tab height of 140 the content starts at
    // 180, which leaves a gap of 20.
    panel.content = Kit::Group(root, Place::Fill({0, kTabsHeight + 40, 0, 0}), "Content");
    panel.teamJoinPanel = {"TeamJoinPanel", TeamJoinLayout};
    panel.teamSearchPanel = {"TeamSearchPanel", TeamSearchLayout};
    panel.teamCreatePanel = {"TeamCreatePanel", TeamCreateLayout};
    panel.otherTeamInfoPanel = kOtherTeamInfo;
}

void NotEnoughCoinsLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "Not Enough Coins"});
    popup.Hero("icons/coins_3");
    popup.Message(
        fmt::format("A new team costs {} coins.<br>Get more in the shop!", TeamsConstants::CREATE_TEAM_COST));
    // This button gets two actions, closing the popup and opening the shop page. The popup has no
    // panel component of its own, so the button itself is passed as the receiver of its click.
    auto& shop = popup.MainButton("Shop");
    ClosesPopup(shop, root);
    shop.Wire(shop, [] { NavigationController::Instance()->SelectPanel(MenuPage::kShop); });
    ClosesPopup(popup.close, root);
}

void AddLockedCover(Object& content, TeamsUIManager& manager) {
    Object& cover = Kit::Group(content, Place::Fill(), "Locked");
    // The picture is 560 high around 300 above the centre, so it covers 20 to 580. The card is 300
    // high around 240 below the centre and covers -390 to -90, so the two do not touch.
    Object& picture = Kit::Group(cover, Place::Centre({0, 300}, {560, 560}), "Hero");
    Kit::Rays(picture, Place::Fill(-200), Kit::kBlue.top);
    Kit::Bob(Kit::Icon(picture, Place::Fill(), "social/teams_hero"));
    Kit::Sway(Kit::Icon(picture, Place::BottomRight({-20, 30}, {220, 220}), "icons/lock"), 6);
    Image& card = Kit::Card(cover, Place::Centre({0, -240}, {820, 300}));
    // Left empty for the manager to fill before it shows the cover.
    manager.lockedDescription = Kit::Body(card, Place::Fill({40, 30, 40, 44}), "", Kit::kHeadingSize);
    manager.lockedCover = cover;
    cover.SetActive(false);
}

}  // namespace

// Makes a new template on each call, while OtherTeamInfoSource returns a copy of the constant that
// the panels here also use.
Template MyTeamInfoSource() {
    return {"MyTeamInfoPanel", MyTeamInfoLayout};
}

Template OtherTeamInfoSource() {
    return kOtherTeamInfo;
}

void AddTeamsPage(const MenuUi& menu) {
    Object& root = menu.pages.teams.AddChild("Teams");
    const auto page = Kit::Page(root, {.title = "Team", .closable = false});
    // The fields are filled after the component is added, so code that runs inside Add cannot
    // count on them.
    auto& manager = root.Add<TeamsUIManager>();
    root.Add<TeamsPageStateManager>();
    manager.headerText = page.title;
    manager.pages = menu.pages.teams.GetInParents<PageView>();
    manager.pageIndex = MenuPage::kTeams;
    // The bottom inset keeps the team content above the navigation bar. The cover and the notices
    // are placed in the whole content area instead.
    manager.contentParent = Kit::Group(page.content, Place::Fill({0, 0, 0, kNavBarHeight}), "TeamContent");
    manager.teamPanel = {"TeamPanel", TeamPanelLayout};
    manager.withoutTeamPanel = {"WithoutTeamPanel", WithoutTeamPanelLayout};
    AddLockedCover(page.content, manager);
    manager.offlineNotice = AddNotice(page.content, "Offline", "social/teams_hero",
                                      "You are offline.<br>Connect to meet the teams!");
    manager.offlineNotice->SetActive(false);
    manager.comingSoon =
        Kit::Label(page.content, Place::Centre({0, 0}, {800, 200}), "Coming soon!", Kit::kTitleSize).object;
    manager.notEnoughCoinPopup = menu.AddPopup("TeamsNotEnoughCoins", NotEnoughCoinsLayout);
    // Attached to the root and not to the page's content, so it spans the whole screen of this
    // page, title included.
    manager.loading = AddLoading(root);
}

}  // namespace Systems
