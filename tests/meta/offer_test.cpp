// The gates of the side buttons, the scheduled countdowns and the special offer.
#include "economy/shop/shop_package_items.h"
#include "meta/menu_test.h"
#include "meta/offer/event_timer.h"
#include "platform/device/clock.h"

namespace Systems {
namespace {

using Offer = MenuTest;

TEST_F(Offer, ItsButtonFollowsTheLevelAndTheSchedule) {
    StartQuietMenu({.record = R"({"level": 16})"});
    EXPECT_FALSE(FindTappable("SpecialOffer"));
    Player().level = 17;

    // Writes an end that lies the given minutes from now and reloads the menu, so that the button
    // is built from the new schedule.
    const auto caption = [this](bool isActive, TimeFormat format, double minutesLeft) {
        const std::string end = Clock::Now().AddMinutes(minutesLeft).ToString("dd-MM-yyyy HH:mm:ss");
        EventTimer::liveEventsConfig[EventCategory::specialOffer] = {0, isActive, format, "", end};
        ReloadMenu();
        return FindTappable("SpecialOffer") ? TextOf("SpecialOffer") : "hidden";
    };
    EXPECT_EQ(caption(false, TimeFormat::dayHour, 90), "hidden");
    EXPECT_EQ(caption(true, TimeFormat::dayHour, -1), "Finished");
    // A million minutes is almost 700 days, too far off for a countdown, so the plain name is
    // shown.
    EXPECT_EQ(caption(true, TimeFormat::dayHour, 1e6), "Offer");
    // 50.5 hours are 2 days, 2 hours and a half; the half is cut off and leaves room for the time
    // the reload takes.
    EXPECT_EQ(caption(true, TimeFormat::dayHour, 50.5 * 60), "2d 2h");
    EXPECT_EQ(caption(true, TimeFormat::dayHourMinute, 61.5), "0d 1h 1m");

    ShopPackageItems::packageItems[ItemType::SPECIAL_OFFER_PACK] = {{PlayerDataType::coin, 5000},
                                                                    {PlayerDataType::infiniteLife, 120}};
    Tap("SpecialOffer");
    Wait(0.5f);
    // The 120 is in minutes and reads as 2 hours.
    EXPECT_TRUE(Shows("5 000") && Shows("2 h"));
}

TEST(LiveEvents, AnUnreadableEndGivesNoTimeAndAMissingOneCountsFromMidnight) {
    // The day comes first in this format, so 31 stands where the month belongs and the date cannot
    // be read.
    EventTimer::liveEventsConfig[EventCategory::tournament].endDate = "12-31-2099 00:00:00";
    EXPECT_FALSE(EventTimer::GetOfferEndTimeFromConfig(EventCategory::tournament, 2));
    EXPECT_EQ(Clock::Now() + *EventTimer::GetOfferEndTimeFromConfig(EventCategory::challange, 2),
              Clock::Today().AddDays(2));
}

}  // namespace
}  // namespace Systems
