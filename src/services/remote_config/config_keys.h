// The keys of remote configuration. A member's name is the key, and the name of its default in
// content/config.
#pragma once

namespace Systems {

enum class ConfigKeys {
    adjust_testMode = 0,
    InterstitialAdConfig = 1,
    LevelChestData = 2,
    ShopPageCoinPackConfigs = 4,
    ShopPagePackageConfigData = 5,
    boosterBar = 6,
    collections = 8,
    TaskChestData = 11,
    DoublePack = 12,
    FeedbackPopupConfig = 13,
    LiveEventsConfig = 14,
    preGameBoosters = 15,
    ExtraCreditConfig = 16,
    RewardInfoFromConfig = 17,
    StarChestData = 18,
    ExtraTimeConfig = 19,
    SeasonalPassConfig = 21,
    SeasonalTreasure = 22,
    DiscountConfig = 23,
    BalloonRace = 25,
    MetaItemsNew = 27,
    MetaMapDictionaryNew = 28,
    PrizeBarRewards = 29,
    IslandQuest = 30,
    VersionCheckAndroid = 32,
    VersionCheckiOS = 33,
    PrizeBarSeasons01 = 36,
    DailyChallenge02 = 37,
    NewPack02 = 38,
    BalloonRaceNPC = 39,
    LeagueRewards = 40,
};

}  // namespace Systems
