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
    // Eight points at a time where the processor can, four where it cannot.
    static const bool kCanSearchWide;
    static bool searchesWide;

    Hull(std::span<const btVector3> points, float margin);
    // One hull for all toys of a kind and size, so that a heap's step finds fewer shapes to bring into the
    // caches. It lasts while any body holds it.
    static std::shared_ptr<Hull> Shared(std::span<const btVector3> points, float margin,
                                        const btVector3& scale);

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
    void getAabb(const btTransform& place, btVector3& low, btVector3& high) const override;

    // The points by coordinate, eight at a time: the x of eight points, their y, their z, then the next
    // eight. The last eight are filled up with the first point.
    static constexpr int kBlock = 8;

private:
    std::vector<float> _blocks;
};

}  // namespace Engine
