/*
 * Checks what reaches the analytics and attribution services, and two helpers that handle outside
 * data: the country lookup and the compression. The reporting tests trigger game actions and then
 * drain the journal, so each look at it covers only what happened since the last one. Purchases
 * depend on a shared flag that tells whether the backend is up.
 */
#include <gmock/gmock.h>

#include "core/common/game_constants.h"
#include "core/record/data_manager.h"
#include "platform/analytics/journal.h"
#include "services/account/location_data_manager.h"
#include "services/account/record_utilities.h"
#include "services/analytics/adjust_handler.h"
#include "services/analytics/analytics_manager.h"
#include "services/setup/firebase_manager.h"

namespace Systems {
namespace {

using namespace GameConstants;
using testing::ElementsAre;

// Taking the journal empties it, so entries of other services are dropped here and cannot be
// checked afterwards.
std::vector<std::string> TakeAttributed() {
    std::vector<std::string> names;
    for (const JournalEntry& entry : Journal::Take()) {
        if (entry.service == "attribution") names.push_back(entry.name);
    }
    return names;
}

TEST(Reports, MilestonesAndRevenueStepsReachAttribution) {
    // The manager has to exist before the levels are saved, as it reports them when the record
    // changes.
    Scenes::Current().AddChild("Analytics").Add<AnalyticsManager>();
    DataManager::SaveToPlayerState(PlayerDataType::level, 7);
    DataManager::SaveToPlayerState(PlayerDataType::level, 8);
    // Saving level 7 means that level 6 is finished, which is a milestone and adds its own event.
    // Level 8 gives only the general one.
    EXPECT_THAT(TakeAttributed(),
                ElementsAre(adjust_eventLevelUp(), adjust_levelUp_6(), adjust_eventLevelUp()));

    AnalyticsManager::TrackeCPMValue(0.0002);
    AnalyticsManager::TrackeCPMValue(0.001);
    // The first value reaches one step. The second, five times as large, reaches the two further
    // steps and does not report the first again.
    EXPECT_THAT(TakeAttributed(), ElementsAre(adjust_eCpm1000(), adjust_eCpm500(), adjust_eCpm250()));
}

TEST(Reports, APurchaseIsAttributedAtItsExactPriceOnceTheBackendIsUp) {
    const PurchaseReport purchase{"EUR", 4.99, "T1"};
    AnalyticsManager::IAPProcessFinished(purchase, "coins", IAP_Menu_Shop, true, "");
    EXPECT_THAT(Journal::Take(), testing::IsEmpty());

    FirebaseManager::IsFirebaseAppInitialized = true;
    AnalyticsManager::IAPProcessFinished(purchase, "coins", IAP_Menu_Shop, true, std::string(150, 'x'));
    const auto entries = Journal::Take();
    ASSERT_EQ(entries.size(), 2u);
    // The analytics event keeps whole units, so 4.99 becomes 4, while the second entry carries the
    // exact price. The error text of 150 characters is cut to 100.
    EXPECT_EQ(entries[0].params["price"], Json(4));
    EXPECT_EQ(entries[0].params["error_message"].AsString().size(), 100u);
    EXPECT_THAT(entries[1].params.Dump(), testing::HasSubstr("4.99"));
}

TEST(CountryLookup, StoresOnlyAUsableCode) {
    // The code becomes part of a database path for the country boards, where a slash would split
    // it into two levels.
    for (const char* answer : {"null", "{}", R"({"data":{"country":""}})", R"({"data":{"country":"a/b"}})"}) {
        EXPECT_FALSE(LocationDataPayload().SetCountryFromPayload(answer)) << answer;
    }
    EXPECT_TRUE(LocationDataPayload().SetCountryFromPayload(R"({"data":{"country":"SE"}})"));
}

TEST(Compression, GivesTheTextBackAndRefusesACutStream) {
    // The cases are an empty text and a long repetitive one that ends in a character of more than
    // one byte.
    for (const std::string& text : {std::string(), std::string(100'000, 'a') + "ö"}) {
        const std::string packed = CompressionHelper::Compress(text);
        EXPECT_EQ(CompressionHelper::Decompress(packed), text);
        // Even the packed form of an empty text has to be longer than the five bytes cut off here.
        // A stream that breaks off must throw, because a partial text could pass for a complete
        // record.
        EXPECT_THROW(CompressionHelper::Decompress(packed.substr(0, packed.size() - 5)), std::runtime_error);
    }
}

}  // namespace
}  // namespace Systems
