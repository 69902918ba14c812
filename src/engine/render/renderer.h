// Draws the game with OpenGL ES 3 into whatever framebuffer is bound. A Window or an Offscreen owns one.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/picture.h"
#include "engine/render/picture_changes.h"

namespace Engine {

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int models = 0;
    int uploads = 0;  // Pages of pictures handed to the driver.
};

class Renderer {
public:
    // Needs a current context for as long as it lives. Throws when the driver cannot run the shaders.
    Renderer();
    ~Renderer();

    DrawStatistics Draw(const Picture& picture);
    // Draws only the part that changed since the last picture given here. When `onlyChanged`, for a
    // framebuffer that still holds the rest or of which only those boxes are shown, straight into it;
    // otherwise into a picture of the whole window that it keeps, and copies that into the bound framebuffer.
    // Nothing at all when nothing changed.
    std::optional<DrawStatistics> DrawChanges(const Picture& picture, bool onlyChanged = false);
    // Where and how the last picture that DrawChanges drew differs from the one before it.
    std::span<const PixelBox> ChangedBoxes() const;
    PictureMotion LastMotion() const;
    // The next picture is drawn whole, as when the window lost what it showed.
    void ForgetShown();

private:
    struct Passes;

    DrawStatistics DrawPart(const Picture& picture, size_t first, size_t end);
    // Starts a picture: hands the driver the pages that are to show soon, and gives how many it did not hold
    // yet. The picture's vertices are handed over anew.
    int BeginPicture(const Picture& picture);

    std::unique_ptr<Passes> _passes;
};

}  // namespace Engine
