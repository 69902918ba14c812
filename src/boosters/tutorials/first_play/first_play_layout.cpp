/*
 * Puts the first level together: currencies, the step with its cards and lesson, a top bar with a
 * skip button, the 3D world, the managers and the ending. The rows of kLessons set the sub-steps,
 * and the world part later reads their types to make the hands. The ending gets the parent of the
 * toys and a complete panel that starts inactive.
 */
#include "boosters/tutorials/first_play/first_play_layout.h"

#include "boosters/tutorials/first_play/new_tutorial_complete.h"
#include "boosters/tutorials/first_play/new_tutorial_goal_cards.h"
#include "boosters/tutorials/first_play/new_tutorial_manager.h"
#include "boosters/tutorials/first_play/tutorial_coach.h"
#include "core/sound/sound_components.h"
#include "economy/currencies/currencies_layout.h"
#include "kit/kit.h"
#include "level/arena/arena_metrics.h"
#include "level/cards/goal_cards_layout.h"
#include "level/ending/ending_layout.h"
#include "level/hud/nubo_in_game_animation_manager.h"
#include "level/objects/collectable_object_bank.h"
#include "level/panels/level_panel.h"

namespace Systems {
namespace {

using enum CollectTutorialType;

// Each row is one sub-step with the line that goes with it. The two drags match the two ducks, and
// the three taps the three donuts, that the world part lays out, so a change here needs the same
// change there. The card row has no line, as its lesson brings a bubble of its own.
constexpr std::pair<CollectTutorialType, const char*> kLessons[] = {
    {Card, ""},
    {Drag, "<color=#E8343A>Drag</color> the duck into the hole!"},
    {Drag, "Great! Now the other one."},
    {Tap, "Even faster: just <color=#E8343A>tap</color> a donut!"},
    {Tap, "That's it! Tap another."},
    {Tap, "One more and you win!"},
};
constexpr const char* kGoals[] = {"duck", "donut"};
constexpr float kCardPitch = 216;

float CardX(size_t index) {
    // Centres the row on 0: two goals stand at (0 - 0.5) * 216 = -108 and (1 - 0.5) * 216 = 108.
    return (index - (std::size(kGoals) - 1) / 2.0f) * kCardPitch;
}

// Gives the first.
Object& AddCards(Object& step) {
    auto& goals = Kit::Group(step, Place::Top({0, -Arena::kCardRowDepth}, {0, 0}), "GoalCards")
                      .Add<NewTutorialGoalCards>();
    for (const char* goal : kGoals) {
        // The number of cards made so far is this card's index, so the place is worked out before
        // push_back.
        const Place place = Place::Centre({CardX(goals.cards.size()), 0}, kGoalCardSize);
        // The slot stays in view while the card, at the same place, is still inactive.
        Kit::Shape(goals, place, "level/card_slot");
        Object& card = Kit::Group(goals, place, "GoalCard");
        BuildGoalCard(card);
        card.SetActive(false);
        goals.cards.push_back(card.Get<LevelGoalCard>());
        goals.cards.back()->backwardCard->SetActive(false);
        goals.spriteDict.emplace_back(goal, Sprite(ToyAddress(goal)));
    }
    // The duck's card, at CardX(0), where the lesson puts its rays and arrow.
    return goals.cards.front()->object;
}

void AddCardLesson(Object& step, CollectTutorial& tutorial) {
    Object& dimmer = Kit::Shape(step, Place::Fill(), {}, Kit::kDimmed).object;
    dimmer.name = "CardLesson";
    // The explanation is a child of this, so one inactive dimmer hides both until GetCardTutorial
    // turns it on. The sound below waits for that too.
    dimmer.SetActive(false);
    tutorial.tutorialPanel = dimmer.Add<Button>();
    dimmer.Add<PlaySoundOnEnable>("reward_appear", 0.4f);

    Object& lesson = Kit::Group(dimmer, Place::Fill(), "Explanation");
    tutorial.cardTutorialEnvironment = lesson;
    Kit::Rays(lesson, Place::Top({CardX(0), -Arena::kCardRowDepth}, {640, 640}));
    Image& arrow =
        Kit::Shape(lesson, Place::Top({CardX(0), -480}, {130, 130}), Kit::Glyph("arrow"), Kit::kGold.top);
    arrow.object.SetAngle(180);
    Kit::Bob(arrow, 16, 0.9f);

    const auto bubble = Kit::Bubble(lesson, Place::Centre({0, 130}, {900, 420}), "");
    Kit::Body(bubble.object, Place::TopBand(110, 36, 40), "Hi, I'm <color=#2585F0>Nubo</color>!", 78);
    Kit::Body(bubble.object, Place::BottomBand(220, 50, 50),
              "A <color=#E8343A>goal card</color> shows which toy to find, and how many.", 58);
    AddPeepingNubo(lesson, Place::Centre({0, -350}, {600, 500}), "wave");
    Kit::Breathe(Kit::Label(lesson, Place::Bottom({0, 120}, {900, 90}), "Tap to continue", Kit::kHeadingSize),
                 0.04f, 1.4f);
}

void AddStep(Object& step) {
    auto& tutorial = step.Add<CollectTutorial>();
    auto& coach = step.Add<TutorialCoach>();
    // Fills both lists together, so that one index finds a type and its line.
    for (const auto& [type, line] : kLessons) {
        tutorial.tutorialTypes.push_back(type);
        coach.lines.push_back(line);
    }
    AddMascot(step);
    const auto bubble = Kit::Bubble(step, Place::Bottom({0, 88}, {1010, 136}).WithPivot({0.12f, 1}), "",
                                    Kit::Side::Top, 0.12f);
    coach.bubble = bubble.object;
    coach.words = bubble.label.SetFontSize(58).SingleLine();
    bubble.object.SetActive(false);

    tutorial.card = AddCards(step);
    AddCardLesson(step, tutorial);
}

void AddTopBar(Object& screen) {
    Object& bar = Kit::Group(screen, Place::TopBand(150), "TopBar");
    Kit::Label(Kit::Pill(bar, Place::Left({176, -4}, {284, 80})), Place::Fill(8), "Tutorial", 44,
               Kit::kOnDark);
    auto& skip = Kit::TextButton(bar, Place::Right({-140, -6}, {220, 104}), "Skip", Kit::kBlue);
    skip.Wire(skip.object.Add<NewTutorialSkipButton>(), NewTutorialSkipButton::SkipTutorial);
}

NewTutorialCompletePanel& AddCompletePanel(Object& parent) {
    auto& panel = parent.AddChild("TutorialCompletePanel").Add<NewTutorialCompletePanel>();
    // Inactive from the start, so that the sound added below waits until the panel is shown.
    panel.object.SetActive(false);
    const auto popup = Kit::Popup(panel.object, {.title = "Well Done!", .height = 1080, .closable = false});
    Kit::Rays(popup.behind, Place::Top({0, 150}, {1500, 1500}), Kit::kSunlight.WithAlpha(0.6f));
    AddPeepingNubo(popup, "cheer");
    Kit::Sparkles(popup.Hero("icons/star", 380));
    panel.object.Add<PlaySoundOnEnable>("star", 0.4f);
    Kit::Body(popup.paper, Place::BottomBand(80, 200, 40), "You are ready to play!", 54);

    Image& well = Kit::Well(popup.paper, Place::Bottom({0, 112}, {380, 140}));
    Kit::Icon(well, Place::Centre({-70, 2}, {112, 112}), "icons/coin");
    panel.txtGainCoin = Kit::Body(well, Place::Centre({65, 0}, {140, 100}), "0", 72);
    panel.gainCoinDuration = 0.8f;
    panel.btnContinue = popup.MainButton("Continue");
    return panel;
}

}  // namespace

void AddFirstPlayTutorial(Object& scene, const SceneUi& ui) {
    AddLevelCurrencies(scene);
    Object& step = Kit::Group(ui.screen, Place::Fill(), "CollectStep");
    // Has to come before AddFirstPlayWorld, which reaches the CollectTutorial made here through
    // Instance and reads its types.
    AddStep(step);
    AddTopBar(ui.screen);
    Object& toys = AddFirstPlayWorld(scene);

    Object& managers = scene.AddChild("TutorialManagers");
    managers.Add<NewTutorialDataManager>().tutorials = {step};
    // Covers the whole screen but starts fully transparent.
    managers.Add<NewTutorialTransitionManager>().transitionPanel =
        Kit::Shape(ui.screen, Place::Fill(), {}, Kit::kDimmed.WithAlpha(0));

    auto& ending = Kit::Group(ui.screen, Place::Fill(), "TutorialEnd").Add<NewTutorialCompleteHandler>();
    SetUpWin(ending, toys);
    ending.completePanel = AddCompletePanel(ending.object);
    managers.Add<NewTutorialManager>().newTutorialCompleteHandler = ending;
}

}  // namespace Systems
