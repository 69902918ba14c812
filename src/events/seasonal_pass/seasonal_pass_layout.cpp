/*
 * Builds the season's button and its three screens out of Kit pieces and wires them to the
 * components that drive them. AddSeasonalPass is the way in: it registers PassLayout for the
 * popup, and PassLayout builds the scenery, the lane heads, the list and the footer, then the
 * explanation and the purchase screen under the same root. The code here creates objects, hands
 * over references and subscribes buttons; what the season's state changes is left to the
 * components. Labels made with {0} are gathered in their panel's nameLabels, so a new one has to
 * be added there too.
 */
#include "events/seasonal_pass/seasonal_pass_layout.h"

#include "core/panels/ui_manager.h"
#include "economy/rewards/reward_animation_panel.h"
#include "economy/shop/buy_button.h"
#include "events/common/event_rules.h"
#include "events/seasonal_pass/seasonal_pass_holder.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "events/seasonal_pass/seasonal_pass_panel.h"
#include "meta/menu/menu_ui.h"
#include "meta/start/animation_updaters.h"
#include "meta/start/menu_start_layout.h"

namespace Systems {
namespace {

constexpr char kMagnifier[] = "seasonal_pass/magnifier";
constexpr char kTicket[] = "seasonal_pass/ticket";
constexpr float kRowHeight = 236;
// The height leaves 15 free above and below the cell in a row of 236.
constexpr Vec2 kCellSize{300, 206};
// A cell 300 wide at 250 covers 100 to 400 from the middle, which clears the stage button's 62 and
// stays inside the row's half width of 430.
constexpr float kLaneX = 250;  // From the middle of a row to the middle of its cells.

constexpr char kBankBefore[] = "Activate the {0} Pass to open the bonus bank!";
// The 10 and the 100 are written out here and below, not read from BONUS_BANK_KEYS and
// BONUS_BANK_DEPOSIT, so a change to those has to be repeated in the texts.
constexpr char kBankAfter[] = "Open every stage: then each 10 magnifying glasses put 100 coins in the bank.";
constexpr char kBankDone[] =
    "Every 10 magnifying glasses put 100 coins in the bank. It pays when the season ends!";

// Makes one reward cell and its claim button. Both lanes use it: the sign of x picks the side, and
// isSpecial picks the palette and the name.
SeasonalPassContentItem& AddCell(Object& row, float x, bool isSpecial) {
    const Kit::Palette& palette = isSpecial ? Kit::kGold : Kit::kPaper;
    Kit::PushButton& face =
        Kit::BareButton(row, Place::Centre({x, 0}, kCellSize), isSpecial ? "Special" : "Free");
    auto& cell = face.object.Add<SeasonalPassContentItem>();
    Kit::Card(*face.face, Place::Fill(), palette);
    cell.viewPosition = Kit::Group(*face.face, Place::Centre({0, 22}, {140, 140}), "View");
    cell.completedMark = Kit::Icon(*face.face, Place::Centre({0, 10}, {130, 130}), "icons/tick").object;
    cell.lockMark = Kit::Icon(*face.face, Place::TopRight({-10, -10}, {76, 76}), "icons/lock").object;
    face.Wire(cell, &SeasonalPassContentItem::OnTapped);
    // The claim button hangs on the row, not on the cell's face, but calls the same component. It
    // straddles the cell's lower edge: the cell ends 103 below the middle, and the button covers
    // 50 to 134 below it.
    auto& claim = Kit::TextButton(row, Place::Centre({x, -92}, {210, 84}), "Claim");
    claim.object.name = "Claim";
    claim.Wire(cell, &SeasonalPassContentItem::Claim);
    cell.claimButton = claim;
    return cell;
}

// The template for one stage. It holds only placeholders such as the "1", because the row's
// component receives the references and fills them in for its own stage.
void RowLayout(Object& root) {
    root.SetPlace(Place::Sized(860, kRowHeight));
    auto& row = root.Add<SeasonalPassContentElement>();
    Image& glow = Kit::Shape(root, Place::Fill({4, 8, 4, 8}), "ui/pill", Kit::kGold.top.WithAlpha(0.55f));
    glow.fill = Image::Fill::Left;
    row.currentStageLines = {glow};

    // Two units taller than the row, so the tracks of neighbouring rows overlap instead of leaving
    // a gap. The list's spacing of 0 is part of this.
    Kit::Shape(root, Place::Centre({0, 0}, {40, kRowHeight + 2}), "ui/rounded", Kit::kShade);
    row.rowFill =
        Kit::Shape(root, Place::Centre({0, 0}, {26, kRowHeight + 2}), "ui/rounded", Kit::kGreen.top);
    // Filling from the top makes progress run down the list, from one row into the next.
    row.rowFill->fill = Image::Fill::Top;

    Kit::PushButton& stage = Kit::BareButton(root, Place::Centre({0, 0}, {124, 124}), "Stage");
    row.collectedSprite = Kit::Skin("round", Kit::kGreen);
    row.notCollectedSprite = Kit::Skin("round", Kit::kGrey);
    // Starts in the grey skin; both skins are kept on the row so that it can swap them when the
    // stage changes state.
    row.numberField = Kit::Shape(*stage.face, Place::Fill(), row.notCollectedSprite);
    row.txtStage = Kit::Label(*stage.face, Place::Fill(14), "1", Kit::kHeadingSize).SingleLine();
    row.imgStar = Kit::Icon(*stage.face, Place::Fill(12), "icons/star").object;
    stage.Wire(row, &SeasonalPassContentElement::OnStageTapped);

    row.FreeItem = AddCell(root, -kLaneX, false);
    row.SpecialItem = AddCell(root, kLaneX, true);
}

void BankLayout(Object& content, SeasonalPassPanel& panel) {
    Image& card = Kit::Card(content, Place::Sized(860, 380), Kit::kPurple);
    card.object.name = "BonusBank";
    auto& bank = card.object.Add<SeasonalPassBonusBank>();
    Image& jar = Kit::Icon(card, Place::Left({140, 10}, {230, 230}), "seasonal_pass/bank");
    Kit::Breathe(jar);
    bank.lockImage = Kit::Icon(jar, Place::BottomRight({-20, 20}, {100, 100}), "icons/lock").object;
    Kit::Label(card, Place::Top({130, -56}, {560, 72}), "Bonus Bank", Kit::kHeadingSize);
    // Left empty, because the wording depends on how far the pass has come: the bank holds three
    // texts to choose from.
    bank.txtDescription = Kit::Label(card, Place::Centre({130, 10}, {560, 130}), "", Kit::kSmallSize);
    bank.textBeforeActivation = kBankBefore;
    bank.textAfterActivation = kBankAfter;
    bank.textAfterActivationAndDone = kBankDone;
    const auto fill = Kit::ProgressBar(card, Place::Bottom({150, 66}, {500, 70}), Kit::kGold);
    Kit::Icon(fill.object, Place::Left({-10, 0}, {90, 90}), "icons/coin");
    bank.fillObject = fill.object;
    bank.fillImage = fill.fill;
    bank.fillText = fill.label;
    panel.bonusBank = bank;
}

Object& AddScenery(const Kit::PopupParts& popup, SeasonalPassPanel& panel) {
    Object& scenery = AddEventScenery(popup, Kit::kFestival, 300);
    Kit::Rays(scenery, Place::Left({170, 0}, {520, 520}));
    Kit::Breathe(Kit::Icon(scenery, Place::Left({170, 0}, {320, 320}), "seasonal_pass/hero"));

    Object& side = Kit::Group(scenery, Place::Fill({340, 20, 20, 20}), "Progress");
    Kit::Label(side, Place::TopLeft({80, -40}, {160, 60}), "Ends in", Kit::kSmallSize);
    panel.txtDuration = Kit::TimerChip(side, Place::TopRight({-150, -40}, {300, 64})).label;

    const auto bar = Kit::ProgressBar(side, Place::BottomLeft({250, 70}, {360, 80}), Kit::kGold);
    panel.imgKeyFill = bar.fill;
    panel.txtKeyCount = bar.label;
    Kit::Bob(Kit::Icon(bar.object, Place::Left({-20, 0}, {130, 130}), kMagnifier), 6);
    // Two bursts are collected in particles, this one on the key bar and a second on the stage
    // number.
    panel.particles.push_back(Kit::StarBurst(bar.object, Place::Fill(-40)).object);

    Image& disc =
        Kit::Shape(side, Place::BottomRight({-66, 70}, {124, 124}), Kit::Skin("round", Kit::kPurple));
    disc.object.name = "StageNumber";
    panel.imgStageNumber = disc.object;
    panel.txtStageNumber = Kit::Label(disc, Place::Fill(16), "1", Kit::kHeadingSize).SingleLine();
    panel.particles.push_back(Kit::StarBurst(disc, Place::Fill(-60)).object);
    // Runs after both bursts have been added, so that neither plays before the panel asks for it.
    // A burst added below this loop would start out active.
    for (const Ref<Object>& particle : panel.particles) particle->SetActive(false);
    return scenery;
}

void AddLaneHeads(Object& paper, SeasonalPassPanel& panel) {
    Object& heads = Kit::Group(paper, Place::TopBand(96, 350, 30), "Lanes");
    Kit::Ribbon(heads, Place::Centre({-kLaneX, 0}, {280, 90}), "FREE", Kit::kGreen);
    // Shifted 20 towards the middle to make room for the icon: the ribbon covers 100 to 360 and
    // the icon 360 to 460.
    Text& pass = Kit::Ribbon(heads, Place::Centre({kLaneX - 20, 0}, {260, 90}), "{0}", Kit::kGold);
    panel.nameLabels.push_back(pass);
    auto& icon = Kit::BareButton(heads, Place::Centre({kLaneX + 160, 4}, {100, 100}), "PassIcon");
    Kit::Sway(Kit::Icon(*icon.face, Place::Fill(), kTicket));
    icon.Wire(panel, &SeasonalPassPanel::OnBtnPassIconClicked);
    panel.btnPassIcon = icon;
}

SeasonalPassInfoPanel& InfoLayout(Object& parent) {
    Object& root = Kit::Group(parent, Place::Fill(), "SeasonalPassInfo");
    // Starts hidden, since it is built together with the pass screen but shown only on request.
    root.SetActive(false);
    const auto popup = Kit::Popup(root, {.title = "{0} Pass", .height = 1340, .palette = Kit::kPurple});
    auto& info = root.Add<SeasonalPassInfoPanel>();
    info.nameLabels = {popup.title};
    Object& scenery = AddEventScenery(popup, Kit::kFestival, 300);
    Kit::Breathe(Kit::Icon(scenery, Place::Centre({0, 0}, {300, 300}), "seasonal_pass/hero"));
    AddEventSteps(popup.paper, Place::TopBand(300, 360, 20),
                  {{kMagnifier, "Win levels to find magnifying glasses"},
                   {"icons/gift", "Open stages and claim their rewards"},
                   {kTicket, "Activate the pass for the special rewards"}});
    // The level is part of the text and does not follow the event's unlock rules by itself.
    popup.Message("Magnifying glasses come from level 37 on. Hard levels give more!", 150);
    popup.MainButton("Got it").Wire(info, &SeasonalPassInfoPanel::DeActivate);
    popup.close.onClick.Subscribe(info, UIManager::ClickFeedback);
    popup.close.Wire(info, &SeasonalPassInfoPanel::DeActivate);
    // A button without art over the whole dimmer, so that a tap there reaches the panel as well.
    Kit::Group(popup.dimmer, Place::Fill(), "Background")
        .Add<Button>()
        .Wire(info, &SeasonalPassInfoPanel::OnTapped);
    return info;
}

SeasonalPassActivatePanel& ActivateLayout(Object& parent) {
    Object& root = Kit::Group(parent, Place::Fill(), "SeasonalPassActivate");
    root.SetActive(false);
    const auto popup = Kit::Popup(root, {.title = "{0} Pass", .height = 1380, .palette = Kit::kPurple});
    auto& panel = root.Add<SeasonalPassActivatePanel>();
    Object& scenery = AddEventScenery(popup, Kit::kSunset, 330);
    Kit::Rays(scenery, Place::Centre({0, 0}, {700, 700}));
    Kit::Breathe(Kit::Icon(scenery, Place::Centre({0, 0}, {340, 340}), "seasonal_pass/hero"));
    Kit::Sparkles(scenery);

    Object& perks = Kit::ColumnOf(popup.paper, Place::TopBand(460, 370, 30), 16);
    // Adds one line to the column and returns its text, so that a caller can register a label that
    // carries {0}.
    const auto perk = [&](Sprite icon, std::string text) -> Text& {
        Object& row = Kit::Group(perks, Place::Sized(800, 130), "Perk");
        Kit::Well(row, Place::Fill());
        Kit::Icon(row, Place::Left({80, 0}, {110, 110}), icon);
        return Kit::Body(row, Place::Fill({160, 8, 16, 8}), std::move(text), Kit::kSmallSize)
            .Align(TextAlign::Left);
    };
    // The list is evaluated in order, so this perk is made before the two below and leads the
    // column. It is the only one of the three with {0}, which is why the others' results are
    // dropped.
    panel.nameLabels = {popup.title, perk(kTicket, "Every special reward of the {0} Pass")};
    // The lives here and the coins below are plain text; they have to be kept equal to
    // LIVES_WITH_PASS and BONUS_BANK_MAX by hand.
    perk("icons/heart", "Up to 8 lives");
    perk("seasonal_pass/bank", "A bonus bank of up to 5 000 coins");

    Object& ends = Kit::Group(popup.paper, Place::BottomBand(80, 30), "Ends");
    Kit::Body(ends, Place::Left({170, 0}, {300, 70}), "Ends in", Kit::kSmallSize);
    panel.txtDuration = Kit::TimerChip(ends, Place::Right({-230, 0}, {300, 64})).label;

    AddBuyButton(popup.footer, Place::Centre({0, 0}, {560, 170}), ItemType::SEASONAL_PASS,
                 IAP_info::menu_popup);
    popup.close.Wire(panel, &SeasonalPassActivatePanel::OnBtnCloseClicked);
    panel.btnClose = popup.close;
    return panel;
}

void PassLayout(Object& root) {
    const auto popup =
        Kit::Popup(root, {.title = "{0} Pass", .height = 1800, .width = 1000, .palette = Kit::kPurple});
    auto& panel = root.Add<SeasonalPassPanel>();
    // This assignment replaces the whole list, so it has to come before AddLaneHeads, which
    // appends the special lane's ribbon.
    panel.nameLabels = {popup.title};
    AddScenery(popup, panel);
    AddLaneHeads(popup.paper, panel);

    // The list begins 460 down, just below the lane heads, which end at 350 + 96 = 446.
    const auto list = Kit::ScrollColumn(popup.paper, Place::Fill({10, 460, 10, 12}), 0, Insets::All(10));
    list.content.name = "Stages";
    panel.scroll = list.view;
    panel.rowsParent = list.content;
    panel.rowTemplate = {"SeasonalPassRow", RowLayout};
    // The bank's card goes into the same column that serves as rowsParent, so it scrolls with the
    // stages. Code that clears or counts the column's children has to allow for it.
    BankLayout(list.content, panel);

    Object& activate = Kit::Group(popup.footer, Place::Fill(), "ActivateArea");
    auto& buy =
        Kit::IconButton(activate, Place::Centre({0, 0}, {600, 170}), kTicket, "Activate Pass", Kit::kGold);
    buy.object.name = "ActivatePass";
    buy.Wire(panel, &SeasonalPassPanel::OnBtnActivateClicked);
    panel.btnActivate = buy;
    panel.activateButtonParent = activate;
    // Fills the same footer as the purchase button above. The panel gets both objects because only
    // one of them fits the pass's state at a time.
    Object& activated = Kit::Group(popup.footer, Place::Fill(), "Activated");
    Kit::Icon(activated, Place::Centre({-250, 0}, {130, 130}), kTicket);
    Kit::Label(activated, Place::Centre({60, 0}, {480, 110}), "{0} Pass<br>Activated!", Kit::kHeadingSize,
               Kit::kGolden);
    panel.activatedBadge = activated;
    // The label just made is the only text under this object, so the lookup finds it. Another text
    // added here could be found in its place.
    panel.nameLabels.push_back(activated.GetInChildren<Text>());

    auto& info = Kit::InfoButton(popup.window);
    info.Wire(panel, &SeasonalPassPanel::OnBtnInfoClicked);
    panel.btnInfo = info;
    popup.close.Wire(panel, &SeasonalPassPanel::OnBtnCloseClicked);
    panel.btnClose = popup.close;
    // Both screens need the finished root as their parent, and the panel keeps them to open from
    // its own buttons.
    panel.infoPanel = InfoLayout(root);
    panel.activatePanel = ActivateLayout(root);
}

}  // namespace

void AddSeasonalPass(const MenuUi& menu) {
    BasePanel& popup = menu.AddPopup("SeasonalPassPopup", PassLayout);
    const SideButton side = menu.AddSideButton({.name = "SeasonalPass",
                                                .art = "seasonal_pass/icon",
                                                .side = Kit::Side::Right,
                                                .unlockedLevel = EventUnlockLevel::kSeasonalPass,
                                                .tutorial = MenuStarterTutorialType::SeasonalPass});
    auto& holder = side.object.Add<SeasonalPassHolder>();  // Hiding it closes up the column.
    holder.panel = popup;
    holder.ribbon = AddEventRibbon(side);
    // The "0" is a placeholder that the holder's ShowState overwrites.
    const auto badge = Kit::CornerBadge(*side.button.face, "0");
    holder.badge = badge.object;
    holder.txtBadgeCount = badge.label;
    side.button.Wire(holder, &SeasonalPassHolder::OnClicked);
    AddFlyIn(side, AnimationType::Magnifier, kMagnifier).textUpdater =
        side.button.object.Add<SeasonalPassAnimationTextUpdater>();
    // Not over a payout of the pass that the menu's arrival has just opened.
    AddAfterWinStep(menu, {.state = MenuStarterState::BonusBank,
                           .order = 50,
                           .isDue =
                               [] {
                                   const auto claim = RewardAnimationPanel::Instance();
                                   // An open claim panel puts the step off. The check for the
                                   // manager is needed too, because show uses the instance without
                                   // testing it.
                                   return !(claim && claim->object.IsActive()) &&
                                          SeasonalPassManager::Instance();
                               },
                           .show =
                               [] {
                                   // Catches a season that ran out after the menu was loaded, and
                                   // carries on a settlement whose bank has been paid but whose
                                   // state is not yet reset. In a running season the call returns
                                   // at once.
                                   SeasonalPassManager::Instance()->CheckSeasonDuration();
                                   return false;
                               }});
}

}  // namespace Systems
