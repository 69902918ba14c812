// A component that draws on a canvas. Parents draw before their children, and siblings in their order.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/object/component.h"

namespace Engine {

struct Painter;

class Graphic : public Component {
public:
    Color color = kWhite;

    // Called only when a picture is wanted, which may be never: nothing else may depend on it.
    virtual void Draw(const Painter& painter) = 0;

    // The words that it shows, if any, without markup.
    virtual std::string Caption() const { return {}; }

    // The size that it would like from a layout. Call InvalidateLayout when the answer changes.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }
};

}  // namespace Engine
