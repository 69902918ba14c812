/*
 * Runs particle systems for set times and compares the number of live particles with what rate,
 * delay and life imply. The last test draws a canvas and reads particle positions from the
 * vertices.
 */
#include <gtest/gtest.h>

#include "engine/object/frame.h"
#include "engine/object/scenes.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

TEST(Particles, ABurstLivesAndTakesItsObjectWithItWithoutTouchingTheGamesChance) {
    // A copy of the game's generator: if both give the same bits at the end, the system drew
    // nothing from the shared one.
    RandomSource untouched = Random;
    const Ref<Object> object = Scenes::Current().AddChild("Puff");
    const auto& system = object->Add<ParticleSystem>(
        ParticleSettings{.delay = 0.2f, .burst = 12, .life = 0.5f, .speed = {10, 90}},
        ParticleSystem::WhenDone::Destroy);
    // The burst comes at 0.2 s and dies at 0.7 s, so the looks at 0.1, 0.6 and 0.8 s find none,
    // all twelve, and the object gone.
    Frame::RunFor(0.1f);
    EXPECT_EQ(system.ParticleCount(), 0u);
    Frame::RunFor(0.5f);
    EXPECT_EQ(system.ParticleCount(), 12u);
    Frame::RunFor(0.2f);
    EXPECT_FALSE(object);
    EXPECT_EQ(Random.Bits(), untouched.Bits());
}

TEST(Particles, ALoopRunsUntilStoppedAndStartsAfreshWhenShownAgain) {
    Object& object = Scenes::Current().AddChild("Sparkle");
    auto& system = object.Add<ParticleSystem>(ParticleSettings{.looping = true, .rate = 20, .life = 1});
    Frame::RunFor(5);
    // 20 a second living 1 s each settle at 20; half a second after Stop, half are left.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    system.Stop();
    Frame::RunFor(0.5f);
    EXPECT_NEAR(system.ParticleCount(), 10, 1);

    object.SetActive(false);
    object.SetActive(true);
    Frame::RunFor(0.25f);
    // A fresh start gives 20 * 0.25 = 5; survivors from before would push it higher.
    EXPECT_NEAR(system.ParticleCount(), 5, 1);
}

TEST(Particles, ATrailIsLeftEvenlyAlongTheWay) {
    Object& canvas = Scenes::Current().AddChild("Canvas");
    canvas.Add<Canvas>();
    Object& comet = canvas.AddChild("Comet");
    comet.Add<ParticleSystem>(ParticleSettings{.looping = true, .spacing = 50, .size = 2});
    comet.SetLocalPosition({100, 0, 0});  // Before its first frame, which leaves no trail.
    Frame::RunFor(0.1f);
    comet.SetLocalPosition({300, 0, 0});
    Frame::RunFor(0.1f);

    DrawList list;
    DrawCanvases(list);
    ASSERT_EQ(list.Vertices().size(), 4u * 4);
    // Four vertices per particle, at 150, 200, 250 and 300. A corner lies half the size, 1, from
    // the centre, hence the tolerance.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(list.Vertices()[i * 4].position.x, 150 + 50 * i, 1.1f);
}

}  // namespace
}  // namespace Engine
