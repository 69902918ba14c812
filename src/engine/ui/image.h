// Shows a sprite over the object's rectangle, or a plain colour when it has none. A sprite with a border is
// drawn in nine slices.
#pragma once

#include <optional>

#include "engine/content/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain,  // Keeps its shape, as large as fits.
        Cover,    // Keeps its shape and is cropped to the rectangle.
        Tile,
    };

    // The side that a partly filled image grows from. The round fills start at the top.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

    struct Gradient {
        Color top;
        Color bottom;
    };

    explicit Image(Sprite picture = {}, Fit fitting = Fit::Stretch) : sprite(picture), fit(fitting) {}
    explicit Image(Color plain) { color = plain; }
    explicit Image(Gradient shades) : gradient(shades) {}

    Sprite sprite;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::Left;
    float fillAmount = 1;
    float detailScale = 1;             // Of a border or a tile, against its natural size.
    std::optional<Gradient> gradient;  // Multiplies the colour.
    bool additive = false;
    // Its picture lies inside the circle within its rectangle, so it is drawn without the clear corners:
    // turning, it changes nothing beyond that circle.
    bool isRound = false;

    void Draw(const Painter& painter) override;

    Component* CloneOnto(Object& copy) const override;
};

}  // namespace Engine
