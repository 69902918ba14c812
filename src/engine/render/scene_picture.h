// Turns the live scene into a picture for the renderer.
#pragma once

#include "engine/render/picture.h"

namespace Engine {

// Keep one and fill it again for each frame: its lists keep their memory.
void PictureScene(Picture& picture);

}  // namespace Engine
