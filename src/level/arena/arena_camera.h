// Looks down on the arena. The walls cannot move under a heap, so when the window changes shape in the middle
// of a level the camera zooms to keep tray and hole between the bars, and takes the floor's picture along.
#pragma once

#include "core/common/systems.h"
#include "engine/render/camera.h"

namespace Systems {

class ArenaCamera : public Camera {
public:
    explicit ArenaCamera(Object& floorArt);

private:
    void FitScreen();

    Ref<Object> _floorArt;  // As large as the canvas was when the arena was laid out.
};

}  // namespace Systems
