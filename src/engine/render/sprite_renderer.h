// A flat picture in the 3D world, in its object's xy plane: a floor, a hole, a badge on a toy. Sprites cover
// one another from far to near, but lie either under all models or over them all.
#pragma once

#include "engine/content/sprite.h"
#include "engine/render/world_graphic.h"

namespace Engine {

class DrawList;

class SpriteRenderer : public WorldGraphic {
public:
    Sprite sprite;  // Plain colour without one.
    Vec2 size;      // In the object's own units.
    Rect shown{Vec2(0),
               Vec2(1)};  // The part that is drawn, from the bottom left: for a cover that slides away.
    bool overModels = false;
    bool additive = false;

    SpriteRenderer(Sprite picture, Vec2 worldSize) : sprite(picture), size(worldSize) {}

    void Draw(const Painter& painter) override;
    void DrawInWorld(const Camera& camera, WorldPicture& picture) override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<SpriteRenderer>(*this); }

private:
    template <class MakeVertex>
    void AddTo(DrawList& list, float grey, MakeVertex vertex) const;
};

}  // namespace Engine
