// Which feature holds the value of each key.
#include "boosters/catalogue/booster_data.h"
#include "core/record/record_ranges.h"
#include "core/splash/splash_checks.h"
#include "economy/adverts/inter_ads_config_data.h"
#include "economy/adverts/reward_manager.h"
#include "economy/collection/collection_data.h"
#include "economy/shop/extra_credit_config.h"
#include "economy/shop/shop_package_items.h"
#include "engine/base/json_fields.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/daily_challenge/daily_challenge_manager.h"
#include "events/island_quest/island_quest_manager.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "events/seasonal_treasure/seasonal_treasure_manager.h"
#include "level/ending/new_pack.h"
#include "level/panels/extra_time_manager.h"
#include "meta/chests/chests.h"
#include "meta/feedback/feedback.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/offer/event_timer.h"
#include "meta/prize_bar/prize_bar.h"
#include "platform/remote_config/remote_config.h"
#include "services/analytics/adjust_handler.h"
#include "services/remote_config/firebase_config_data_provider.h"
#include "social/league/league_leaderboard_manager.h"

namespace Systems {
namespace {

// The holder changes only if the whole text can be read. Its numbers come into range here, so that no sum
// of a configured amount or index can overflow.
template <class T>
void Read(const std::string& text, T& holder) {
    // Parsing, checking and converting all happen before the assignment, so an exception from any
    // of them leaves the holder with its former value.
    const Json json = Json::Parse(text);
    // A bare value such as 5, true or null is valid JSON but is refused here, because the holders
    // are filled from records and lists.
    if (!json.IsObject() && !json.IsArray()) throw JsonError("Neither a record nor a list");
    // The numbers are clamped in the JSON, before the conversion, so T is only ever built from
    // values already in range.
    holder = FromJson<T>(RecordRanges::ClampedConfig(json));
}

// One season, as a served configuration gives it, or the shipped schedule of them.
template <class Manager, class Season>
void ReadSeasons(const std::string& text, std::optional<Season>& season) {
    // The outermost shape decides the meaning: a list is a schedule of seasons, a record is one
    // season. Anything else falls through to Read, which throws.
    const Json json = Json::Parse(text);
    // A list goes to the manager as its schedule and leaves the season's holder untouched here.
    if (json.IsArray()) return Manager::SetSchedule(FromJson<std::vector<Season>>(json));
    Read(text, season);
    // A single season replaces the schedule, so the earlier list is emptied. This comes after Read
    // on purpose: if the record cannot be read, the exception leaves both the season and the
    // schedule as they were.
    Manager::SetSchedule({});
}

}  // namespace

// Throws if the text cannot be read; TryApply catches that and reports it, and ApplyConfigData may
// then try the default. The switch has no default case, so a compiler that checks enum switches
// can point out a key that was added without a holder.
void FirebaseConfigDataProvider::ApplyValue(ConfigKeys key, const std::string& text) {
    switch (key) {
        case ConfigKeys::adjust_testMode:
            // The text is a bare "true" or "false", which Read would refuse as neither a record
            // nor a list, so it is converted directly.
            AdjustHandler::IsAdjustTestMode = ConfigValue{text}.AsBool();
            return;
        // Read returns nothing, and returning its call ends the case in one line. T is deduced
        // from the holder, so the holder's type decides how the JSON is converted.
        case ConfigKeys::InterstitialAdConfig: return Read(text, InterAdsConfigData::InterstitialAdConfig);
        case ConfigKeys::LevelChestData: return Read(text, LevelChest::LevelChestData);
        case ConfigKeys::ShopPageCoinPackConfigs: return Read(text, ShopPackageItems::coinItems);
        case ConfigKeys::ShopPagePackageConfigData: return Read(text, ShopPackageItems::packageItems);
        case ConfigKeys::boosterBar: return Read(text, BoosterData::GameBoosters);
        case ConfigKeys::collections: return Read(text, CollectionData::gameCollections);
        case ConfigKeys::TaskChestData: return Read(text, TaskChest::TaskChestData);
        case ConfigKeys::DoublePack: return Read(text, ShopPackageItems::doublePack);
        // The built-in default for this key is a record with a frequency of 10 and a threshold of
        // 5, and it passes through the same checks and clamping as a served one.
        case ConfigKeys::FeedbackPopupConfig: return Read(text, FeedbackSystemManager::config);
        case ConfigKeys::LiveEventsConfig: return Read(text, EventTimer::liveEventsConfig);
        case ConfigKeys::preGameBoosters: return Read(text, BoosterData::PreGameBoosters);
        case ConfigKeys::ExtraCreditConfig: return Read(text, ExtraCreditConfigDataManager::configs);
        case ConfigKeys::RewardInfoFromConfig: return Read(text, RewardInfoFromConfig::rewardConfigData);
        case ConfigKeys::StarChestData: return Read(text, StarChest::StarChestData);
        case ConfigKeys::ExtraTimeConfig: return Read(text, ExtraTimeManager::extraTimeItems);
        case ConfigKeys::SeasonalPassConfig:
            // Only the manager is named; the season type is deduced from the optional holder. The
            // manager must offer a SetSchedule that takes a list of that type.
            return ReadSeasons<SeasonalPassManager>(text, SeasonalPassManager::seasonalPassData);
        case ConfigKeys::SeasonalTreasure:
            return ReadSeasons<SeasonalTreasureManager>(text, SeasonalTreasureManager::seasonalTreasureData);
        case ConfigKeys::DiscountConfig: return Read(text, DiscountDataConfig::DiscountDatas);
        case ConfigKeys::BalloonRace: return Read(text, BalloonRaceManager::balloonRaceData);
        case ConfigKeys::MetaItemsNew: return Read(text, MetaDataManager::MetaItemDict);
        case ConfigKeys::MetaMapDictionaryNew: return Read(text, MetaDataManager::MetaMapDict);
        case ConfigKeys::PrizeBarRewards: return Read(text, PrizeBar::PrizeBarRewards);
        case ConfigKeys::IslandQuest: return Read(text, IslandQuestManager::islandQuestData);
        // The text is a version, not JSON, so it goes to the checker as it stands. The built-in
        // default is the running app's own version.
        case ConfigKeys::VersionCheckAndroid: return AppVersionChecker::CheckLatestAppVersion(text);
        // The key is known but has no effect here. Returning normally counts as applied, so no
        // error is logged and no default is tried.
        case ConfigKeys::VersionCheckiOS: return;
        // The number belongs to the key, not to the holder. Names are matched against the enum's
        // members, so renaming this member changes which configuration entry is read.
        case ConfigKeys::DailyChallenge02: return Read(text, DailyChallengeManager::dailyChallengeData);
        case ConfigKeys::PrizeBarSeasons01: return Read(text, PrizeBar::PrizeBarSeasons);
        case ConfigKeys::NewPack02: return Read(text, NewPack::NewPackDict);
        case ConfigKeys::BalloonRaceNPC: return Read(text, BalloonRaceManager::balloonRaceNPCNames);
        case ConfigKeys::LeagueRewards: return Read(text, LeagueRewardManager::LeagueRewards);
    }
}

}  // namespace Systems
