#include "engine/physics/hull.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Engine {

Hull::Hull(std::span<const btVector3> points, float margin) {
    // Bullet's contact search goes through the points of a shape of its usual hull type itself, one by one:
    // two fifths of the instructions of a falling heap's step. A shape of a type of its own is asked instead,
    // and this one searches its points four at a time.
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    setMargin(margin);
    for (const btVector3& point : points) addPoint(point, false);
    recalcLocalAabb();

    _quads.resize((points.size() + kLanes - 1) / kLanes);
    for (size_t i = 0; i < _quads.size() * kLanes; ++i) {
        const btVector3& point = points[i < points.size() ? i : 0];
        Quad& quad = _quads[i / kLanes];
        quad.x[i % kLanes] = point.x();
        quad.y[i % kLanes] = point.y();
        quad.z[i % kLanes] = point.z();
    }
}

std::shared_ptr<Hull> Hull::Shared(std::span<const btVector3> points, float margin, const btVector3& scale) {
    // The points, the margin and the scale, one number after another.
    using Key = std::vector<float>;
    static auto& shared = *new std::map<Key, std::weak_ptr<Hull>>;  // Outlasts every body.
    Key key{margin, scale.x(), scale.y(), scale.z()};
    for (const btVector3& point : points) key.insert(key.end(), {point.x(), point.y(), point.z()});
    const auto entry = shared.try_emplace(std::move(key)).first;
    if (std::shared_ptr<Hull> hull = entry->second.lock()) return hull;
    std::shared_ptr<Hull> hull(new Hull(points, margin), [entry](Hull* last) {
        shared.erase(entry);
        delete last;
    });
    hull->setLocalScaling(scale);
    entry->second = hull;
    return hull;
}

// The farthest point, the first of equals, as Bullet's own search finds it: the direction is scaled rather
// than each point.
btVector3 Hull::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
    if (_quads.empty()) return {0, 0, 0};
    const btVector3 along = direction * getLocalScalingNV();
    const auto reach = [&](const Quad& quad) {
        return quad.x * along.x() + quad.y * along.y() + quad.z * along.z();
    };
    Lanes farthest = reach(_quads[0]);
    LaneIndices at = {0, 1, 2, 3};
    LaneIndices index = at;
    for (size_t i = 1; i < _quads.size(); ++i) {
        index += kLanes;
        const Lanes distance = reach(_quads[i]);
        const LaneIndices isFarther = distance > farthest;
        farthest = isFarther ? distance : farthest;
        at = isFarther ? index : at;
    }
    // Without branches: which lane holds the farthest point is a coin toss to the processor's guesses.
    const float most = std::max({farthest[0], farthest[1], farthest[2], farthest[3]});
    const LaneIndices first = farthest == most ? at : std::numeric_limits<int>::max();
    const int found = std::min({first[0], first[1], first[2], first[3]});
    const int point = found < getNumPoints() ? found : 0;  // Not a number in the direction finds none.
    const Quad& quad = _quads[point / kLanes];
    const int lane = point % kLanes;
    return btVector3(quad.x[lane], quad.y[lane], quad.z[lane]) * getLocalScalingNV();
}

// Bullet boxes a turned hull in the turned box of its own box, which can be twice as large as the hull: in a
// heap, each toy would seem to lie beside twice as many of the others, and each such pair is searched for
// contacts in every step. The hull's farthest points along the axes give the box that just holds it.
void Hull::getAabb(const btTransform& place, btVector3& low, btVector3& high) const {
    const btMatrix3x3& turn = place.getBasis();
    for (int axis = 0; axis < 3; ++axis) {
        // The world's axis in the hull's own space.
        const btVector3 along = turn.getRow(axis);
        high[axis] = along.dot(localGetSupportingVertexWithoutMargin(along));
        low[axis] = along.dot(localGetSupportingVertexWithoutMargin(-along));
    }
    const btVector3 margin(getMargin(), getMargin(), getMargin());
    high += place.getOrigin() + margin;
    low += place.getOrigin() - margin;
}

}  // namespace Engine
