/*
 * Builds the menu's tutorial layer: a highlight that dims the screen and points at something new,
 * and a popup with a lesson for each of three boosters. AddMenuTutorials puts both under one group
 * with its own canvas, and each half stores references to its parts in a controller component on
 * that group. The dimmer, the pointing hand, the popup and the lessons start inactive, so building
 * the layer shows none of them.
 */
#include "boosters/tutorials/boosters/booster_tutorials_layout.h"
#include "boosters/tutorials/menu/menu_tutorial.h"
#include "boosters/tutorials/menu/menu_tutorial_controller.h"
#include "core/sound/sound_components.h"
#include "economy/shop/extra_credit_config.h"
#include "engine/animation/rig.h"
#include "meta/menu/menu_ui.h"

namespace Systems {
namespace {

constexpr int kOverPopups = 30;

void AddHighlight(Object& layer) {
    auto& tutorial = layer.Add<MenuTutorial>();
    Image& dimmer = Kit::Dimmer(layer);
    tutorial.panelObject = dimmer.object.Add<MenuTutorialPanel>();
    dimmer.object.SetActive(false);
    // Added after the dimmer is switched off, so that building the menu does not count as an
    // enable and play the sound.
    dimmer.object.Add<PlaySoundOnEnable>("reward_appear", 0.4f);
    Kit::Bubble(dimmer, Place::Centre({0, -20}, {560, 220}), "Something new!<br>Tap to have a look.");
    Kit::Group(dimmer, Place::Centre({0, -340}, {456, 380}), "Nubo").Add<Rig>("rigs/nubo").Play("wave", true);

    // The hand hangs from the layer and not from the dimmer, so either can be shown without the
    // other.
    Image& picture = Kit::Icon(layer, Place::Sized(250, 250));
    picture.object.SetActive(false);
    auto& hand = picture.object.Add<MenuTutorialPointer>();
    hand.image = picture;
    hand.leftSprite = "boosters/hand_from_left";
    hand.rightSprite = "boosters/hand_from_right";
    hand.offset = {120, 130};
    hand.animationPosition = {160, 170};
    hand.animationDuration = 0.45f;
    tutorial.handObject = hand;
}

struct BoosterLesson {
    Ref<Object> object;
    Ref<Text> count;
};

// Names, texts and icon come from the shop item of the pack. Its key also names the lesson and is
// parsed into the type that a tap announces, so it has to be a key that StringToPlayerDataType
// knows.
BoosterLesson AddBoosterLesson(Object& popup, ExtraCreditConfigKeys pack) {
    const ShopItem booster = ExtraCreditConfigDataManager::Item(pack);
    Object& lesson = popup.AddChild(booster.key + "Tutorial");
    lesson.SetActive(false);
    const NewBoosterParts parts = NewBoosterOverlay(lesson);
    parts.name.SetText(booster.headerName);
    parts.explanation.SetText(booster.description);
    Kit::Label(parts.content, Place::Centre({0, -480}, {980, 80}), "Tap it to take one into the level!", 54,
               Kit::kGolden);

    auto& tile = Kit::SquareButton(parts.stage, Place::Fill(30), booster.icon);
    tile.object.name = "NewBooster";
    Text& count = Kit::Badge(*tile.face, Place::BottomLeft({20, 26}, {116, 116}), "").label;
    tile.Wire(tile.object.Add<SelectBoosterTutorialItem>(DataParser::StringToPlayerDataType(booster.key)),
              &SelectBoosterTutorialItem::Select);
    // Closes the lesson and the popup around it, or the empty popup would stay active. This relies
    // on the lesson being a direct child of the popup.
    tile.Wire(lesson, [](Object& shown) {
        shown.SetActive(false);
        shown.Parent()->SetActive(false);
    });

    // The pivot lies near the picture's upper left corner, so that part stays in place while the
    // hand swells.
    const Place byTheTile = Place::BottomRight({-10, 50}, {250, 250}).WithPivot({0.15f, 0.85f});
    auto& hand =
        Kit::Icon(parts.stage, byTheTile, "boosters/hand_from_right").object.Add<SelectBoosterTutorialHand>();
    // The hand swings between 0.9 and 0.9 + 0.18 = 1.08 of its size.
    hand.targetScale = 0.9f;
    hand.length = 0.18f;
    return {lesson, count};
}

void AddBoosterLessons(Object& layer) {
    auto& controller = layer.Add<MenuTutorialController>();
    Object& popup = Kit::Group(layer, Place::Fill(), "SelectBoosterTutorial");
    popup.SetActive(false);
    controller.selectBoosterTutorialPop = popup;
    // Fills the controller's fields through the references, so each call has to name the tutorial
    // and the count of the same booster as its pack.
    const auto add = [&](ExtraCreditConfigKeys pack, Ref<Object>& tutorial, Ref<Text>& count) {
        const BoosterLesson lesson = AddBoosterLesson(popup, pack);
        tutorial = lesson.object;
        count = lesson.count;
    };
    add(ExtraCreditConfigKeys::Mushroom, controller.mushroomTutorial, controller.mushroomCount);
    add(ExtraCreditConfigKeys::LightningBooster, controller.lightningTutorial, controller.lightningCount);
    add(ExtraCreditConfigKeys::FreezeTime, controller.freezeTimeTutorial, controller.freezeTimeCount);
}

}  // namespace

void AddMenuTutorials(const MenuUi& menu) {
    Object& layer = Kit::Group(menu.canvas, Place::Fill(), "MenuTutorials");
    layer.Add<Canvas>(kOverPopups);
    AddHighlight(layer);
    AddBoosterLessons(layer);
}

}  // namespace Systems
