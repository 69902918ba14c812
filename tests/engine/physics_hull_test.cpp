/*
 * Compares Hull with Bullet's own convex hull and with boxes worked out point by point, over
 * random points, scalings and turns. Each test runs with the wide search on and off, through a
 * switch shared by all hulls. The seeds are fixed, so a failure can be repeated.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/physics/hull.h"

namespace Engine {
namespace {

// Takes the generator by reference, so each call carries on the sequence and gives new points.
std::vector<btVector3> Scattered(int count, std::mt19937& random) {
    std::uniform_real_distribution<float> coordinate(-1, 1);
    std::vector<btVector3> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(coordinate(random), coordinate(random), coordinate(random));
    return points;
}

// Counts on either side of a whole number of fours and of eights, since the points are searched four or eight
// at a time.
constexpr std::array kPointCounts{1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 27, 28};

struct HullSearch : testing::TestWithParam<bool> {
    // Set even where the processor cannot search wide, so each test has to skip before it makes a
    // hull. The destructor restores the setting the processor supports.
    HullSearch() { Hull::searchesWide = GetParam(); }
    ~HullSearch() override { Hull::searchesWide = Hull::kCanSearchWide; }
};

INSTANTIATE_TEST_SUITE_P(EightAndFourAtATime, HullSearch, testing::Values(true, false));

TEST_P(HullSearch, FindsTheSamePointAsBulletsOwnHullInEveryDirection) {
    if (GetParam() && !Hull::kCanSearchWide) GTEST_SKIP() << "This processor searches four at a time only";
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-1, 1), scale(0.2f, 3);
    for (const int count : kPointCounts) {
        const std::vector<btVector3> points = Scattered(count, random);
        Hull hull(points, 0.05f);
        btConvexHullShape plain(&points[0].x(), count, sizeof(btVector3));
        for (int turn = 0; turn < 200; ++turn) {
            // Rescales both hulls alike at turns 0, 50, 100 and 150, so a hull that kept anything
            // from its former scale would be caught.
            if (turn % 50 == 0) {
                const btVector3 scaling(scale(random), scale(random), scale(random));
                hull.setLocalScaling(scaling);
                plain.setLocalScaling(scaling);
            }
            // Not of unit length: the search must not rely on that.
            const btVector3 direction(coordinate(random), coordinate(random), coordinate(random));
            const btVector3 found = hull.localGetSupportingVertexWithoutMargin(direction);
            const btVector3 expected = plain.localGetSupportingVertexWithoutMargin(direction);
            // Compares exactly, not nearly: both must choose the same point and scale it the same
            // way.
            ASSERT_EQ(found, expected) << count << " points, direction " << direction.x() << " "
                                       << direction.y() << " " << direction.z();
        }
        // A direction that is not a number finds no point; one of the hull's stands in.
        const float nothing = std::numeric_limits<float>::quiet_NaN();
        // Comparisons with NaN are false, so no point ever beats the starting value. The answer
        // must still be a real point, here the first one, scaled.
        EXPECT_EQ(hull.localGetSupportingVertexWithoutMargin({nothing, 0, 0}),
                  points[0] * hull.getLocalScaling());
    }
}

// Its box is exactly the box of its farthest points either way along each axis.
TEST_P(HullSearch, BoxJustHoldsTheTurnedPointsAndItsMargin) {
    if (GetParam() && !Hull::kCanSearchWide) GTEST_SKIP() << "This processor searches four at a time only";
    std::mt19937 random(11);
    constexpr float kMargin = 0.05f;
    for (const int count : kPointCounts) {
        const std::vector<btVector3> points = Scattered(count, random);
        Hull hull(points, kMargin);
        hull.setLocalScaling({1.5f, 0.5f, 1});
        for (const btQuaternion& turn : {btQuaternion::getIdentity(), btQuaternion({1, 2, 3}, 0.7f),
                                         btQuaternion({0, 1, 0}, 2.5f), btQuaternion({1, 0, -1}, -1.2f)}) {
            const btTransform place(turn, {3, -2, 5});
            btVector3 low, high;
            hull.getAabb(place, low, high);
            // Starts inside out, so the first point sets both corners.
            btVector3 wantedLow(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), wantedHigh = -wantedLow;
            for (const btVector3& point : points) {
                // Points are scaled first, then turned and moved. The margin is added afterwards
                // and is not scaled.
                const btVector3 placed = place(point * hull.getLocalScaling());
                wantedLow.setMin(placed);
                wantedHigh.setMax(placed);
            }
            const btVector3 margin(kMargin, kMargin, kMargin);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(low[axis], wantedLow[axis] - kMargin, 1e-5f) << count << " points, axis " << axis;
                EXPECT_NEAR(high[axis], wantedHigh[axis] + kMargin, 1e-5f)
                    << count << " points, axis " << axis;
                // A turned point's coordinate on a world axis is its dot product with that row of
                // the basis. Searching along the row, and against it, therefore finds the points
                // that set the box's two sides without turning all of them.
                const btVector3 along = place.getBasis().getRow(axis);
                btVector3 farthest(0, 0, 0), nearest(0, 0, 0);
                farthest[axis] = along.dot(hull.localGetSupportingVertexWithoutMargin(along));
                nearest[axis] = along.dot(hull.localGetSupportingVertexWithoutMargin(-along));
                // Must match to the last bit, so the brackets matter: floating-point sums can
                // change with their grouping. Origin and margin are added first, then the point.
                EXPECT_EQ(high[axis], (farthest + (place.getOrigin() + margin))[axis]) << count << " points";
                EXPECT_EQ(low[axis], (nearest + (place.getOrigin() - margin))[axis]) << count << " points";
            }
        }
    }
}

}  // namespace
}  // namespace Engine
