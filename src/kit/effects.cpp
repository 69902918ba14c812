#include "kit/effects.h"

#include "kit/motion.h"

namespace Kit {

Image& Rays(Parent parent, Place place, Color color) {
    Image& rays = Shape(parent, place, "ui/rays", color);
    rays.object.name = "Rays";
    Spin(rays, 24);
    return rays;
}

Image& Glow(Parent parent, Place place, Color color) {
    return Shape(parent, place, "ui/glow", color);
}

Image& Spinner(Parent parent, Place place, Color color) {
    Image& spinner = Shape(parent, place, "ui/spinner", color);
    spinner.object.name = "Spinner";
    Spin(spinner, 1.1f);
    return spinner;
}

Object& PointingHand(Parent parent, Place place) {
    Object& hand = Group(parent, place, "Hand");
    Image& picture = Icon(hand, Place::Centre({50, -110}, {220, 220}), "icons/hand");
    Drift(picture, {8, -18}, 0.8f);
    return hand;
}

}  // namespace Kit
