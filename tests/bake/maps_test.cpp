/*
 * Bakes picture models under maps and checks the building plan and the picture made from each, and
 * that settings which are missing, unknown or wrong are reported by line.
 */
#include <gmock/gmock.h>

#include "bake/scratch_bake.h"
#include "meta/maps/map_plan.h"

namespace Bake {
namespace {

using MapBaking = ScratchBake;

TEST_F(MapBaking, ABuildingKnowsItsPlaceAndCastsItsShadowToTheRight) {
    Write("maps/isle.model", R"(
        picture hut(batch = 0, at = [0, 0]) { #FF0000: sphere(0.3) }
        picture barn(batch = 1, at = [0, 0]) { #FF0000: sphere(0.3) }
        picture tower(batch = 0, at = [-2, 1.5], effect = "smoke", source = [0, 2, 0]) {
            #FF0000: cylinder(0.3, 2).at(0, 1, 0)
        })");
    Bakery& bakery = Bake();
    const auto plan =
        FromJson<Systems::BuildingPlan>(Json::Parse(bakery.Read(Baked("maps/isle/tower", AssetKind::Text))));
    // Buildings are counted within their batch: the hut is 0 and the tower 1, as the barn belongs
    // to another batch.
    EXPECT_EQ(plan.index, 1);
    EXPECT_EQ(Vec2(plan.foot), Vec2(-200, 150));
    EXPECT_NEAR(plan.source.y, 173, 1);

    const auto [width, height] = Baked("maps/isle/tower", AssetKind::Picture).picture->size;
    // Takes a point measured like the plan's centre, with y upwards, and finds its pixel, counted
    // downwards from the top. The mask keeps the alpha byte.
    const auto alphaAt = [&, middle = Vec2(width, height) / 2.0f](float x, float y) {
        return Pixel("maps/isle/tower", middle.x + x - plan.centre.x, middle.y - y + plan.centre.y) & 0xFF;
    };
    EXPECT_EQ(alphaAt(0, 170), 255u);
    // Half transparent is the shadow beside the tower's foot; higher up on the same side the
    // picture is empty.
    EXPECT_THAT(alphaAt(70, 12), testing::AllOf(testing::Gt(40u), testing::Lt(128u)));
    EXPECT_EQ(alphaAt(70, 120), 0u);
}

TEST_F(MapBaking, AMistakeIsReportedWithItsLine) {
    Write("maps/isle.model", R"(picture hut(batch = 0) { #FF0000: sphere(0.3) }
        picture barn(batch = 0, at = [0, 0], colour = 1) { #FF0000: sphere(0.3) }
        picture mill(batch = 0, at = [0, 0], motion = "jig") { #FF0000: sphere(0.3) })");
    using testing::ContainsRegex;
    // One run reports all three, so a mistake in one building doesn't hide the next.
    EXPECT_THAT(Bake().Errors(), testing::ElementsAre(ContainsRegex("isle.model:1.*needs the setting at"),
                                                      ContainsRegex("isle.model:2.*no setting colour"),
                                                      ContainsRegex("isle.model:3.*jig")));
}

}  // namespace
}  // namespace Bake
