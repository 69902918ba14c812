// A reward cell of the pass screen never offers or pays a reward that the record holds as collected.
#include <gmock/gmock.h>

#include "core/record/player_data_state.h"
#include "engine/object/scenes.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "events/seasonal_pass/seasonal_pass_rows.h"

namespace Systems {
namespace {

TEST(SeasonalPassCell, ARewardCollectedMeanwhileIsNeitherOfferedNorPaidAgain) {
    const SeasonalPassItemData special{.index = 0, .type = "hint", .amount = 2, .isSpecial = true};
    SeasonalPassManager::seasonalPassData = {"Starlight", "03-31-2027 12:00:00", {{0, {special}}}};
    Player() = PlayerDataState();
    Player().seasonalPassIAPActivation = true;

    Object& root = Scenes::Current().AddChild("Cell");
    auto& cell = root.Add<SeasonalPassContentItem>();
    cell.completedMark = Kit::Group(root, Place::Fill(), "Done");
    cell.lockMark = Kit::Group(root, Place::Fill(), "Lock");
    cell.viewPosition = Kit::Group(root, Place::Fill(), "View");
    cell.claimButton = Kit::TextButton(root, Place::Fill(), "Claim");
    int claims = 0;
    cell.Collected.Subscribe(cell, [&] { ++claims; });

    cell.SetItem({special, true, false}, true, "Starlight");
    EXPECT_TRUE(cell.claimButton->object.IsActiveSelf());

    Player().specialSeasonalPassCollectedIndexes = {0};  // As the purchase does, while a stage animates.
    cell.SetCollectable(true, true);
    EXPECT_FALSE(cell.claimButton->object.IsActiveSelf());
    cell.Claim();
    EXPECT_EQ(claims, 0);

    Player().specialSeasonalPassCollectedIndexes.clear();
    Player().seasonalPassIAPActivation = false;  // Nor is a special reward paid to a pass not bought.
    cell.Claim();
    EXPECT_EQ(claims, 0);
    Player().seasonalPassIAPActivation = true;
    cell.Claim();
    EXPECT_EQ(claims, 1);
}

}  // namespace
}  // namespace Systems
