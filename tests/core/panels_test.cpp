/*
 * Exercises panels and popups inside a started menu: their life events, the overlay behind popups,
 * the interaction blocker, toasts, and questions that a coroutine awaits. NewPanel builds plain
 * panels, while ReplyLayout and Asker supply a popup with typed answers and a component that asks
 * for them. Popups opened through UIManager share one overlay and one blocker, so many tests close
 * things twice, out of order or by destroying the owner, and then check that the shared state is
 * right.
 */
#include "core/panels/base_canvas.h"
#include "core/panels/base_panel.h"
#include "core/panels/generic_flying_text.h"
#include "core/panels/question.h"
#include "core/panels/ui_manager.h"
#include "engine/audio/audio.h"
#include "kit/kit.h"
#include "platform/content/addressables.h"
#include "support/game_test.h"

namespace Systems {
namespace {

using testing::ElementsAre;

// Closed is what the asker hears when the popup goes away without a Yes or No.
enum class Reply { Closed, Yes, No };

class ReplyPanel : public Question<Reply> {};

void ReplyLayout(Object& root) {
    root.SetPlace(Place::Fill());
    auto& panel = root.Add<ReplyPanel>();
    // Fills the whole popup, so a tap beside the column of buttons lands here and closes it.
    root.AddChild("Background", Place::Fill()).Add<BGClickToQuitPanel>();
    Object& buttons = Kit::ColumnOf(root, Place::Sized(400, 500), 8);
    Answers(Kit::TextButton(buttons, Place::Sized(400, 160), "Yes"), panel, Reply::Yes);
    Answers(Kit::TextButton(buttons, Place::Sized(400, 160), "No"), panel, Reply::No);
    // Closes the panel directly and gives no answer of its own, unlike the two buttons above.
    Kit::TextButton(buttons, Place::Sized(400, 160), "Dismiss").Wire(panel, &ReplyPanel::DeActivate);
}

const Template kReplyPopup{"ReplyPopup", ReplyLayout};

// Asks and keeps what it heard, until it is destroyed.
class Asker : public Component {
public:
    // The popup is made from the template for this one question and is gone after the answer.
    Routine AskMade() { heard.push_back(co_await Ask<ReplyPanel>(kReplyPopup)); }
    // Asks through a panel that already exists and outlives the answer.
    Routine AskKept(Ref<ReplyPanel> popup) { heard.push_back(co_await Ask(*popup)); }
    Routine HoldFor(float seconds) {
        // The hold is a local of the coroutine: it ends when the wait is over, or earlier if the
        // routine is cancelled and its frame destroyed.
        const BlockerHold still = UIManager::HoldBlocker();
        co_await Seconds(seconds);
    }

    std::vector<Reply> heard;
};

class Panels : public GameTest {
protected:
    void SetUp() override { StartInMenu(); }

    static UIManager& Ui() { return *UIManager::Instance(); }

    // A hidden panel with a button, on a page within it, and a background that closes it.
    static BasePanel& NewPanel() {
        Object& root = Build(*Ui().popupHolder, "Panel", [](Object& panel) {
            // Made inactive before the components are added, so that nothing is enabled until a
            // test opens the panel.
            panel.SetActive(false);
            panel.SetPlace(Place::Fill());
            panel.Add<BasePanel>();
            panel.AddChild("Background", Place::Fill()).Add<BGClickToQuitPanel>();
            Kit::TextButton(panel.AddChild("Page").Add<InnerPanel>(), Place::Sized(400, 160), "Press");
        });
        return *root.Get<BasePanel>();
    }

