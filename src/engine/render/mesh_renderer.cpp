/*
 * Makes a Model of the component's fields and queues it, in the painter's list on a canvas or
 * among the picture's solids in the world. ModelAt serves both, so the two differ only in the pose
 * and in the painter's fade and grey.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/log.h"
#include "engine/content/catalogue.h"
#include "engine/render/picture.h"
#include "engine/ui/painter.h"

namespace Engine {
namespace {

constexpr Color kGreyedOut = Color::Hex(0xB4B4BE);

}  // namespace

MeshRenderer::MeshRenderer(std::string_view modelName) : mesh(Mesh::Find(modelName)) {
    // A model whose file is damaged was told of as it was read.
    if (!mesh && !Catalogue::Find(modelName, AssetKind::Mesh))
        Log::Fault(fmt::format("No model is named {}", modelName));
}

void MeshRenderer::Draw(const Painter& painter) {
    Model model = ModelAt(painter.toCanvas);
    model.look.tint.a *= painter.alpha;
    // Grey takes the place of the renderer's own paint; the two are not mixed.
    if (painter.grey > 0) model.look.paint = kGreyedOut.WithAlpha(painter.grey);
    painter.list.AddModel(model);
}

void MeshRenderer::DrawInWorld(const Camera&, WorldPicture& picture) {
    if (mesh && color.a > 0) picture.solids.models.push_back(ModelAt(object.WorldMatrix()));
}

Model MeshRenderer::ModelAt(const Mat4& pose) const {
    return {mesh, pose, {color, paint, flash, outline}, castsShadow};
}

}  // namespace Engine
