// The words and numbers that several features, the database and the analytics agree on.
#pragma once

#include <string>

namespace Systems::GameConstants {

// These numbers are compiled in, so changing one takes a new build, while the Setting values
// further down are looked up at run time.
inline constexpr int MAXTEAMCAPACITY = 50;
inline constexpr int BANNER_UNLOCK_LEVEL = 10;
inline constexpr int LIKE_REWARDED_COIN = 100;
inline constexpr int SEASONAL_PASS_UNLOCK_LEVEL = 37;
inline constexpr int STREAK_START_LEVEL = 25;

// Sign-in providers.
inline constexpr char FACEBOOK_PROVIDER[] = "facebook.com";
// This and apple.com are the ids by which Firebase Authentication names these providers, so the
// text must match exactly.
inline constexpr char GOOGLE_PROVIDER[] = "google.com";
inline constexpr char APPLE_PROVIDER[] = "apple.com";
// Unlike the ids above this is no domain name, and its capital letter counts when it is compared.
inline constexpr char ANONYMOUS[] = "Anonymous";

// Database paths and record keys.
inline constexpr char LevelDataLevels[] = "levels_data_ver_1_26";
inline constexpr char leaderBoardPath[] = "leaderboard";
// The local board has a path of its own beside leaderboard. Neither constant is built from the
// other, so renaming one leaves the other as it was.
inline constexpr char local_leaderBoardPath[] = "local_leaderboard";
inline constexpr char league_leaderboard_path[] = "league_events_leaderboard";
// teams_UserID_path repeats this text as a separate constant, so a change here does not reach the
// keys of the teams database.
inline constexpr char UserIDPath[] = "User_ID";
// teams_users_playername_path holds a different text, Player_Name, so the two keys can't stand in
// for one another.
inline constexpr char UsernamePath[] = "User_Name";
// teams_users_level_path has the same text but is defined apart from this one.
inline constexpr char LevelPath[] = "Level";
// Keys are matched letter by letter, and the time keys are not written alike: TimeStamp here,
// LastLoginTime and lastUpdateTime below.
inline constexpr char TimestampPath[] = "TimeStamp";
inline constexpr char LocationPath[] = "Location";
inline constexpr char ScorePath[] = "Score";
inline constexpr char OtherDataPath[] = "Data";
inline constexpr char GoldenPassActivationPath[] = "GoldenPassActivation";
inline constexpr char LeagueScorePath[] = "LeagueScore";
inline constexpr char LoginPath[] = "Login";
inline constexpr char IsRealUserPath[] = "IsRealUser";
// The words stand in another order than in local_leaderboard, so this path can't be formed by
// putting a prefix before that one.
inline constexpr char team_local_leaderboard_path[] = "team_leaderboard_local";
inline constexpr char teams_messages_path[] = "teams_messages";
inline constexpr char playerDataStatePath[] = "PlayerDataState";
inline constexpr char inventoryKeyPath[] = "Inventory";
inline constexpr char lastLoginTimePath[] = "LastLoginTime";
inline constexpr char playerIDpath[] = "PlayerID";

// Keys of the teams database.
inline constexpr char teams_path[] = "teams";
inline constexpr char local_teams_key[] = "local_teams";
// The same text appears again in teams_messages_teamID_path, and nothing in the code ties the two
// together.
inline constexpr char teamID_path[] = "Team_ID";
inline constexpr char teams_required_level_path[] = "Required_Level";
inline constexpr char teams_UserID_path[] = "User_ID";
inline constexpr char teams_users_path[] = "Users";
inline constexpr char teams_team_name_path[] = "Team_Name";
inline constexpr char teams_description_path[] = "Description";
inline constexpr char teams_team_score_path[] = "Team_Score";
inline constexpr char teams_team_badge_path[] = "Team_Badge";
inline constexpr char teams_team_owner_path[] = "Team_Owner";
// This name and the next few lack the _path ending, yet they are record keys like the ones above.
inline constexpr char teams_team_country[] = "Team_Country";
inline constexpr char teams_team_capacity[] = "Team_Capacity";
inline constexpr char teams_team_members[] = "Team_Members";
inline constexpr char teams_team_timeStamp[] = "Team_TimeStamp";
inline constexpr char teams_isOwner[] = "IsOwner";
// The entry that a member's entry took the place of, when the member took a record over from another device.
inline constexpr char teams_users_previous_id[] = "Previous_ID";
inline constexpr char teams_users_level_path[] = "Level";
inline constexpr char teams_users_playername_path[] = "Player_Name";
// Starts with a small letter and has no underscores, unlike its neighbours. Firebase keys are
// case-sensitive, so it must be written just so.
inline constexpr char last_update_time[] = "lastUpdateTime";
inline constexpr char teams_messages_ID_path[] = "Message_ID";
inline constexpr char teams_messages_type_path[] = "Message_Type";
inline constexpr char teams_messages_teamID_path[] = "Team_ID";
inline constexpr char teams_messages_text_path[] = "Message_Text";
inline constexpr char teams_messages_timeStamp_path[] = "Message_TimeStamp";
inline constexpr char teams_messages_senderID_path[] = "Message_SenderID";
inline constexpr char teams_messages_senderName_path[] = "Message_SenderName";
inline constexpr char teams_messages_currentHelpCount_path[] = "Message_CurrentHelpCount";
inline constexpr char teams_messages_helpingUsersIDs_path[] = "Message_HelpingUsersIDs";

// Resources and boosters.
inline constexpr char resourceType_coin[] = "coin";
// In this group the text equals the part of the name after the underscore, which makes a stored or
// reported value easy to trace back to its constant.
inline constexpr char resourceType_gem[] = "gem";
inline constexpr char resourceType_star[] = "star";
inline constexpr char resourceType_life[] = "life";
inline constexpr char resourceType_seasonalObject[] = "seasonalObject";
inline constexpr char resourceType_seasonalPassKey[] = "seasonalPassKey";
inline constexpr char boosterType_hint[] = "hint";
inline constexpr char boosterType_bomb[] = "bomb";
inline constexpr char boosterType_magnet[] = "magnet";
inline constexpr char boosterType_comboPointsBooster[] = "comboPointsBooster";
inline constexpr char boosterType_timeBooster[] = "timeBooster";
inline constexpr char boosterType_mushroomBooster[] = "mushroomBooster";
inline constexpr char boosterType_lightningBooster[] = "lightningBooster";
inline constexpr char boosterType_freezeTimeBooster[] = "freezeTimeBooster";

// Item types and ids of analytics events.
inline constexpr char itemType_continune[] = "continue";
inline constexpr char itemType_collect[] = "collect";
inline constexpr char itemType_broom[] = "broom";
inline constexpr char itemType_reward[] = "reward";
inline constexpr char itemType_booster[] = "booster";
inline constexpr char itemType_meta[] = "meta";
inline constexpr char itemType_iap[] = "iap";
// The spelling is part of the reported value: another spelling would be counted as a separate item
// type.
inline constexpr char itemType_dailychallange[] = "dailychallange";
inline constexpr char itemID_levelEnd[] = "levelEnd";
inline constexpr char itemID_luckyBar[] = "luckyBar";
inline constexpr char itemID_shop[] = "shop";
inline constexpr char itemID_extraTime[] = "extraTime";
// This id and the two after it are all in lower case, while levelEnd, luckyBar and extraTime mix
// cases. Use the constants rather than deriving the text from their names.
inline constexpr char itemID_seasonalPass[] = "seasonalpass";
inline constexpr char itemID_seasonalTreasure[] = "seasonaltreasure";
inline constexpr char itemID_prizeBar[] = "prizebar";

// Members of the after-game interstitial configuration.
inline constexpr char AfterGameInterConfigs_ISENABLED[] = "isEnabled";
// A member is found by its text, so this has to equal the name used in the configuration itself.
inline constexpr char AfterGameInterConfigs_FREQUENCY[] = "frequency";

// Where a shop visit came from.
inline constexpr char ShopVisited_ShopPage[] = "shop_page";
// This text and the next three end in no_coin and the later ones do not, so a filter on that
// ending finds exactly these four kinds of visit.
inline constexpr char ShopVisited_PreGameBooster[] = "pregame_booster_no_coin";
inline constexpr char ShopVisited_InGameBooster[] = "ingame_booster_no_coin";
inline constexpr char ShopVisited_InGameBroom[] = "ingame_broom_no_coin";
inline constexpr char ShopVisited_ExtraTime[] = "extra_time_no_coin";
// The name says Retry but the text says ingame, so the analytics show this visit as
// ingame_life_refill.
inline constexpr char ShopVisited_Retry_LifeRefill[] = "ingame_life_refill";
inline constexpr char ShopVisited_Menu_LifeRefill[] = "menu_life_refill";
inline constexpr char ShopVisited_Menu_CoinBuy[] = "menu_coin_buy";
inline constexpr char ShopVisited_Game_CoinBuy[] = "ingame_coin_buy";

// Where a purchase was made.
inline constexpr char IAP_Menu_Popup[] = "menu_popup";
// The four places pair menu or game with popup or shop. The prefix here is game_, whereas the shop
// visits above use ingame_.
inline constexpr char IAP_Menu_Shop[] = "menu_shop";
inline constexpr char IAP_Game_Popup[] = "game_popup";
inline constexpr char IAP_Game_Shop[] = "game_shop";

// How a level ended. The last is also the preference key of a level left by losing focus.
inline constexpr char level_event_win[] = "Win";
// The name says lose and the text says Fail, while GameResult has an enumerator called lose. The
// two sets of words are not interchangeable.
inline constexpr char level_event_lose[] = "Fail";
inline constexpr char level_event_quit[] = "Quit";
// A preference saved under this text is no longer found once the text changes, so renaming the
// event also drops what a device has stored.
inline constexpr char game_closed_event[] = "game_closed_during_level";

// A value of content/settings.conf, read by calling it: `GameConstants::appVersion()`.
struct Setting {
    // Only the key is held, as a plain pointer. The constants below point to string literals,
    // which last for the whole run; any other text has to outlive its Setting.
    const char* name;

