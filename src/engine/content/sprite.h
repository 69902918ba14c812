// A baked picture, named by its address. Naming one is cheap: its pixels load when it is first drawn.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/content/texture.h"

namespace Engine {

class Sprite {
public:
    Sprite() = default;

    // An address that names no picture is a fault and gives the empty sprite; so does "", without the fault.
    Sprite(std::string_view address);
    Sprite(const char* address) : Sprite(std::string_view(address)) {}
    Sprite(const std::string& address) : Sprite(std::string_view(address)) {}

    static bool Exists(std::string_view address);

    explicit operator bool() const { return _entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Address() const;
    Vec2 Size() const;      // Its natural size in canvas units.
    Insets Border() const;  // The edges that do not stretch when it is drawn sliced, in canvas units.
    Rect Uv() const;        // Its place on the page: min is the picture's top left corner.
    // Its page, whose pixels are read when a driver first needs them (PixelsOf) and let go once it holds
    // them. Null while the page is still on its way (engine/content/arrival.h), for the empty sprite, and
    // once the page's file is found damaged.
    const Texture* Page() const;

    struct Entry;

private:
    const Entry* _entry = nullptr;
};

}  // namespace Engine
