/*
 * Shows what the offer's pack holds and how long it lasts. Start fills in the contents from the
 * shop's package list, while OnEnable takes the remaining time from EventTimer anew and starts the
 * popup's own timer, whose changes reach the text through Awake's subscription.
 */
#include "meta/offer/special_offer_popup.h"

#include "economy/rewards/booster_view.h"
#include "economy/shop/shop_package_items.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "meta/offer/event_timer.h"

namespace Systems {

void SpecialOfferPopup::Awake() {
    timer->TimeChanged.Subscribe(*this, &SpecialOfferPopup::ShowTime);
}

void SpecialOfferPopup::OnEnable() {
    const Ref<EventTimer> events = EventTimer::Instance();
    const double seconds = events->GetOfferTimeInSeconds(EventCategory::specialOffer);
    timerGroup->SetActive(seconds <= EventTimer::kLongestCountdown.TotalSeconds());
    Log::Info("Enable");
    // An end that can't be read arrives as 0 seconds and so also shows as finished, without
    // starting the timer.
    if (seconds <= 0) return timerText->SetText(events->timeOverText);
    timer->SetTime(seconds).DisplayDayHourMinute().ShowLetters().StartTimer();
    // Fills the text at once instead of waiting for the first TimeChanged.
    ShowTime();
}

void SpecialOfferPopup::Start() {
    const auto pack = ShopPackageItems::packageItems.find(ItemType::SPECIAL_OFFER_PACK);
    if (pack == ShopPackageItems::packageItems.end()) return;
    for (const auto& [type, amount] : pack->second) {
        Log::Info("CURRENT ITEM KEY: {0}", EnumName(type));
        if (type == PlayerDataType::coin) {
            coinText->SetText(GetNumberFormat(amount));
        } else {
            AddBoosterView(*packageHolder, Place::Sized(150, 150), EnumName(type), amount);
        }
    }
}

}  // namespace Systems
