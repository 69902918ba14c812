// The OpenGL ES 3 context that an Offscreen draws in: on the desktop one through Mesa's EGL with neither a
// display nor a surface (headless_context.cpp), in the web page the canvas's own (web/engine/render).
#pragma once

#include <memory>

namespace Engine {

class HeadlessContext {
public:
    // Throws, with a line fit to show, when there is no OpenGL ES 3.
    HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    ~HeadlessContext();

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

}  // namespace Engine
