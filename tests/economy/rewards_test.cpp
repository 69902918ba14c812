/*
 * Runs the shows that present rewards: the claim panel, the chest, the coin flight, small one-off
 * animations and the recorded sequence on the menu. The shows only display what the player has
 * been given, so the tests add the coins to the record first and then expect the counter to catch
 * up with it. The other checks are that callbacks come the expected number of times and that no
 * views stay behind. Waits between steps let the animations finish.
 */
#include "economy/economy_fixture.h"
#include "economy/flights/coin_animator.h"
#include "economy/rewards/chest_open_animation.h"
#include "economy/rewards/reward_animation_manager.h"
#include "economy/rewards/reward_animation_panel.h"
#include "economy/sequence/initial_reward_provider.h"

namespace Systems {
namespace {

using Rewards = EconomyTest;

TEST_F(Rewards, TheClaimPanelShowsOneIconForEachKindAndClaimsOnce) {
    StartInMenu();
    const auto panel = RewardAnimationPanel::Instance();
    int claims = 0;
    panel->AnimationEnded.Subscribe(App(), [&] { ++claims; });
    // Seven entries become four icons. Names match whatever their case, so 1 and 2 hints show as
    // x3. The coins add up to 12 000 and come first, 90 minutes read as 1 h, and the unknown kind
    // is left out.
    panel->SetSeasonalPassRewards("Spring", {{"hint", 1},
                                             {"coin", 11'500},
                                             {"infinitelife", 90},
                                             {"unknown", 1},
                                             {"Hint", 2},
                                             {"infinitemushroombooster", 45},
                                             {"coin", 500}});
    // The panel does not pay: without this line the counter could not match the record after the
    // flight.
    Player().coin += 12'000;
    panel->Activate();
    std::vector<std::string> amounts;
    for (const auto& view : panel->object.GetAllInChildren<BoosterView>())
        amounts.push_back(view->txtAmount->GetText());
    EXPECT_THAT(amounts, testing::ElementsAre("12 000", "x3", "1 h", "45 m"));

    Tap(Vec2(20, 500));
    // A second tap right after the first must not claim again.
    Tap(Vec2(20, 500));
    Wait(4);
    ExpectSettled();
    EXPECT_EQ(claims, 1);
    // Hidden views are included, so icons that were merely switched off would be found too.
    EXPECT_THAT(panel->object.Parent()->GetAllInChildren<BoosterView>(Hidden::Include), testing::IsEmpty());
}

TEST_F(Rewards, EveryChestOpensAndLeavesNothingBehindHoweverFastItIsClaimed) {
    StartInMenu();
    const auto chest = ChestOpenAnimation::Instance();
    std::string heard;
    chest->ClaimButtonClicked.Subscribe(App(), [&] { heard += "claimed "; });
    const std::vector<RewardInfo> rewards{{"hint", 1}, {"Coin", 2500}, {"gem", 1},    {"infiniteLife", 30},
                                          {"bomb", 1}, {"star", 2},    {"magnet", 1}, {"timeBooster", 1}};
    for (const ChestLook look : EnumValues<ChestLook>()) {
        // The subscription lasts for the whole loop, so the text is emptied to count the claims of
        // one chest at a time.
        heard.clear();
        Player().coin += 2500;
        chest->AnimateChest(rewards, ChestObject::Of(look));
        Tap(Vec2(270, 300));  // Too early to count.
        TapWhenReady("Tap to open");
        Until([&] { return FindTappable("Claim").has_value(); }, "the claim button");
        EXPECT_EQ(FindComponents<Reward>().size(), 7u);
        // Claims as soon as the button can be tapped, while the rewards may still be moving.
        Tap("Claim");
        Wait(4);
        ExpectSettled();
        EXPECT_EQ(heard, "claimed ");
        EXPECT_THAT(FindComponents<Reward>(Hidden::Include), testing::IsEmpty());
    }
}

TEST_F(Rewards, EveryCoinFlightCompletesAndTheCounterNeverOvershoots) {
    StartInMenu();
    const auto coins = CoinAnimator::Instance();
    std::vector<Task<>> flights;
    // Keeps the tasks, so that their completion can be counted later.
    const auto fly = [&](int from, int to) { flights.push_back(coins->AnimateCoins(from, to)); };
    const auto completed = [&] { return std::ranges::count_if(flights, &Task<>::Succeeded); };
    fly(900, 900);
    fly(900, 100);
    // With nothing to add, or with a falling amount, there is nothing to fly; both tasks must be
    // complete at once, without a frame.
    EXPECT_EQ(completed(), 2);
    // The smallest flight: a single coin still has to bring the counter to its exact end.
    fly(900, 901);
    Wait(2);
    EXPECT_EQ(coins->targetText->GetText(), "901");

    // The second takes coins that the first still has in the air.
    fly(901, 1401);
    Wait(0.2f);
    fly(1401, 20'000'001);
    // Reads the counter on every frame, as an overshoot could be gone again by the end.
    for (int frame = 0; frame < 180; ++frame, Step())
        ASSERT_LE(std::stoi(coins->targetText->GetText()), 20'000'001);
    EXPECT_EQ(coins->targetText->GetText(), "20000001");
    EXPECT_EQ(completed(), 5);
    // Overlapping flights must leave the target at its normal size and its lift switched off, as
    // if there had been one flight.
    EXPECT_EQ(coins->targetBase.targetScaleTransform->LocalScale(), Vec3(1));
    EXPECT_FALSE(coins->targetLift->IsEnabled());
}

TEST_F(Rewards, SmallShowsEndByThemselves) {
    StartInMenu();
    int completed = 0;
    for (const char* type : {"Lock", "particle", "hint", "unknown"}) {
        RewardAnimationManager::PlayAnimation(type, 2, *UIManager::Instance()->popupHolder, Vec3(0),
                                              [&] { ++completed; });
    }
    // Four types are asked for but only three views appear, and only two of the calls report
    // completion. The views must go without a tap in either case.
    EXPECT_EQ(FindComponents<BoosterAnimationView>().size(), 3u);
    Wait(2);
    EXPECT_THAT(FindComponents<BoosterAnimationView>(), testing::IsEmpty());
    EXPECT_EQ(completed, 2);
}

TEST_F(Rewards, TheRecordedSequenceSkipsWhatIsEmpty) {
    StartInMenu();
    Object& root = Scenes::Current().AddChild("Sequence");
    root.Add<RewardPathAnimations>();
    auto& bank = root.Add<RewardAnimationReferenceBank>();
    bank.star = {root,
                 root.AddChild("Star"),
                 {root, root.AddChild("End", Place::Centre({0, 500}, Vec2(0)))},
                 root.AddChild("Burst")};
    // Hidden at first, so that finding it active later proves that the star sequence ran.
    bank.star.particle->SetActive(false);
    bank.starChestSpawnTransform = root.AddChild("Chest");
    bank.starChestSpawnTransform->AddChild("Picture").Add<Image>();
    bank.starChestSpawnTransform->AddChild("Amount").Add<Text>();
    bank.starChestSpawnTransform->AddChild("Particles");
    auto& provider = root.Add<InitialRewardProvider>();
    // Lists every type although the bank is filled only for the star and its chest, so the
    // provider has to pass over the others.
    provider.rewardSequences = EnumValues<RewardSequenceType>();

    InitialRewardMemory::SaveRewardsToQueue({});
    // The result tells whether a sequence was started. Two calls find one, and the third finds
    // nothing left to play.
    EXPECT_TRUE(provider.PlayCurrentRewardAnimation());
    Wait(2);
    EXPECT_TRUE(bank.star.particle->IsActive());
    EXPECT_TRUE(provider.PlayCurrentRewardAnimation());
    Wait(2);
    EXPECT_EQ(InitialRewardProvider::activeEventAnimationCount, 1);
    EXPECT_FALSE(provider.PlayCurrentRewardAnimation());
}

}  // namespace
}  // namespace Systems
