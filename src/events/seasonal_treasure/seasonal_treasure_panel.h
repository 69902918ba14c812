// The seasonal treasure's screens: its button in the menu, and the ladder of three offer cards, the open
// offer first. A claim flies the offer's items out of the first card and moves the ladder up a place.
#pragma once

#include <array>

#include "core/common/systems.h"
#include "core/panels/base_panel.h"
#include "economy/rewards/booster_view.h"
#include "economy/shop/buy_button.h"
#include "engine/tween/tween.h"
#include "engine/ui/held_blocker.h"
#include "events/common/event_widgets.h"
#include "events/seasonal_treasure/seasonal_treasure_data.h"

namespace Systems {

class SeasonalTreasureManager;

class SeasonalTreasureHolder : public Component {
public:
    Ref<EventRibbon> ribbon;
    Ref<BasePanel> panel;

    void OnClicked();

    void Awake() override;
    void OnEnable() override;
};

class SeasonalTreasureContentElement : public Component {
public:
    static constexpr char CLAIM_PREVIOUS_OFFER[] = "Claim previous offer to unlock!";
    static constexpr char FREE_TEXT[] = "FREE";
    static constexpr char AD_TEXT[] = "WATCH AD";
    static constexpr char DEFAULT_PRICE[] = "$109.99";

    Ref<Kit::PushButton> btnBuy;  // Its parent is the button area.
    Ref<BuyButton> buyButton;
    Ref<Object> tickObj;
    Ref<Object> objLockedImage;
    Ref<Object> lockIcon;  // Where the lock jumps off when the card opens.
    Ref<Image> imgCard;
    Sprite openSprite;
    Sprite lockedSprite;
    Ref<Object> itemsContentParent;
    std::vector<Ref<BoosterView>> boosterViews;
    std::optional<SeasonalTreasureRewardData> data;
    bool isLocked = true;
    Event<SeasonalTreasureRewardData> Received;

    // Without an offer the card hides. iapIndex is the price tier of a paid offer, from 0.
    void SetContent(const std::optional<SeasonalTreasureRewardData>& offer, bool locked, int iapIndex);
    void OnBtnBuyClicked();
    void OnReceivedAdRewards() { ClaimIf(TreasureCurrency::kAd); }
    void OnReceivedIAPRewards() { ClaimIf(TreasureCurrency::kIap); }
    void Buy();
    void SwapButtonToTick();
    void SwapTickToButton();
    void LockAnimation(std::function<void()> onComplete);
    void AddView(const std::string& type, int amount);
    void ClearViews();
    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }

    void Awake() override;

private:
    void ClaimIf(std::string_view currency);
};

// A cell for one item with its amount, for a list that shows an offer item by item. The ladder does not use
// it.
class SeasonalTreasureContentItem : public Component {
public:
    Ref<Image> image;
    Ref<Object> iconPosition;
    Ref<Text> txtAmount;
    Ref<Kit::PushButton> btnInfo;
    std::vector<Ref<BoosterView>> views;

    void SetItem(const SeasonalTreasureItemData& item, bool showsInformation);
    void AddView(const std::string& type, int amount);
    void ClearViews();
};

class SeasonalTreasurePanel : public Component {
public:
    static constexpr int CARDS = 3;
    static constexpr float ITEM_GAP_SECONDS = 0.25f;
    static constexpr float ITEM_SHIFT = 0.2f;  // World units to the left for each pair of items.

    Ref<Kit::PushButton> btnClose;
    Ref<Text> txtDuration;
    std::vector<Ref<SeasonalTreasureContentElement>> contentItems;  // In display order; the first is open.
    Ref<Object> objComplete;  // Shown once every offer of the season is claimed.
    float moveDuration = 1;
    float scaleDuration = 1;
    bool isAnimationActive = false;

    void SetPanel(const SeasonalTreasureData& data);
    void OnReceivedAwards(const SeasonalTreasureRewardData& offer);
    void PlayAnimation();
    void InteruptAnimation();
    void SwitchItem(int index1, int index2);
    void CheckIAPCollectedBoosters();
    void SetDuration();
    void OnBtnCloseClicked();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine FlyItems(SeasonalTreasureRewardData offer);
    // The claimed card goes round to the back, and the next one opens.
    void FinishTurn(std::function<void()> onUnlocked);
    void Rotate();
    void Relayout();
    void Unblock();

    std::array<Vec3, CARDS> _defaultPos{};
    std::optional<SeasonalTreasureData> _data;
    Tween _animationSequence;
    BlockerHold _turn;  // While the ladder moves on.
};

}  // namespace Systems
