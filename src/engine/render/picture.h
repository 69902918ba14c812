// Everything that one picture shows, as plain data: what the scene hands to the passes that draw it.
#pragma once

#include <optional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"

namespace Engine {

// The models that one camera sees.
struct ModelView {
    struct Floor {
        float height = 0;
        Color shadow;

        bool operator==(const Floor&) const = default;
    };

    Mat4 view{1};
    Mat4 projection{1};
    std::vector<Model> models;
    std::optional<Floor> floor;  // Without one there are no shadows.
};

struct WorldPicture {
    DrawList under;
    ModelView solids;
    DrawList over;
};

// Where on the window the game is drawn.
struct Stage {
    glm::ivec2 origin{0};  // Pixels from the bottom left.
    glm::ivec2 size{0};
    Rect canvas;  // What those pixels show, in canvas units.

    float PixelsPerUnit() const { return size.y / canvas.Size().y; }
    Vec2 ToPixels(Vec2 point) const { return (point - canvas.min) / canvas.Size() * Vec2(size); }
    Mat4 Projection(float depth = 1) const {
        return glm::ortho(canvas.min.x, canvas.max.x, canvas.min.y, canvas.max.y, -depth, depth);
    }
};

struct Picture {
    glm::ivec2 windowSize{0};
    float pixelsPerPoint = 1;  // Of the window's display.
    Stage stage;
    DrawList canvas;
    WorldPicture world;
    // Pages of pictures that are to show in a moment, for the driver to have before they do.
    std::vector<const Texture*> soon;
};

}  // namespace Engine
