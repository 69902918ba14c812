/*
 * Bakes one-line models and checks the meshes by volume, place and colour, and the pictures by
 * single pixels. Volumes are worked out by hand from the shape's formula, so they don't depend on
 * how the surface is cut into triangles.
 */
#include "bake/scratch_bake.h"

namespace Bake {
namespace {

using Models = ScratchBake;

// Right only when the surface is closed and wound outwards.
float Volume(const Mesh& mesh) {
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle. Those
    // facing the origin count as negative, so the shape's place doesn't matter.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int which) { return mesh.vertices[mesh.indices[i + which]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Models, AMeshHasTheVolumeAndThePlaceOfItsShape) {
    constexpr float kBall = 4 * kPi / 3;
    // The scales 1, 2 and 0.5 multiply to 1, so the first ball keeps its volume, and a quarter
    // turn takes its centre from x = 3 to y = 3. The torus has 2 * pi * pi * 1 * 0.25. On the
    // sphere, the box's z becomes height: 1 for the ball's top and 1 for its own offset give 2.
    const struct {
        std::string shape;
        float volume;
        Vec3 centre{0};
    } cases[]{
        {"sphere(1).scale(1, 2, 0.5).at(3, 0, 0).rz(90)", kBall, {0, 3, 0}},
        {"cone(1, 0, 3, 0)", kPi},
        {"torus(1, 0.5)", kPi * kPi / 2},
        {"box(2, 2, 2, 0) - cylinder(0.5, 3)", 8 - kPi / 2},
        {"sphere(1) & before(0)", kBall / 2, {0, 0, 0.5f}},
        {"polygon([0, 0], [2, 0], [0, 2]).extrude(1, 0)", 2, {1, 1, 0}},
        {"mirrored_polygon([0, 1], [1, 1], [1, 0], [0, 0]).lathe(4)", 4, {0, 0.5f, 0}},
        {"{ for x in [1, 3] { box(1, 1, 1, 0).at(x, 0) } }.mirror()", 4},
        {"box(1, 1, 1, 0).at(0, 0, 1).on_top(sphere(1), 0, 0)", 1, {0, 2, 0}},
    };
    for (const auto& [shape, volume, centre] : cases) {
        Write("models/a.model", "mesh a(triangles = 4000) { #FF0000: " + shape + " }");
        Bake();
        const Mesh mesh = BakedMesh("a");
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.06f) << shape;
        EXPECT_LT(glm::distance(mesh.bounds.Centre(), centre), 0.06f) << shape;
        const Mesh small{.vertices = mesh.smallVertices, .indices = mesh.smallIndices};
        // It may give up a few hundredths of the model's size all round, much of four little boxes.
        EXPECT_NEAR(Volume(small), volume, volume * 0.2f) << "drawn small: " << shape;
        EXPECT_LE(small.indices.size(), mesh.indices.size()) << shape;
    }
}

TEST_F(Models, PaintEndsInACrispEdgeAndBuriedPartsCostNothing) {
    Write("models/a.model", R"(
        piece ball { #FF0000: sphere(1); paint #00FF00: above(0.3); #FFFFFF: sphere(0.5) }
        mesh a = ball.recolor(#00FF00, #0000FF).at(0, 1, 0))");
    Bake();
    const Mesh mesh = BakedMesh("a");
    for (size_t i = 0; i < mesh.indices.size(); i++) {
        const MeshVertex& vertex = mesh.vertices[mesh.indices[i]];
        // i - i % 3 is the triangle's first corner, so each triangle has a single colour and paint
        // can't fade across it.
        ASSERT_EQ(vertex.color, mesh.vertices[mesh.indices[i - i % 3]].color);
        // Red and the blue that replaced green both have no green part. A triangle of the buried
        // white ball would have 255.
        ASSERT_EQ(vertex.color[1], 0);
        // The paint starts at 0.3 and the model is raised by 1: blue belongs above 1.3 and red
        // below.
        ASSERT_GT((vertex.position.y - 1.3f) * (vertex.color[2] == 255 ? 1 : -1), -0.01f);
    }
}

TEST_F(Models, APictureWithASpanKeepsTheModelWhereItIs) {
    Write("models/a.model", R"(
        picture front(size = 40, span = 4) { #FF0000: sphere(0.5).at(1, 1, 0); #0000FF: sphere(0.5).at(-1, -1, 1) }
        picture side(size = 40, span = 4, yaw = 90) = front)");
    Bake();
    // The top bit of a colour's byte tells whether it is at least 128, which leaves room for
    // shading.
    constexpr uint32_t kRed = 0x80000000, kBlue = 0x00008000;
    // 40 pixels for a span of 4 make 10 to the unit, around the centre at 20, 20. So the ball at
    // 1, 1 is drawn around 30, 10.
    EXPECT_EQ(Pixel("front", 31, 11) & (kRed | kBlue), kRed);
    EXPECT_EQ(Pixel("front", 11, 31) & (kRed | kBlue), kBlue);
    EXPECT_EQ(Pixel("front", 20, 20), 0);
    EXPECT_EQ(Pixel("side", 21, 11) & (kRed | kBlue), kRed);
    EXPECT_EQ(Pixel("side", 11, 31) & (kRed | kBlue), kBlue);
}

}  // namespace
}  // namespace Bake
