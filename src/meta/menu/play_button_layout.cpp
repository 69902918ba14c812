/*
 * Builds the menu's play button and the popup for a player who has finished every level. The
 * button sits in a breathing group and its tags hang on its face, so they all move together.
 * AddPlayButton fills in the button, its text and its tags, and leaves PlayButton's popups and
 * booster templates unset.
 */
#include "engine/animation/rig.h"
#include "meta/menu/menu_ui.h"
#include "meta/menu/play_button.h"

namespace Systems {
namespace {

Object& AddTag(Kit::PushButton& button, std::string text, float width, const Kit::Palette& palette) {
    Object& tag = Kit::Badge(*button.face, Place::Top({0, 6}, {width, 72}), std::move(text), palette).object;
    Kit::Sway(tag, 2.5f, 2);
    return tag;
}

}  // namespace

PlayButton& AddPlayButton(Object& parent, Place place) {
    auto& play = Kit::Group(parent, place, "PlaySlot").Add<PlayButton>();
    Object& pulse = Kit::Group(play, Place::Fill(), "Pulse");
    Kit::Breathe(pulse, 0.018f, 1.8f);
    Kit::PushButton& button = Kit::TextButton(pulse, Place::Fill(), "");
    button.object.name = "Play";
    play.button = button;
    play.buttonText = button.label->SingleLine();
    // All three tags share one spot at the top of the face and none is hidden here, so showing the
    // one that fits is left to later code.
    play.tutorialTag = AddTag(button, "Tutorial", 230, Kit::kBlue);
    play.hardTag = AddTag(button, "Hard", 180, Kit::kNavy);
    play.extrahardTag = AddTag(button, "Extra Hard", 290, Kit::kNavy);
    return play;
}

void NoLevelLayout(Object& root) {
    const auto popup = Kit::Popup(root, {.title = "All Done!", .height = 1060});
    Kit::Rays(popup.paper, Place::Top({0, -230}, {560, 560}));
    popup.paper.AddChild("Nubo", Place::Top({0, -230}, {480, 400})).Add<Rig>("rigs/nubo").Play("cheer");
    popup.Message("You have played every level.<br>New ones are on their way!");
    ClosesPopup(popup.MainButton("Continue"), root);
    ClosesPopup(popup.close, root);
}

}  // namespace Systems
