// What stands between the player and a restart or a continue, away from the pause panel's questions.
#include "boosters/unlimited/time_mechanic.h"
#include "core/panels/base_canvas.h"
#include "core/panels/ui_manager.h"
#include "economy/adverts/reward_manager.h"
#include "level/level_fixture.h"
#include "level/panels/leave_chains.h"
#include "level/panels/panel_layouts.h"

namespace Systems {
namespace {

using InLevelPanels = LevelPlayTest;

// Builds the button by hand with empty objects as its popups. Their names tell them apart, so each
// case only states which name should be showing.
TEST_F(InLevelPanels, TheRestartButtonAsksForWhatARestartNeeds) {
    struct Case {
        GameType type;
        int life;
        bool isUnlimited;
        int streak;
        std::string_view shown;  // Nothing: the level starts again.
    };
    using enum GameType;
    // An unlimited life lifts the demand for one in a default level, which brings up the streak at
    // stake instead. A daily level with a life goes to its boosters even with a streak of 2. The
    // last case has to stay last, since it restarts the level and takes the button with it.
    const Case cases[] = {{Default, 0, false, 0, "Lives"},
                          {Default, 0, true, 2, "Streak"},
                          {DailyChallenge, 0, true, 0, "Lives"},  // A daily level asks for a life of its own.
                          {DailyChallenge, 2, false, 2, "Boosters"},
                          {Default, 2, false, 0, ""}};
    Enter(Heap(1, 0, 1));
    Object& holder = BaseCanvas::Instance()->object.AddChild("Holder");
    auto& button = holder.AddChild("Restart").Add<Button>().object.Add<BtnRestart>();
    button.objAskRestart = &holder.AddChild("Ask");
    button.objGetMoreLivesPopup = &holder.AddChild("Lives");
    button.dailyChallengeRestartSelectBooster = &holder.AddChild("Boosters");
    button.streakFailPanel = &holder.AddChild("Streak");
    const std::vector<Ref<Object>> popups = {
        button.objGetMoreLivesPopup, button.dailyChallengeRestartSelectBooster, button.streakFailPanel};

    for (const auto& [type, life, isUnlimited, streak, shown] : cases) {
        // The cases share one button and one player, so everything they touch is set anew. Without
        // clearing the end date, the unlimited life of one case would carry over into the next.
        for (const Ref<Object>& popup : popups) popup->SetActive(false);
        button.objAskRestart->SetActive(true);
        GameManager::GameType = type;
        Player().life = life;
        Player().streak = streak;
        Player().timeMechanicInfiniteLifeEndDate = "";
        if (isUnlimited) TimeMechanic::IncreaseInfiniteLife(30);

        button.OnBtnClicked();
        for (const Ref<Object>& popup : popups)
            EXPECT_EQ(popup->IsActive(), popup->name == shown) << popup->name;
        // The question gives way to a popup but stays open when the level simply restarts.
        EXPECT_EQ(button.objAskRestart->IsActive(), shown.empty());
    }
    EXPECT_THAT(Command("events").Dump(), testing::HasSubstr(R"("result":"restart")"));
    // The holder was added by hand, so its absence shows that the scene has been loaded afresh.
    Until([] { return !Scenes::Current().Find("Holder"); }, "the level to start again");
}

// A panel that opens another steps aside meanwhile, and is still asked by whoever opened it.
TEST_F(InLevelPanels, APanelWaitsBehindTheOneItOpenedAndComesBackOnlyIfThatIsCancelled) {
    // A pointer to the closing method lets one loop try all three ways of closing the panel in
    // front.
    struct Case {
        void (LevelPanel::*close)();
        Reply reply;
        bool isBack;
    };
    const Case cases[] = {{&LevelPanel::Cancel, Reply::Back, true},
                          {&LevelPanel::Accept, Reply::On, false},
                          {&LevelPanel::DeActivate, Reply::Closed, false}};
    Enter(Heap(1, 0, 1));
    for (const auto& [close, reply, isBack] : cases) {
        LevelPanel& waiting = OpenPausePanel();
        // Asked before the panel steps aside, so the loop can show that this outer question stays
        // open all the while.
        const auto asked = Ask(waiting);
        // A Ref, because the panel is destroyed when it closes and the check below relies on the
        // reference turning false.
        const Ref<LevelPanel> front = OpenNotEnoughCoinPanel();
        const Task<Reply> behind = waiting.WaitBehind(front);
        Step();
        EXPECT_FALSE(waiting.object.IsActive());

        ((*front).*close)();
        Step();
        // The waiting panel learns how the front one closed, and only Back brings it into view
        // again.
        EXPECT_EQ(behind.Result(), reply);
        EXPECT_EQ(waiting.object.IsActive(), isBack);
        EXPECT_TRUE(asked.Answer().IsRunning()) << "stepping aside is no answer";
        EXPECT_FALSE(front);
        // Answers the outer question, which works even while the panel is hidden, and leaves
        // nothing open for the next round.
        waiting.Cancel();
        Step();
        EXPECT_EQ(asked.Answer().Result(), Reply::Back);
    }

    // Gone before the panel in front has answered, it takes that panel with it.
    LevelPanel& waiting = OpenPausePanel();
    const Ref<LevelPanel> front = OpenNotEnoughCoinPanel();
    waiting.WaitBehind(front);
    waiting.DeActivate();
    // Two frames are given for the closing to reach the panel in front.
    Step();
    Step();
    EXPECT_FALSE(front);
}

TEST_F(InLevelPanels, AContinueCountsForItsOwnLevelAndADailyOneLeavesTheStreakAlone) {
    LevelInfo level = Heap(1, 1, 1);
    // Short enough for the clock to run out by itself and bring up the offer to continue.
    level.time = 3;
    Enter(level, {.record = R"({"level": 2, "coin": 1000, "streak": 3})"});
    // Set after entering and before the offer is taken, so the continue is counted as a daily one
    // and the streak of 3 has to survive it.
    GameManager::GameType = GameType::DailyChallenge;
    UntilText("Play On");
    Tap("Play On");
    EXPECT_EQ(GameManager::state, GameState::Run);
    EXPECT_EQ(Player().streak, 3);
    EXPECT_EQ(RewardManager::ContinueGameCount, 1);

    GameManager::GameType = GameType::Default;
    // Loads the level scene again, which has to set the count back to 0.
    UIManager::LoadSelectedScene(kGameScene.index);
    Until([] { return RewardManager::ContinueGameCount == 0; }, "a new level to start counting afresh");
}

}  // namespace
}  // namespace Systems
