/*
 * Builds the daily gift popup and the side button that opens it, and ties both to one
 * DailyRewardManager. The manager is created first, since the popup's layout stores the cards, the
 * countdown and the main button's text in it, and the side button then adds its animator and
 * ribbon. Cards are pushed in the order of the days, so a card's position in the manager is its
 * day counted from 0.
 */
#include "economy/daily_gift/daily_reward_manager.h"
#include "meta/menu/menu_ui.h"
#include "meta/start/menu_starter_popup_manager.h"

namespace Systems {
namespace {

constexpr Vec2 kCardSize{250, 290};
constexpr float kGap = 18;
// Indexed by a gift's tier, which therefore has to be 0, 1 or 2.
constexpr const char* kBoxes[] = {"icons/gift_blue", "icons/gift", "icons/gift_purple"};

DailyReward AddDayCard(Object& paper, Place place, int day) {
    const bool isLast = day == DailyRewardManager::kDays - 1;
    const Kit::Palette& palette = isLast ? Kit::kPurple : Kit::kBlue;
    Object& card = Kit::Card(paper, place, palette).object;
    // The negative inset makes the gold reach 6 beyond the card on each side. Rays and sparkles
    // are built inside it, so they show and hide along with it.
    Image& highlight = Kit::Card(card, Place::Fill(-6), Kit::kGold);
    Kit::Rays(highlight, Place::Centre({0, -20}, {250, 250}), kWhite);
    Kit::Sparkles(highlight);
    Kit::Label(card, Place::TopBand(64, 14), fmt::format("Day {}", day + 1), 48);

    Object& gift = Kit::Group(card, Place::Centre({0, -22}, {180, 180}), "GiftBox");
    // Only the last card is wide enough for extras on both sides of the box. They are children of
    // the box's group, so hiding the gift hides them too.
    if (isLast) {
        Kit::Icon(gift, Place::Centre({-190, -14}, {150, 150}), "icons/coins_3");
        Kit::Icon(gift, Place::Centre({185, -14}, {140, 140}), "icons/booster_magnet");
    }
    // The last value grows with the day, 2.4 for the first card and 2.6 for the second, so the
    // boxes do not sway in step.
    Kit::Sway(Kit::Icon(gift, Place::Fill(isLast ? -8 : 4), kBoxes[DailyGift::OfDay(day).tier]), 3,
              2.4f + 0.2f * static_cast<float>(day));
    // Fills DailyReward by position: highlight, tick, gift. Keep this order in line with its
    // members.
    return {highlight.object, Kit::Icon(card, Place::Centre({0, -22}, {150, 150}), "icons/tick").object,
            gift};
}

void DailyGiftLayout(Object& root, DailyRewardManager& manager) {
    const auto popup =
        Kit::Popup(root, {.title = "Daily Gift", .height = 1480, .width = 960, .palette = Kit::kRed});
    // The step from one card's centre to the next: 268 across and 308 down.
    const Vec2 pitch = kCardSize + kGap;
    // The first row's centre: a margin of 60 and half a card, 145, give -205.
    const float top = -60 - kCardSize.y / 2;
    for (int day = 0; day < DailyRewardManager::kDays - 1; ++day) {
        // Three cards to a row, the middle one on the centre line. Day index 4 falls in column 1
        // of row 1, so its centre is 0 across and -205 - 308 = -513 down.
        const Vec2 centre = Vec2(0, top) + Vec2(day % 3 - 1, -(day / 3)) * pitch;
        manager.cards.push_back(AddDayCard(popup.paper, Place::Top(centre, kCardSize), day));
    }
    // The last day has the third row to itself, as wide as three cards with their gaps: 3 * 268 -
    // 18 = 786. The fixed two rows above it hold at most six cards.
    const Place wide = Place::Top({0, top - 2 * pitch.y}, {3 * pitch.x - kGap, kCardSize.y});
    manager.cards.push_back(AddDayCard(popup.paper, wide, DailyRewardManager::kDays - 1));

    Kit::Body(popup.paper, Place::Bottom({-180, 80}, {340, 70}), "Next gift in");
    manager.countdownText = Kit::TimerChip(popup.paper, Place::Bottom({180, 80}, {310, 80})).label;
    auto& main = popup.MainButton("CLAIM");
    main.object.name = "ClaimDailyGift";
    main.Wire(manager, &DailyRewardManager::OnMainButtonClicked);
    manager.mainButtonText = main.label;
    ClosesPopup(popup.close, root);
}

}  // namespace

void AddDailyGift(const MenuUi& menu) {
    auto& manager = menu.scene.AddChild("DailyRewardManager").Add<DailyRewardManager>();
    manager.popup = menu.AddPopup("DailyGiftPopup", [&](Object& root) { DailyGiftLayout(root, manager); });
    // The same popup is registered here and opened by the side button below, so both work on one
    // set of cards.
    MenuStarterPopupManager::Instance()->dailyRewardPopup = manager.popup;

    const SideButton side = menu.AddSideButton({.name = "DailyGift",
                                                .art = "economy/calendar",
                                                .side = Kit::Side::Left,
                                                .unlockedLevel = DailyRewardManager::unlockedLevel - 1});
    side.button.Wire(manager, &DailyRewardManager::SetDailyRewardButton);
    side.Opens(*manager.popup);
    manager.menuAnimator = side.button.icon->object.Add<Animator>("rigs/daily_gift");
    // The ribbon is built without a text; the manager keeps its image and its label.
    const auto ribbon = Kit::Badge(*side.button.face, Place::Bottom({0, 18}, {190, 58}), "", Kit::kGold);
    manager.ribbon = ribbon.object.Get<Image>();
    manager.menuText = ribbon.label.SetStyle(Kit::kOutlined);
}

}  // namespace Systems
