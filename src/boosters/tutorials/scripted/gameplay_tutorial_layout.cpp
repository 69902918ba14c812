/*
 * Builds the tutorial scene: a page of three illustrated rules, a button to leave it, a fade panel
 * and two result popups. AddScriptedTutorial makes these parts and hands references to the
 * managers, which hold the behaviour. The sequence manager's Awake reads the step list and the
 * five buttons, so they must be assigned before it runs. The page itself stays hidden until
 * GetSelectedTutorial shows it.
 */
#include "boosters/tutorials/scripted/gameplay_tutorial.h"
#include "boosters/tutorials/scripted/tutorial_widgets.h"
#include "kit/kit.h"
#include "level/cards/goal_cards_layout.h"
#include "level/objects/collectable_object_bank.h"
#include "level/panels/level_panel.h"

namespace Systems {
namespace {

// Gives the room for its picture.
Object& AddRule(Object& step, float y, std::string words) {
    Image& card = Kit::Card(step, Place::Centre({0, y}, {940, 290}));
    // The text starts 440 units in, which leaves the left of the card to the well, 380 wide, that
    // is returned for the picture.
    Kit::Body(card, Place::Fill({440, 30, 36, 40}), std::move(words), 52).Align(TextAlign::Left);
    return Kit::Well(card, Place::Left({220, 6}, {380, 236}), Kit::kNavy.top).object;
}

void HowToPlayLayout(Object& step) {
    const Sprite duck(ToyAddress("duck"));
    Kit::Ribbon(step, Place::Centre({0, 560}, {900, 190}), "How to Play");

    // The three rules sit at 290, -20 and -330. That is 310 apart for cards 290 high, so a gap of
    // 20 stays between them.
    Object& reading = AddRule(step, 290, "Find the toys that the goal cards show.");
    Image& goal = Kit::Shape(reading, Place::Centre({0, 0}, kGoalCardSize * 0.9f), "level/card_face");
    Kit::Icon(goal, Place::Top({0, -78}, {140, 140}), duck);
    Kit::Label(goal, Place::Bottom({0, 46}, {140, 70}), "3", 56);
    auto& breath = goal.object.Add<TutorialBreathEffect>();
    // The card swings between 0.96 and 1.04 of its size, with one breath in 2π / 3, about 2.1
    // seconds.
    breath.breathingSpeed = 3;
    breath.breathingScale = 0.04f;

    Object& collecting = AddRule(step, -20, "Tap them, or drag them into the hole.");
    Object& hole = Kit::Shape(collecting, Place::Centre({85, 0}, {132, 116}), "level/hole_pit").object;
    Kit::Shape(hole, Place::Sized(180, 163), "level/hole_rim");
    auto& slide =
        Kit::Icon(collecting, Place::Centre({-105, 0}, {130, 130}), duck).object.Add<TutorialArrowLerp>();
    // A child of the duck, so the hand travels with it.
    Kit::Icon(slide, Place::Centre({34, -60}, {110, 110}), "icons/hand");
    // The duck can be its own starting point because TutorialArrowLerp copies both positions in
    // Start. Read anew in each frame, the point would move along with the duck.
    slide.pointA = slide.object;
    slide.pointB = hole;
    // One way takes 1 / 0.8 = 1.25 seconds.
    slide.speed = 0.8f;

    Object& hurrying = AddRule(step, -330, "Clear every card before time runs out!");
    Kit::Sway(Kit::Icon(hurrying, Place::Sized(190, 190), "icons/clock"), 8, 1);
}

struct ResultPopup {
    BasePanel& panel;
    Button& restart;
    Button& onward;
};

ResultPopup AddResultPopup(Object& popups, std::string title, std::string_view mood) {
    Object& root = popups.AddChild("TutorialResult");
    root.SetActive(false);
    // Not closable, so the player leaves by one of the two buttons, which load a scene.
    const auto popup = Kit::Popup(root, {.title = std::move(title), .height = 860, .closable = false});
    AddPeepingNubo(popup.paper, Place::Sized(500, 416), mood);
    Object& buttons = Kit::RowOf(popup.footer, Place::Fill());
    // Braces evaluate from left to right, so Restart joins the row before Continue.
    return {root.Add<PlainPopup>(), Kit::TextButton(buttons, Place::Sized(360, 164), "Restart", Kit::kGold),
            Kit::TextButton(buttons, Place::Sized(400, 164), "Continue")};
}

}  // namespace

void AddScriptedTutorial(Object& scene, const SceneUi& ui) {
    Kit::Backdrop(ui.screen, Kit::kTwilight);
    AddPeepingNubo(ui.screen, Place::Centre({0, 760}, {400, 333}), "wave");
    Object& step = Kit::Group(ui.screen, Place::Fill(), "HowToPlay");
    step.SetActive(false);
    HowToPlayLayout(step);

    Object& managers = scene.AddChild("TutorialManagers");
    auto& sequence = managers.Add<GameplayTutorialSequenceManager>();
    // With a single step HaveMoreTutorial gives 1 < 1, so both Continue buttons lead to the menu.
    sequence.tutorials = {step};
    auto& skip = Kit::TextButton(ui.screen, Place::Centre({0, -660}, Kit::kButtonSize), "Got it!");
    skip.object.name = "Skip";
    sequence.tutorialSkipButton = skip;
    // The same button serves as the skipper that HandleTutorialPause switches on.
    sequence.tutorialSkipper = skip.object;
    sequence.tutorialFade = managers.Add<TutorialFade>();
    // Transparent at first; TutorialFadeAnimation raises the alpha to 1 and lowers it again.
    sequence.tutorialFade->fadePanel = Kit::Shape(ui.screen, Place::Fill(), {}, Kit::kDimmed.WithAlpha(0));

    const ResultPopup completed = AddResultPopup(ui.popups, "Well Done!", "cheer");
    sequence.tutorialCompletedRestartButton = completed.restart;
    sequence.tutorialCompletedContinueButton = completed.onward;
    const ResultPopup failed = AddResultPopup(ui.popups, "Almost!", "sad_sigh");
    sequence.tutorialFailedRestartButton = failed.restart;
    sequence.tutorialFailedContinueButton = failed.onward;

    auto& manager = managers.Add<GameplayTutorialManager>();
    manager.completedPopup = completed.panel;
    manager.failedPopup = failed.panel;
}

}  // namespace Systems
