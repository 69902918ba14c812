/*
 * Builds the panels that present a new booster and gives them to their managers as templates, so
 * that a layout runs when a manager instantiates it. NewBoosterOverlay makes the common frame with
 * an empty name and explanation. Register fills these in for the bar boosters, and
 * TutorialBoosterPopupValues for the booster objects. Both managers put their panels into one
 * layer.
 */
#include "boosters/tutorials/boosters/booster_tutorials_layout.h"

#include "boosters/tutorials/boosters/booster_bar_tutorial.h"
#include "boosters/tutorials/boosters/booster_tutorial_manager.h"
#include "core/sound/sound_components.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "kit/kit.h"

namespace Systems {
namespace {

void BarTutorialLayout(Object& root) {
    const NewBoosterParts parts = NewBoosterOverlay(root);
    auto& panel = root.Add<BoosterBarTutorialPanel>();
    panel.bannerHeader = parts.name;
    panel.bannerBody = parts.explanation;
    panel.hero = Kit::Icon(parts.stage, Place::Fill());
    Kit::Breathe(*panel.hero);
    // From makes 0 the start, so the stage grows to its own size and overshoots a little before it
    // settles.
    Tweens::Scale(parts.stage, 0, 0.5f).From().Easing(Ease::OutBack);
    Kit::Label(parts.content, Place::Centre({0, -480}, {900, 80}), "Tap its button for a free try!", 54,
               Kit::kGolden);

    // A group without size, so that Register can move it to the copied button and set it to 0: the
    // rays then centre on the button and the arrow floats 200 above.
    panel.arrow = Kit::Group(root, Place::Sized(0, 0), "Arrow");
    Kit::Rays(*panel.arrow, Place::Sized(520, 520));
    Image& arrow =
        Kit::Shape(*panel.arrow, Place::Centre({0, 200}, {170, 170}), Kit::Glyph("arrow"), Kit::kGold.top);
    Kit::Bob(arrow, 22, 0.8f);

    using enum BoosterBarItemType;
    // Register reads this with at(), which throws for a missing key, so each type that gets a
    // tutorial needs a row here.
    panel.tutorialTextDict = {
        {Hint, {"Hint", "Lights up three of the toys that you are looking for."}},
        {Magnet, {"Magnet", "Pulls a toy that you need straight into the hole."}},
        {Time, {"Extra Time", "Puts more seconds on the clock."}},
        {Bomb, {"Bomb", "Blasts away toys that you do not need."}},
    };
}

void ObjectTutorialLayout(Object& root) {
    const NewBoosterParts parts = NewBoosterOverlay(root);
    auto& popup = root.Add<BoosterTutorialPrefab>();
    popup.labelText = parts.name;
    popup.infoText = parts.explanation;
    popup.objectFolder = parts.stage.AddChild("Turntable");
    // OnShow brings the model to radius 1, so this makes its radius 220, a little more than half
    // of the stage's 420.
    popup.objectFolder->SetLocalScale(220);
    popup.objectFolder->SetLocalRotation(Euler({10, -25, 0}));
    // Swings from -25 to 25 degrees and back for as long as the popup is open, 1.4 seconds each
    // way.
    Tweens::LocalRotate(popup.objectFolder, {10, 25, 0}, 1.4f)
        .Easing(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo);
    Kit::Label(parts.content, Place::Centre({0, -470}, {960, 80}), "Find it in the heap and tap it!", 54,
               Kit::kGolden);
    popup.popupButtons = {
        Kit::TextButton(parts.content, Place::Centre({0, -660}, Kit::kButtonSize), "Got it!")};
}

Template OnShow(std::string model) {
    // Divides by the mesh's radius to make all models equally large: a radius of 0.5 gives scale
    // 2, and 2.5 gives 0.4.
    return {"BoosterObject",
            [model](Object& shown) { shown.SetLocalScale(1 / shown.Add<MeshRenderer>(model).mesh->radius); }};
}

}  // namespace

NewBoosterParts NewBoosterOverlay(Object& root) {
    const auto overlay = Kit::Overlay(root, "New Booster!", Kit::kPurple);
    root.Add<PlaySoundOnEnable>("reward_appear", 0.4f);
    // The rays and sparkles take their offset from this place, so moving the stage moves them too.
    const Place stage = Place::Centre({0, 270}, {420, 420});
    Kit::Rays(overlay.content, Place::Centre(stage.offset, {1000, 1000}));
    Kit::Sparkles(overlay.content, Place::Centre(stage.offset, {640, 520}));

    Image& card = Kit::Card(overlay.content, Place::Centre({0, -200}, {880, 360}));
    return {overlay.content, Kit::Group(overlay.content, stage, "Stage"),
            Kit::Label(card, Place::TopBand(110, 26, 30), "", Kit::kTitleSize, Kit::kGolden),
            Kit::Body(card, Place::BottomBand(170, 46, 50), "", 54)};
}

void AddBoosterTutorials(Object& managers, Object& screen) {
    Object& layer = Kit::Group(screen, Place::Fill(), "BoosterTutorials");
    auto& bar = managers.Add<BoosterBarTutorialManager>();
    bar.tutorialParent = layer;
    bar.tutorialPanel = {"BoosterBarTutorial", BarTutorialLayout};

    auto& objects = managers.Add<BoosterTutorialManager>();
    objects.instantiateFolder = layer;
    objects.boosterTutorialObject = {"BoosterObjectTutorial", ObjectTutorialLayout};
    // The levels are the debuts in content/levels/campaign.plan.
    objects.boosterTutorialDatas = {
        {11, "Double Coins", "Every toy pays more coins while your combo lasts.",
         OnShow("boosters/combo_token")},
        {13, "Mushroom", "Makes a toy that you need grow huge.", OnShow("boosters/mushroom_token")},
        {16, "Lightning", "Zaps three toys that are in your way.", OnShow("boosters/lightning_token")},
        {19, "Freeze", "Stops the clock for a while.", OnShow("boosters/freeze_token")},
    };
}

}  // namespace Systems
