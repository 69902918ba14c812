/*
 * Builds the life counter and its popup, and ties their parts to the components that fill them.
 * AddLives works on a counter that exists already: it puts LifeUIManager on it, builds the popup,
 * then sorts the parts into a normal and an unlimited display for two InfiniteLifeView components.
 * FillLivesOffer draws the offer without any behaviour, so its caller has to wire the buttons and
 * fill the texts from the parts it returns.
 */
#include "economy/lives/lives_layout.h"

#include "boosters/unlimited/time_mechanic_views.h"
#include "core/panels/base_panel.h"
#include "economy/currencies/currencies_layout.h"
#include "kit/kit.h"

namespace Systems {
namespace {

BasePanel& AddGetMoreLivesPopup(Object& popups) {
    Object& root = popups.AddChild("GetMoreLivesPopup");
    const auto popup = Kit::Popup(root, kLivesOfferLook);
    AddWallet(root, Place::Top({-30, -80}, {290, 78}));

    auto& panel = root.Add<GetMoreLivesPopupUI>();
    // The lives, price and stock are drawn empty; GetMoreLivesPopupUI fills them when it is
    // enabled.
    const LivesOfferParts offer = FillLivesOffer(popup);
    panel.livesText = offer.lives;
    panel.timeLeftText = offer.timeLeft;
    panel.refillCostText = offer.refill.label;
    panel.extraLivesText = offer.extraLives;
    panel.spendExtraLifeButton = offer.extraLife;
    offer.refill.Wire(panel, &GetMoreLivesPopupUI::OnRefillButtonClicked);
    offer.extraLife.Wire(panel, &GetMoreLivesPopupUI::OnSpendExtraLifeButtonClicked);
    popup.close.Wire(panel, &GetMoreLivesPopupUI::Close);
    // Hidden until the plus button opens it.
    root.SetActive(false);
    // This is the BasePanel that GetMoreLivesPopupUI::Close looks up on the same object, so both
    // have to sit on the root.
    return root.Add<PlainPopup>();
}

}  // namespace

LivesOfferParts FillLivesOffer(const Kit::PopupParts& popup) {
    Image& heart = popup.Hero("icons/heart", 400);
    Text& lives = Kit::Label(heart, Place::Centre({0, 14}, {240, 200}), "", 170, Kit::Outlined(Kit::kRed));
    Kit::Body(popup.paper, Place::BottomBand(70, 150, 40), "Next life in", 52);
    Text& timeLeft = Kit::TimerChip(popup.paper, Place::Bottom({10, 90}, {330, 92})).label;

    Object& buttons = Kit::ColumnOf(popup.footer, Place::Fill(), 8);
    auto& refill = Kit::PriceButton(buttons, Place::Sized(640, 170), "Refill", "");
    refill.object.name = "Refill";
    auto& extra = Kit::IconButton(buttons, Place::Sized(640, 160), "icons/heart", "Extra Life", Kit::kGold);
    // The badge on the extra life button holds the number in stock, not the number of lives the
    // button gives.
    return {lives, timeLeft, refill, extra, Kit::CornerBadge(*extra.face).label};
}

LifeUIManager& AddLives(const Kit::IconAndLabel& counter, Object& popups) {
    auto& lives = counter.object.Add<LifeUIManager>();
    lives.getMoreLivesPopup = AddGetMoreLivesPopup(popups);
    // The counter's own label becomes the countdown, since the number of lives goes on the heart.
    lives.timeLeftText = counter.label;
    auto& plus = Kit::PlusButton(counter.object);
    plus.object.name = "AddLife";
    plus.Wire(lives, &LifeUIManager::AddLifeButton);
    // LifeUIManager hides the whole button while the lives are full.
    lives.addLifeButton = plus.object;

    // The two displays have a heart each. Both lie in the counter's icon, so they swell with it.
    const float height = Kit::HeightOf(counter.object, 80);
    // The icon's own picture is switched off but its object stays, as the parent of both hearts.
    // Text sizes follow the counter: at a height of 80 the number is 49.6 high.
    counter.icon.SetEnabled(false);
    Image& heart = Kit::Icon(counter.icon, Place::Fill(), "icons/heart");
    lives.countText = Kit::Label(heart, Place::Fill({0, 0, 0, height * 0.08f}), "", height * 0.62f,
                                 Kit::Outlined(Kit::kRed));
    const auto extra = Kit::Badge(heart, Place::BottomRight({-8, 10}, {54, 52}), "", Kit::kGreen);
    // The frame is hidden as a whole when there are no extra lives, so no zero is shown.
    lives.extraCountFrame = extra.object;
    lives.extraCountText = extra.label;

    // One parent for the countdown and the plus button lets a view switch both through one object.
    // The group fills the counter, so parts that keep their local place stay where they were.
    Object& normal = Kit::Group(counter.object, Place::Fill(), "Normal");
    counter.label.object.SetParent(normal, Keep::LocalPlace);
    plus.object.SetParent(normal, Keep::LocalPlace);
    Text& timeLeft = Kit::Label(counter.object, Place::Fill({height * 0.9f, 0, height * 0.3f, 0}), "",
                                height * 0.54f, Kit::kGolden)
                         .SingleLine();
    auto& words = counter.object.Add<InfiniteLifeView>();
    words.objRawField = normal;
    words.objInfiniteField = timeLeft.object;
    words.txtRemainingTime = timeLeft;

    // A second view for the hearts, because they lie in the icon, outside the group above. It gets
    // no text of its own; the remaining time is shown by the first.
    auto& hearts = counter.icon.object.Add<InfiniteLifeView>();
    hearts.objRawField = heart.object;
    hearts.objInfiniteField = Kit::Icon(counter.icon, Place::Fill(), "icons/heart_unlimited").object;
    return lives;
}

}  // namespace Systems
