#include "engine/physics/hull.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

namespace Engine {

namespace {

// The index of the point that lies farthest along a direction, the first of equals, searched a few points at
// a time without branches; beyond the points when the direction is not a number. Each reach is summed as
// Bullet's own search sums it, so that both find the same point.
template <int kLanes>
[[gnu::always_inline]] inline int FarthestOf(const float* blocks, int count, btVector3 along) {
    using Lanes = float __attribute__((vector_size(4 * kLanes)));
    using Indices = int __attribute__((vector_size(4 * kLanes)));
    // No helper returns lanes: eight of them would be passed differently outside the wide search.
    Lanes farthest, x, y, z;
    Indices index, at;
    for (int first = 0; first < count; first += kLanes) {
        const float* block = blocks + first / Hull::kBlock * 3 * Hull::kBlock + first % Hull::kBlock;
        std::memcpy(&x, block, sizeof(x));
        std::memcpy(&y, block + Hull::kBlock, sizeof(y));
        std::memcpy(&z, block + 2 * Hull::kBlock, sizeof(z));
        const Lanes distance = x * along.x() + y * along.y() + z * along.z();
        if (first == 0) {
            for (int lane = 0; lane < kLanes; ++lane) index[lane] = lane;
            farthest = distance, at = index;
            continue;
        }
        index += kLanes;
        const Indices isFarther = distance > farthest;
        farthest = isFarther ? distance : farthest;
        at = isFarther ? index : at;
    }
    // Without branches: which lane holds the farthest point is a coin toss to the processor's guesses.
    float most = farthest[0];
    for (int lane = 1; lane < kLanes; ++lane) most = std::max(most, farthest[lane]);
    const Indices first = farthest == most ? at : std::numeric_limits<int>::max();
    int found = first[0];
    for (int lane = 1; lane < kLanes; ++lane) found = std::min(found, first[lane]);
    return found;
}

// The farthest point itself, scaled: searched and read in one function, so that the wide search is a single
// call with nothing to keep around it.
template <int kLanes>
[[gnu::always_inline]] inline btVector3 SupportOf(const float* blocks, int count, int points,
                                                  const btVector3& direction, const btVector3& scale) {
    const int found = FarthestOf<kLanes>(blocks, count, direction * scale);
    const int point = found < points ? found : 0;  // Not a number in the direction finds none.
    const float* block = blocks + point / Hull::kBlock * 3 * Hull::kBlock + point % Hull::kBlock;
    return btVector3(block[0], block[Hull::kBlock], block[2 * Hull::kBlock]) * scale;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) btVector3 SupportWide(const float* blocks, int count, int points,
                                                      const btVector3& direction, const btVector3& scale) {
    return SupportOf<8>(blocks, count, points, direction, scale);
}
#endif

}  // namespace

const bool Hull::kCanSearchWide = [] {
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}();
bool Hull::searchesWide = kCanSearchWide;

Hull::Hull(std::span<const btVector3> points, float margin) {
    // Bullet's contact search goes through the points of a shape of its usual hull type itself, one by one:
    // two fifths of the instructions of a falling heap's step. A shape of a type of its own is asked instead,
    // and this one searches several points at once.
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    setMargin(margin);
    for (const btVector3& point : points) addPoint(point, false);
    recalcLocalAabb();

    const size_t blocks = (points.size() + kBlock - 1) / kBlock;
    _blocks.resize(blocks * 3 * kBlock);
    for (size_t i = 0; i < blocks * kBlock; ++i) {
        const btVector3& point = points[i < points.size() ? i : 0];
        for (int axis = 0; axis < 3; ++axis)
            _blocks[i / kBlock * 3 * kBlock + axis * kBlock + i % kBlock] = point[axis];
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
    if (_blocks.empty()) return {0, 0, 0};
    const int count = int(_blocks.size() / 3);
#if defined(__x86_64__)
    if (searchesWide)
        return SupportWide(_blocks.data(), count, getNumPoints(), direction, getLocalScalingNV());
#endif
    return SupportOf<4>(_blocks.data(), count, getNumPoints(), direction, getLocalScalingNV());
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