    template <class... Args>
    void Note(Event<Args...>& event, std::string name) {
        event.Subscribe(App(), [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(Panels, TellEachStepOfTheirLifeAndClickOnceForATap) {
    const Ref<BasePanel> panel = NewPanel();
    Note(panel->Enabled, "enabled");
    Note(panel->Activated, "activated");
    Note(panel->Started, "started");
    Note(panel->Disabled, "disabled");
    Note(panel->DeActivated, "deactivated");
    Note(panel->Destroyed, "destroyed");
    // With this set, a tap on the background calls it in place of closing the panel.
    panel->PrevAction = [this] { heard.push_back("back"); };
    // The menu may have active panels of its own, so later counts are relative to this one.
    const size_t others = BasePanel::ActivePanels.size();

    panel->Activate();
    Wait(0.5f);
    // Throws away sounds from opening, so that the next check hears the tap alone.
    Audio::TakePlayed();
    Tap("Press");
    EXPECT_THAT(Audio::TakePlayed(), ElementsAre("click"));
    Tap(Vec2(270, 200));
    // The panel and its inner page both count, and both are still open after the background was
    // tapped.
    EXPECT_EQ(BasePanel::ActivePanels.size(), others + 2);
    // Destroying a panel that is still open must send the closing events before "destroyed".
    Destroy(panel->object);
    Step();
    EXPECT_THAT(heard, ElementsAre("enabled", "activated", "started", "back", "disabled", "deactivated",
                                   "destroyed"));
    EXPECT_EQ(BasePanel::ActivePanels.size(), others);
}

// A failed lookup still completes its task, with an empty result.
TEST_F(Panels, ComeFromAnAddressOrNotAtAll) {
    Addressables::AddTemplate("plain", {"Plain", [](Object& root) { root.Add<BasePanel>(); }});
    const auto found = BasePanel::GetAddressableObject<BasePanel>("plain", BaseCanvas::Instance()->object);
    const auto missing =
        BasePanel::GetAddressableObject<BasePanel>("nothing", BaseCanvas::Instance()->object);
    Wait(0.1f);
    EXPECT_EQ(found.Result()->object.Parent(), &BaseCanvas::Instance()->object);
    EXPECT_FALSE(missing.Result());
}

TEST_F(Panels, TheOverlayStaysUntilTheLastPopupAndLiftedCountersGoBack) {
    Object& first = NewPanel().object;
    Object& second = NewPanel().object;
    Object& hud = BaseCanvas::Instance()->object.AddChild("Hud");
    Object& coins = hud.AddChild("Coins");
    Object& lives = hud.AddChild("Lives");
    Ui().GetPopup(first);
    Ui().GetPopup(second);
    // Lives is lifted twice on purpose: the second lift must not make the popup layer its home.
    for (Object* indicator : {&coins, &lives, &lives}) Ui().GetIndicatorWithPopup(*indicator);

    Ui().ExitPopUp(second);
    // The repeated close must not be counted against the first popup, which is still open.
    Ui().ExitPopUp(second);
    EXPECT_TRUE(Ui().popupPanel->IsActive());
    // The counters are already back under their own parent and in their old order, although one
    // popup remains.
    EXPECT_THAT(hud.Children(), ElementsAre(&coins, &lives));
    Ui().ExitPopUp(first);
    EXPECT_FALSE(Ui().popupPanel->IsActive());
}

TEST_F(Panels, APurchaseResultReplacesThePopupsAndTellsWhenItCloses) {
    Note(Ui().PurchaseFailedPopupDeActivated, "failure closed");
    Note(Ui().PurchaseSuccessfulPopupDeActivated, "success closed");
    Note(UIManager::starSpawnCoin, "coins");
    Ui().GetPopup(NewPanel().object);

    Ui().ShowUIPopupState(PopupPage::Successful);
    UntilText("Thank You!");
    EXPECT_FALSE(Shows("Press"));
    // Showing the failure closes the success popup, which is why "success closed" is heard before
    // the tap on "Okay".
    Ui().ShowUIPopupState(PopupPage::Fail);
    Wait(0.5f);
    Tap("Okay");
    EXPECT_THAT(heard, ElementsAre("coins", "success closed", "failure closed"));
    // With the last popup closed, the menu beneath can be tapped again.
    EXPECT_TRUE(FindTappable("Shop"));
}

TEST_F(Panels, APopupAnswersItsAskerAndGoesHoweverItIsClosed) {
    // An empty way stands for a tap on the background, beside the buttons.
    const struct {
        std::string_view way;
        Reply answer;
    } cases[] = {{"Yes", Reply::Yes}, {"No", Reply::No}, {"Dismiss", Reply::Closed}, {"", Reply::Closed}};
    auto& asker = BaseCanvas::Instance()->object.AddChild("Asker").Add<Asker>();
    for (const auto& [way, answer] : cases) {
        SCOPED_TRACE(way);
        // The coroutine runs up to its co_await and returns here; the answer reaches heard in a
        // later frame.
        asker.AskMade();
        Wait(0.5f);
        EXPECT_TRUE(Ui().popupPanel->IsActive());
        way.empty() ? Tap(Vec2(270, 100)) : Tap(way);
        Step();
        // Exactly one answer per asking; a second one from the closing itself would fail here.
        EXPECT_THAT(asker.heard, ElementsAre(answer));
        EXPECT_FALSE(Scenes::Current().Find("ReplyPopup(Clone)"));
        EXPECT_FALSE(Ui().popupPanel->IsActive());
        asker.heard.clear();
    }
}

TEST_F(Panels, APopupGoesWithItsAskerAndAKeptOneStaysToBeAskedAgain) {
    Object& asking = BaseCanvas::Instance()->object.AddChild("Asker");
    asking.Add<Asker>().AskMade();
    Wait(0.5f);
    // The asker goes while its question is open, so the cancelled routine has to take the popup
    // and the overlay with it.
    Destroy(asking);
    Step();
    EXPECT_FALSE(Scenes::Current().Find("ReplyPopup(Clone)"));
    EXPECT_FALSE(Ui().popupPanel->IsActive());

    auto& kept = Instantiate<ReplyPanel>(kReplyPopup, *Ui().popupHolder);
    // The kept popup starts hidden, so that asking is what opens it.
    kept.object.SetActive(false);
    auto& asker = BaseCanvas::Instance()->object.AddChild("Asker").Add<Asker>();
    for (const std::string_view way : {"No", "Yes"}) {
        asker.AskKept(kept);
        Wait(0.5f);
        Tap(way);
        Step();
    }
    asker.AskKept(kept);
    Wait(0.5f);
    // Closing from outside ends the question as well, with Closed.
    Ui().ExitPopUpView();
    EXPECT_THAT(asker.heard, ElementsAre(Reply::No, Reply::Yes, Reply::Closed));
    // An assertion that ends the test, because the next line uses the reference to this object and
    // would dangle if it were gone.
    ASSERT_TRUE(Scenes::Current().Find("ReplyPopup(Clone)"));
    EXPECT_FALSE(kept.object.IsActiveSelf());
    EXPECT_EQ(FindOpenPanel<ReplyPanel>(), nullptr);
}

// One call has to treat two kinds of popup differently: an existing panel is merely hidden, while
// one made from a template for this showing is destroyed.
TEST_F(Panels, ClosingThemAllClosesEachAsItsOwnCloseWouldAndDestroysOneMadeForAShowing) {
    BasePanel& kept = NewPanel();
    Note(kept.DeActivated, "kept closed");
    Ui().Open(kept);
    ReplyPanel& made = Ui().Open<ReplyPanel>(kReplyPopup);
    Note(made.DeActivated, "made closed");
    Wait(0.5f);

    Ui().ExitPopUpView();
    Step();
    EXPECT_THAT(heard, ElementsAre("kept closed", "made closed"));
    EXPECT_FALSE(Scenes::Current().Find("ReplyPopup(Clone)"));
    EXPECT_FALSE(kept.object.IsActiveSelf());
    EXPECT_FALSE(Ui().popupPanel->IsActive());
    // Opening again brings the overlay back, which would show a popup count left wrong by the mass
    // close.
    Ui().Open(kept);
    EXPECT_TRUE(Ui().popupPanel->IsActive());
}

TEST_F(Panels, TheBlockerStaysWhileAnyHolderLivesAndGoesWithTheLast) {
    Object& first = BaseCanvas::Instance()->object.AddChild("First");
    auto& second = BaseCanvas::Instance()->object.AddChild("Second").Add<Asker>();
    first.Add<Asker>().HoldFor(10);
    second.HoldFor(1);
    Ui().SetInteractionBlockerState(true);
    // Set twice but cleared once below: this switch is a state, not a count, unlike the holds.
    Ui().SetInteractionBlockerState(true);
    EXPECT_TRUE(Ui().interactionBlocker->IsActive());

    Ui().SetInteractionBlockerState(false);
    Destroy(first);  // Its routine is cancelled.
    // The 10 second hold went with its object, and the 1 second hold has half its time left.
    Wait(0.5f);
    EXPECT_TRUE(Ui().interactionBlocker->IsActive());
    EXPECT_FALSE(FindTappable("Shop"));
    // 0.5 + 0.6 = 1.1 seconds, past the end of the last hold.
    Wait(0.6f);
    EXPECT_FALSE(Ui().interactionBlocker->IsActive());
    EXPECT_TRUE(FindTappable("Shop"));
}

TEST_F(Panels, AToastGetsItsFullTimeWhateverCameBefore) {
    GenericFlyingText& toast = *GenericFlyingText::Instance();
    toast.Animate("First", {0, 500, 0}, {300, 100}, 30);
    Wait(1.8f);
    toast.Animate("Second");
    // 3.6 seconds after the first toast but 1.8 after the second, whose time must not be cut short
    // by the first one's fading.
    Wait(1.8f);
    EXPECT_EQ(toast.fade->alpha, 1);
    // The first call gave a width of 300 and a height position of 500; neither may carry over to a
    // toast shown without them.
    EXPECT_GT(toast.object.Size().x, 300);
    EXPECT_LT(toast.object.Position().y, 500);
    Wait(1);
    EXPECT_FALSE(Shows("Second"));
}

}  // namespace
}  // namespace Systems
