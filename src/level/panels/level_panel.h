// What the panels of a level share: each is built when it is opened, in the colours of the level's
// difficulty, and destroyed when it closes.
#pragma once

#include "core/panels/base_panel.h"
#include "kit/frames.h"
#include "level/records/level_data.h"

namespace Systems {

class LevelPanel : public BasePanel {
public:
    LevelPanel() { isKept = false; }  // Made for one showing.

    // For its buttons: the opener's action, and then the panel closes.
    void Cancel();
    void Accept();

    // Hides it until `over`, a panel it has opened, is cancelled.
    void WaitBehind(BasePanel& over);

    void Awake() override;

protected:
    void EnableAnimation() override;
};

// Builds a panel in front of everything on the scene's canvas.
BasePanel& OpenPanel(std::string name, const Layout& layout);

template <class Panel>
Panel& OpenPanel(std::string name, const Layout& layout) {
    return dynamic_cast<Panel&>(OpenPanel(std::move(name), layout));
}

const Kit::Palette& PaletteOf(LevelDifficulty difficulty);
Kit::PopupParts LevelPopup(Object& root, Kit::PopupLook look,
                           LevelDifficulty difficulty = LevelData::CurrentDifficulty());
// "HARD" or "EXTRA HARD"; an easy level has no tag. It chooses its own width.
void AddDifficultyTag(Object& parent, Place place, LevelDifficulty difficulty);

// Nubo, repeating one clip: anywhere, or looking over a popup's title.
void AddPeepingNubo(Object& parent, Place place, std::string_view clip);
void AddPeepingNubo(const Kit::PopupParts& popup, std::string_view clip);

}  // namespace Systems
