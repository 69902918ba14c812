/*
 * Moves the test clock to check how unlimited periods add up and how a view shows them. Grants go
 * through the player's record or straight to TimeMechanic, and frames must run after each move of
 * the clock before the view shows the new time.
 */
#include <gmock/gmock.h>

#include "boosters/unlimited/time_mechanic_views.h"
#include "core/record/data_manager.h"
#include "engine/object/frame.h"
#include "engine/object/template.h"

namespace Systems {
namespace {

TEST(Unlimited, AGrantExtendsARunningPeriodAndStartsAnExpiredOneAfresh) {
    const std::pair<PlayerDataType, UnlimitedPeriod> kinds[] = {
        {PlayerDataType::infiniteLife, TimeMechanic::kLife},
        {PlayerDataType::infiniteLightningBooster, TimeMechanic::kLightning},
        {PlayerDataType::infiniteMushroomBooster, TimeMechanic::kMushroom},
        {PlayerDataType::infiniteFreezeTimeBooster, TimeMechanic::kFreezeTime},
    };
    for (const auto& [type, period] : kinds) {
        // A kind that was never granted ends at the minimum date.
        EXPECT_EQ(period.EndDate(), DateTime::MinValue());
        DataManager::AddToPlayerState(type, 60);
        Clock::Advance(TimeSpan::FromMinutes(50));
        DataManager::AddToPlayerState(type, 30);
        // Of the first 60 minutes 10 are left after 50, and the new 30 make 40.
        EXPECT_EQ(period.RemainingTime().TotalMinutes(), 40);
        Clock::Advance(TimeSpan::FromMinutes(100));
        EXPECT_FALSE(period.IsRunning());
        DataManager::AddToPlayerState(type, 30);
        // The period ended 60 minutes ago. Adding to that old end would leave it expired, so the
        // 30 minutes count from now.
        EXPECT_EQ(period.RemainingTime().TotalMinutes(), 30);
    }
}

TEST(Unlimited, AViewFollowsTheClockAndTellsOnceOfTheEnd) {
    Object& root = Instantiate({"View", [](Object& made) {
                                    auto& view = made.Add<InfiniteLifeView>();
                                    view.objRawField = made.AddChild("Normal");
                                    view.objInfiniteField = made.AddChild("Unlimited");
                                    view.txtRemainingTime = view.objInfiniteField->Add<Text>();
                                }});
    auto& view = *root.Get<InfiniteLifeView>();
    int ends = 0;
    view.PeriodEnded.Subscribe(root, [&] { ++ends; });

    TimeMechanic::IncreaseInfiniteLife(51 * 60);
    // The steps add up: 51 hours, then 1 hour, then a second less. Hours are not turned into days,
    // and below one hour they are dropped.
    for (const auto& [seconds, text] : {std::pair{0, "51:00:00"}, {50 * 3600, "01:00:00"}, {1, "59:59"}}) {
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        Frame::RunFor(0.1f);
        EXPECT_EQ(view.txtRemainingTime->GetText(), text);
        EXPECT_FALSE(view.objRawField->IsActive());
    }
    Clock::Advance(TimeSpan::FromHours(1));
    Frame::RunFor(0.1f);
    EXPECT_TRUE(view.objRawField->IsActive());
    EXPECT_FALSE(view.objInfiniteField->IsActive());
    // The hour passed is longer than the 59:59 left, and the end is told a single time.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Systems
