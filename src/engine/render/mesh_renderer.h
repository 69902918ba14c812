// Shows a lit model. On a canvas it is seen straight on, and its object's scale is canvas units to one of the
// model's. The graphic's colour tints and fades it.
#pragma once

#include "engine/content/mesh.h"
#include "engine/render/world_graphic.h"

namespace Engine {

struct Model;

class MeshRenderer : public WorldGraphic {
public:
    const Mesh* mesh = nullptr;
    Color paint = kClear;    // Replaces the model's colours, as far as its alpha says. Still lit.
    Color flash = kClear;    // Laid over the lit model, as far as its alpha says.
    Color outline = kClear;  // A line around a held or hinted model. Its alpha sets the width.
    bool castsShadow = true;

    explicit MeshRenderer(const Mesh* shown = nullptr) : mesh(shown) {}
    // A name that no model has is a fault.
    explicit MeshRenderer(std::string_view modelName);

    void Draw(const Painter& painter) override;
    void DrawInWorld(const Camera& camera, WorldPicture& picture) override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<MeshRenderer>(*this); }

private:
    Model ModelAt(const Mat4& pose) const;
};

}  // namespace Engine
