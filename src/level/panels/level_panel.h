// What the panels of a level share: each is built when it is opened, in the colours of the level's
// difficulty, and destroyed when it closes. Whoever opens one asks it, and goes on from its reply.
#pragma once

#include "core/panels/question.h"
#include "kit/frames.h"
#include "level/records/level_data.h"

namespace Systems {

// How a level panel was closed: its way back, its way on, or neither, as when the level is won behind it.
enum class Reply { Closed, Back, On };

class LevelPanel : public Question<Reply> {
public:
    LevelPanel() { isKept = false; }  // Made for one showing.

    // For its buttons: the panel closes with that reply.
    void Cancel() { Answer(Reply::Back); }
    void Accept() { Answer(Reply::On); }

    // Steps aside while `over`, a panel it has opened, is asked, and comes back if that is cancelled.
    Task<Reply> WaitBehind(Ref<LevelPanel> over);

    void Awake() override;

protected:
    void EnableAnimation() override;
};

// Builds a panel in front of everything on the scene's canvas.
LevelPanel& OpenPanel(std::string name, const Layout& layout);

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
