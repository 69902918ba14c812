/*
 * Checks how the player's record changes when currencies are traded, and when a level's coins and
 * gems are credited. Trades report through callbacks and an event, gathered into one string so
 * that their order is tested too. Level tallies are kept apart from the record until a save call
 * moves them into it.
 */
#include <gmock/gmock.h>

#include "core/record/player_data_state.h"
#include "economy/currencies/currencies_layout.h"
#include "economy/currencies/exchanger.h"
#include "economy/currencies/level_currencies.h"
#include "level/records/level_data.h"

namespace Systems {
namespace {

TEST(Exchanger, TradesAllOrNothing) {
    std::string heard;
    const auto success = [&] { heard += "success "; };
    const auto fail = [&] { heard += "fail "; };
    Exchanger::OnExchangeCompleted.Subscribe(
        App(), [&](PlayerDataType, int amount) { heard += fmt::format("{} ", amount); });

    // Pays 30 of the 900 coins. The 870 left make 871 one too many in the next two calls and 870
    // just enough in the last.
    Exchanger::PurchaseCustomItem({{"Hint", 2}, {"COIN", 30}}, success, fail);
    Exchanger::PurchaseCustomItem({{"Hint", 2}, {"COIN", 871}}, success, fail);
    Exchanger::BuyCustomItem(PlayerDataType::bomb, PlayerDataType::coin, 3, 871, success, fail);
    Exchanger::BuyCustomItem(PlayerDataType::bomb, PlayerDataType::coin, 3, 870, success, fail);
    // The event carries the new total of 8 bombs, not the 3 bought, and comes before the success
    // callback.
    EXPECT_EQ(heard, "success fail fail 8 success ");
    EXPECT_EQ(std::tuple(Player().coin, Player().hint, Player().bomb), std::tuple(0, 7, 8));
}

TEST(LevelCurrencies, AWinCreditsTheTallyWithItsBonusAndFillsTheSafe) {
    LevelData::currentLevelInfo.emplace().diff = LevelDifficulty::HARD;
    CoinManager::EarnCollectCoin(15);
    const struct {
        int level, safeBefore, safeAfter;
    } cases[] = {{15, 0, 0}, {16, 0, 200}, {16, 14'900, 15'000}};
    for (const auto& [level, safeBefore, safeAfter] : cases) {
        Player().level = level;
        Player().reservedCoin = safeBefore;
        // 15 collected and 25 for the hard level make 40. Saving does not empty the tally, so
        // three saves add 120 to the 900 coins.
        EXPECT_EQ(CoinManager::SaveCollectCoins(), 40);
        EXPECT_EQ(Player().reservedCoin, safeAfter);
    }
    EXPECT_EQ(Player().coin, 1020);
    EXPECT_EQ(Player().cumulativeCoin, 1020);
}

TEST(LevelCurrencies, GemsOfALostLevelAreNotKept) {
    Player().gem = 4;
    for (const bool isWon : {false, true}) {
        // Adding the currencies again starts the tally at zero. Without that the won level would
        // save 4 gems, with the 2 from the lost one among them.
        AddLevelCurrencies(Scenes::Current());
        GemManager::OnGemDetected();
        GemManager::OnGemDetected();
        if (isWon) EXPECT_EQ(GemManager::SaveGems(), 2);
        EXPECT_EQ(Player().gem, isWon ? 6 : 4);
    }
}

}  // namespace
}  // namespace Systems
