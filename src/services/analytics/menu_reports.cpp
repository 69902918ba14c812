// What AnalyticsManager reports of the menu, its rewards and the live events.
#include "engine/base/log.h"
#include "services/analytics/reporting.h"

namespace Systems {

using namespace Reporting;

void AnalyticsManager::StartBalloonRace(int leagueNumber) {
    // MenuLevel() is the last completed level, not the next one to play, so these events can show
    // a lower level than those that use SavedLevel().
    LogEvent("balloon_race_start", {MenuLevel(), {"league_number", leagueNumber}});
    // The event marks one moment, whereas a user property stays with the player and lets later
    // events be grouped by it.
    SetUserProperty("balloon_race_start", Flag(true));
    Log::Info("EVENT:-StartBalloonRace-LeagueNumber: {0}", leagueNumber);
}

void AnalyticsManager::BalloonRaceLeagueUp(int finishedLeagueNumber) {
    LogEvent("balloon_race_league_up",
             {MenuLevel(), {"league_number", finishedLeagueNumber}, {"coin_number", Player().coin}});
    Log::Info("EVENT:-BalloonRaceLeagueUp-LeagueNumber: {0}", finishedLeagueNumber);
}

// League and stage both come from the caller; only the level and the coin balance are looked up
// here.
void AnalyticsManager::BalloonRaceClaimChest(int finishedLeagueNumber, int finishedStageNumber) {
    LogEvent("claim_chest_balloon_race", {MenuLevel(),
                                          {"coin_number", Player().coin},
                                          {"league_number", finishedLeagueNumber},
                                          {"stage_number", finishedStageNumber}});
    Log::Info("EVENT:-BalloonRaceClaimChest-LeagueNumber: {0}-finishedStageNumber:{1}", finishedLeagueNumber,
              finishedStageNumber);
}

void AnalyticsManager::ClaimSeasonalPass(Word seasonName, Word seasonEndDate, int index,
                                         Word claimedRewardName, bool isSpecial) {
    LogEvent("seasonal_pass_claim", {{"season_name", seasonName},
                                     {"season_end_date", seasonEndDate},
                                     {"season_index", index},
                                     {"claim_reward_name", claimedRewardName},
                                     MenuLevel(),
                                     {"is_special", Flag(isSpecial)}});
    // GameAnalytics splits the name at its colons and takes at most five parts. This one has
    // exactly five, so a colon inside seasonEndDate would be one too many. A special claim at
    // index 3 ends in ":True:3".
    GameAnalytics::DesignEvent(
        fmt::format("Claim:SeasonalPass:{}:{}:{}", seasonEndDate, Flag(isSpecial), index));
    // Holds the index of the latest claim only, since each claim overwrites it. Special and
    // ordinary claims share this property; only the event tells them apart.
    SetUserProperty("seasonal_pass", std::to_string(index));
}

void AnalyticsManager::PressSeasonalPassActivateButton() {
    LogEvent("seasonalpass_activate_visited", {MenuLevel()});
}

void AnalyticsManager::ClaimSeasonalTreasure(Word seasonEndDate, int index, Word claimType) {
    LogEvent("seasonal_treasure_claim", {{"season_end_date", seasonEndDate},
                                         {"season_index", index},
                                         MenuLevel(),
                                         {"claim_type", claimType}});
    // Kept apart from the seasonal_pass property, so progress in one does not overwrite the other.
    SetUserProperty("seasonal_treasure", std::to_string(index));
}

void AnalyticsManager::StartIslandQuest() {
    LogEvent("island_quest_start", {MenuLevel()});
    // The mirrored line takes the same level number as MenuLevel() but names it "Level", so the
    // member is written out here instead of reused.
    GenerateStringForEventLogs("island_quest_start", {{"Level", GetCurrentLevelForMenuScene()}});
}

void AnalyticsManager::FinishedIslandQuest(bool result) {
    // The outcome goes out as the text "True" or "False", the form that Flag gives all yes-or-no
    // values in these reports.
    LogEvent("island_quest_finish", {MenuLevel(), {"result", Flag(result)}});
    GenerateStringForEventLogs("island_quest_finish",
                               {{"Level", GetCurrentLevelForMenuScene()}, {"Result", Flag(result)}});
}

void AnalyticsManager::ClaimGoalPrize(Word specialObjectName, int index, Word rewardName) {
    LogEvent("prize_bar_claim",
             {{"special_object", specialObjectName}, {"index", index}, MenuLevel(), {"reward", rewardName}});
}

void AnalyticsManager::ClaimDailyGift(int dailyRewardStreak, int lastDailyRewardClaimDate) {
    LogEvent(
        "daily_gift_claim",
        {{"reward_streak", dailyRewardStreak}, MenuLevel(), {"last_claim_data", lastDailyRewardClaimDate}});
    // The property follows the latest claim, so when a streak starts again at 1 the property drops
    // to "1" as well.
    SetUserProperty("daily_streak", std::to_string(dailyRewardStreak));
}

void AnalyticsManager::ClaimLevelChest(int index) {
    LogEvent("level_chest_claim", {MenuLevel(), {"index", index}});
    // The property takes the index as text and is replaced at each claim. Star and task chests
    // have properties of their own, so the three never overwrite one another.
    SetUserProperty("level_chest", std::to_string(index));
}

void AnalyticsManager::ClaimStarChest(int index) {
    LogEvent("star_chest_claim", {MenuLevel(), {"index", index}});
    SetUserProperty("star_chest", std::to_string(index));
}

void AnalyticsManager::ClaimTaskChest(int index) {
    LogEvent("task_chest_claim", {MenuLevel(), {"index", index}});
    SetUserProperty("task_chest", std::to_string(index));
    // Of the three chest claims, this is the one that is also mirrored in the log.
    GenerateStringForEventLogs("ClaimTaskChest",
                               {{"Level", GetCurrentLevelForMenuScene()}, {"index", index}});
}

void AnalyticsManager::AreaPageVisited() {
    LogEvent("area_page_visited", {MenuLevel()});
    // The level becomes a part of the event name: after level 12 this sends
    // "AreaPageVisited:Level12", so each level is counted separately.
    GameAnalytics::DesignEvent("AreaPageVisited:" + LevelText());
}

void AnalyticsManager::LeaderboardVisited() {
    // The collection page sends screen_view too. The screen_name is what tells the two apart, so
    // it has to stay distinct.
    LogEvent("screen_view", {MenuLevel(), {"screen_name", "leaderboard_page"}});
    GameAnalytics::DesignEvent("LeaderboardVisited:" + LevelText());
}

void AnalyticsManager::LeaderboardUpdated(int currentLevel) {
    LogEvent("leaderboard_updated", {{"level", currentLevel}});
}

void AnalyticsManager::SelectBroom(int currentLevel, Word broomName) {
    LogEvent("select_broom", {{"level", currentLevel}, {"value", broomName}});
    // Uses the level passed in, not the menu's level, so both reports of this choice agree. For
    // level 12 the name starts with "SelectBroom:Level12:", and a colon in broomName would add a
    // further part.
    GameAnalytics::DesignEvent(fmt::format("SelectBroom:{}:{}", LevelToGAString(currentLevel), broomName));
}

void AnalyticsManager::CollectionPageVisited() {
    // The gem balance is read when the page is reported, so gems credited earlier are counted.
    LogEvent("screen_view", {MenuLevel(), {"gem_count", Player().gem}, {"screen_name", "collection_page"}});
}

void AnalyticsManager::RateUsPopupShown(int currentLevel, Named playerFeedback) {
    // Only the text of the Named value is sent.
    LogEvent("rateus_popup_shown", {{"level", currentLevel}, {"player_feedback", playerFeedback.text}});
}

void AnalyticsManager::LikeUsEvent(int currentLevel, Word requestedLike) {
    LogEvent("like_us_pressed", {{"level", currentLevel}, {"liked_page_name", requestedLike}});
}

}  // namespace Systems
