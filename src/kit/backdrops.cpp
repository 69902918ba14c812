/*
 * Paints the gradient behind a screen, with an optional faint pattern or drifting clouds as its
 * children, and the dark layer behind popups. A look's pattern picks which helper decorates the
 * gradient, and the gradient's image is what the caller gets back.
 */
#include "kit/backdrops.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "kit/motion.h"

namespace Kit {
namespace {

// Applied as the alpha of a white tint, so the gradient shows through the tiles.
constexpr float kPatternAlpha = 0.06f;
// A panel that punches its scale must not show the dimmer's edge.
constexpr float kDimmerOverhang = 300;

void AddClouds(Image& sky) {
    struct Cloud {
        Vec2 anchor;
        float width, alpha, seconds;
    };
    constexpr Cloud kClouds[] = {{{0.16f, 0.78f}, 340, 0.85f, 23}, {{0.88f, 0.68f}, 260, 0.7f, 31},
                                 {{0.62f, 0.9f}, 190, 0.45f, 37},  {{0.06f, 0.42f}, 280, 0.6f, 29},
                                 {{0.92f, 0.3f}, 380, 0.8f, 19},   {{0.26f, 0.13f}, 440, 0.75f, 41}};
    // Anchors are shares of the sky, so the clouds spread over any screen size. Each has its own
    // time, from 19 to 41, so they don't move in step.
    for (const Cloud& cloud : kClouds) {
        Image& picture = Icon(sky, Place::At(cloud.anchor, {0, 0}, Vec2(cloud.width)), "ui/cloud");
        picture.color.a = cloud.alpha;
        Drift(picture, {50, 0}, cloud.seconds);
    }
}

void AddTiles(Image& backdrop, Sprite tile) {
    // Shape makes a stretched picture, so the fit is changed afterwards to repeat the tile at its
    // own size.
    Shape(backdrop, Place::Fill(), tile, kWhite.WithAlpha(kPatternAlpha)).fit = Image::Fit::Tile;
}

}  // namespace

Image& Backdrop(Parent parent, const BackdropLook& look) {
    Image& backdrop =
        Group(parent, Place::Fill(), "Backdrop").Add<Image>(Image::Gradient{look.top, look.bottom});
    // There is no default case: a new pattern draws a bare gradient until it gets a case here.
    switch (look.pattern) {
        case Pattern::None: break;
        case Pattern::Diamonds: AddTiles(backdrop, "ui/patterns/diamonds"); break;
        case Pattern::Stars: AddTiles(backdrop, "ui/patterns/stars"); break;
        case Pattern::Dots: AddTiles(backdrop, "ui/patterns/dots"); break;
        case Pattern::Clouds:
            // Clouds drift past the edges, where they would show on the page beside this one.
            backdrop.object.Add<Mask>();
            AddClouds(backdrop);
            break;
    }
    return backdrop;
}

Image& Dimmer(Parent parent, Color color) {
    // The negative margin grows the dimmer on every side: over a parent 1000 wide it is 1600 wide.
    Object& dimmer = Group(parent, Place::Fill(-kDimmerOverhang), "Dimmer");
    dimmer.Add<Blocker>();
    return dimmer.Add<Image>(color);
}

}  // namespace Kit
