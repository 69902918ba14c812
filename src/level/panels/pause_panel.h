// Pausing a level, and the panel that shows meanwhile.
#pragma once

#include "engine/ui/button.h"
#include "level/panels/level_panel.h"

namespace Systems {

// The HUD's bar, which pauses for its button and when the app goes to the background.
class InGamePanel : public InnerPanel {
public:
    // Closing the pause panel by its way back lets the level run on.
    Task<> PauseGame();

    void OnApplicationPause(bool paused) override;
};

struct PausePanelButtonContent {
    Ref<Button> btn;
    Ref<Object> inActiveObj;  // Shown while the setting is off.
};

class PausePanel : public LevelPanel {
public:
    PausePanelButtonContent btnSoundContent;
    PausePanelButtonContent btnMusicContent;
    PausePanelButtonContent btnVibrationContent;

    Task<> OnBtnHomeClicked();
    Task<> OnBtnRestartClicked();

    void OnEnable() override;

private:
    void Registration() override;
    void UpdateMarks() const;
};

// Tells that the connection is gone. Closing only hides it.
class ConnectionLostPanel : public BasePanel {};

}  // namespace Systems
