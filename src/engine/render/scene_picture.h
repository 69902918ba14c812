// Turns the live scene into a picture for the renderer.
#pragma once

#include "engine/content/sprite.h"
#include "engine/render/picture.h"

namespace Engine {

// Keep one and fill it again for each frame: its lists keep their memory.
void PictureScene(Picture& picture);

// A picture that is to show in a moment, such as a card that turns over once play has begun. Its page is read
// and handed to the driver with the next picture drawn, under whatever still covers the screen, and not in
// the frame that first shows it: on a software driver that costs about 10 ms a page.
void ShowSoon(const Sprite& sprite);

}  // namespace Engine
