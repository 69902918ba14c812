// A toy's convex hull as Bullet sees it, made to answer the two questions that a heap asks of it most: which
// of its points lies farthest along a direction, in every contact search, and the box that just holds it.
// Private to this folder.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace Engine {

class Hull : public btConvexHullShape {
public:
    Hull(std::span<const btVector3> points, float margin);
    // One hull for all toys of a kind and size, so that a heap's step finds fewer shapes to bring into the
    // caches. It lasts while any body holds it.
    static std::shared_ptr<Hull> Shared(std::span<const btVector3> points, float margin,
                                        const btVector3& scale);

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
    void getAabb(const btTransform& place, btVector3& low, btVector3& high) const override;

private:
    using Lanes = float __attribute__((vector_size(16)));
    using LaneIndices = int __attribute__((vector_size(16)));
    static constexpr int kLanes = 4;

    // Four points at a time, by coordinate; the last four are filled up with the first point.
    struct Quad {
        Lanes x, y, z;
    };
    std::vector<Quad> _quads;
};

}  // namespace Engine
