// For tests that fill the scene, so that the next one, in the same process too, starts from an empty one.
#pragma once

#include "engine/object/frame.h"
#include "engine/object/object.h"
#include "engine/object/scenes.h"

namespace Engine {

// Destroys everything in the current scene, and runs the frame in which it goes.
inline void EmptyScene() {
    DestroyChildren(Scenes::Current());
    Frame::Run(1 / 60.0f);
}

}  // namespace Engine
