/*
 * Opens the panels of a level on the scene's canvas and gives them their common behaviour: a win
 * closes them, and whoever asked one goes on from its reply. WaitBehind chains two panels, one
 * stepping aside while the other is asked. The popup helpers take the frame's colours and the tag
 * from one difficulty, so that the two agree.
 */
#include "level/panels/level_panel.h"

#include "core/panels/base_canvas.h"
#include "engine/animation/rig.h"
#include "kit/kit.h"
#include "level/state/game_manager.h"

namespace Systems {

void LevelPanel::Awake() {
    BasePanel::Awake();
    // The last toy may land behind a panel, and then there is nothing left to ask.
    GameManager::OnGameStateChanged.Subscribe(*this, [this](GameState state) {
        if (state == GameState::Win) DeActivate();
    });
}

void LevelPanel::EnableAnimation() {
    // The dimmer stays still, so that one panel follows another without a flicker.
    for (const char* name : {"Behind", "Window"}) {
        if (Object* part = object.Find(name)) PopupAnimation(*part);
    }
}

// Only Back brings this panel up again. After On or Closed it stays aside, so the caller has to
// finish it or activate it, as GetMoreLivesPanel does after a purchase.
Task<Reply> LevelPanel::WaitBehind(Ref<LevelPanel> over) {
    StepAside();
    const Reply reply = co_await Ask(*over);
    if (reply == Reply::Back) Activate();
    co_return reply;
}

LevelPanel& OpenPanel(std::string name, const Layout& layout) {
    return Instantiate<LevelPanel>({std::move(name), layout}, BaseCanvas::Instance()->object);
}

const Kit::Palette& PaletteOf(LevelDifficulty difficulty) {
    return *LevelDifficultyBank::ByDifficulty(difficulty, &Kit::kBlue, &Kit::kRed, &Kit::kPurple);
}

Kit::PopupParts LevelPopup(Object& root, Kit::PopupLook look, LevelDifficulty difficulty) {
    look.palette = PaletteOf(difficulty);
    const Kit::PopupParts popup = Kit::Popup(root, look);
    AddDifficultyTag(popup.window, Place::Top({0, -104}, {0, 60}), difficulty);
    return popup;
}

void AddDifficultyTag(Object& parent, Place place, LevelDifficulty difficulty) {
    const std::string words = LevelDifficultyBank::ByDifficulty(difficulty, "", "HARD", "EXTRA HARD");
    if (words.empty()) return;
    // The width follows the number of letters: at a height of 60, "HARD" gives 60 * (0.9 + 1.76),
    // about 160, and "EXTRA HARD" gives 60 * 5.3 = 318.
    place.size.x = place.size.y * (0.9f + 0.44f * float(words.size()));
    Kit::Badge(parent, place, words, PaletteOf(difficulty));
}

void AddPeepingNubo(Object& parent, Place place, std::string_view clip) {
    Kit::Group(parent, place, "Nubo").Add<Rig>("rigs/nubo").Play(clip, true);
}

void AddPeepingNubo(const Kit::PopupParts& popup, std::string_view clip) {
    AddPeepingNubo(popup.behind, Place::Top({0, 205}, {456, 380}), clip);
}

}  // namespace Systems