    // Gives a new string by value. Store the result before taking a pointer into it, since a
    // temporary is gone at the end of the full expression.
    std::string operator()() const;
};

// Being constexpr, a Setting is made without reading anything. The lookup waits for the call, so a
// missing key shows up only when the value is used.
inline constexpr Setting gameId{"adverts.gameId"};
inline constexpr Setting webClientId{"signIn.webClientId"};
inline constexpr Setting IAP_adjust_eventToken{"attribution.event.purchase"};
// The event without a number is a setting of its own beside the numbered ones.
inline constexpr Setting adjust_eventLevelUp{"attribution.event.levelUp"};
// The steps are uneven: 6, 12, 24, 36 and 48. A key built from another multiple of 6, such as 18
// or 30, has no constant here.
inline constexpr Setting adjust_levelUp_6{"attribution.event.levelUp6"};
inline constexpr Setting adjust_levelUp_12{"attribution.event.levelUp12"};
inline constexpr Setting adjust_levelUp_24{"attribution.event.levelUp24"};
inline constexpr Setting adjust_levelUp_36{"attribution.event.levelUp36"};
inline constexpr Setting adjust_levelUp_48{"attribution.event.levelUp48"};
// The numbers run 250, 500, 1000, 2000, 5000, 10000, 15000, 20000 with no fixed step, so code that
// walks them needs the list, not a formula.
inline constexpr Setting adjust_eCpm250{"attribution.event.eCpm250"};
inline constexpr Setting adjust_eCpm500{"attribution.event.eCpm500"};
inline constexpr Setting adjust_eCpm1000{"attribution.event.eCpm1000"};
inline constexpr Setting adjust_eCpm2000{"attribution.event.eCpm2000"};
inline constexpr Setting adjust_eCpm5000{"attribution.event.eCpm5000"};
inline constexpr Setting adjust_eCpm10000{"attribution.event.eCpm10000"};
inline constexpr Setting adjust_eCpm15000{"attribution.event.eCpm15000"};
inline constexpr Setting adjust_eCpm20000{"attribution.event.eCpm20000"};
inline constexpr Setting FACEBOOK_LIKEUS_LINK{"link.facebook"};
inline constexpr Setting INSTA_FOLLOW_LINK{"link.instagram"};
inline constexpr Setting APP_STORE_STACKMOOR{"link.appStore"};
inline constexpr Setting PLAY_STORE_STACKMOOR{"link.playStore"};
// Each platform has its own package name setting, so the caller has to choose by platform.
inline constexpr Setting android_package_name{"app.androidPackage"};
inline constexpr Setting ios_package_name{"app.iosPackage"};
// This is text, and comparing it as text misorders versions: "1.10" sorts before "1.9".
inline constexpr Setting appVersion{"app.version"};

}  // namespace Systems::GameConstants
