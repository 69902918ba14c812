// A graphic that is at home in the 3D world too. Under a canvas it is drawn in the canvas's order, like any
// other; anywhere else the main camera shows it.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Camera;
struct WorldPicture;

class WorldGraphic : public Graphic {
public:
    virtual void DrawInWorld(const Camera& camera, WorldPicture& picture) = 0;

    bool IsOnCanvas() const { return object.GetInParents<Canvas>(); }
};

}  // namespace Engine
