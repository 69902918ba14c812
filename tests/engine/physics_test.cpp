/*
 * Drives the physics through its public interface: a test builds a small scene, in most cases lets
 * frames run for some simulated seconds, then compares heights, speeds, events or query results
 * with values worked out from the geometry. The fixture puts a floor under every test and offers
 * helpers that add boxes, bodies and event listeners. The tests share the current scene and the
 * global simulation switch, so the fixture resets both after each one. Expected heights are those
 * of centres, half a size above the surface below.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/content/mesh.h"
#include "engine/object/frame.h"
#include "engine/object/scenes.h"
#include "engine/physics/nav_agent.h"
#include "support/empty_scene.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct PhysicsTest : testing::Test {
    // Scale serves as the full size, so a box 0.2 thick centred at -0.1 has its top at y = 0, and
    // a unit cube lying on it is centred at 0.5.
    Object& floor = AddBox("Floor", {0, -0.1f, 0}, {40, 0.2f, 40});
    std::vector<std::string> heard;

    // The next test, in this process too, starts from an empty world with the simulation switched on.
    void TearDown() override {
        EmptyScene();
        Physics::autoSimulation = true;
    }

    static Object& AddBox(std::string name, Vec3 position, Vec3 size) {
        Object& box = Scenes::Current().AddChild(std::move(name));
        box.SetPosition(position);
        box.SetLocalScale(size);
        box.Add<Collider>();
        return box;
    }
    static Rigidbody& AddCube(Vec3 position) { return AddBox("Cube", position, Vec3(1)).Add<Rigidbody>(); }

    // The handler keeps its own copy of the prefix but writes to the fixture's list through
    // `this`, so it must not be called once the fixture is gone.
    void Note(Event<Ref<Collider>>& event, std::string what) {
        event.Subscribe(App(),
                        [=, this](Ref<Collider> other) { heard.push_back(what + other->object.name); });
    }
};

TEST_F(PhysicsTest, SleepersFollowWhatTheGameChanges) {
    Object& shelf = AddBox("Shelf", {0, 3, 0}, {4, 1, 4});
    Rigidbody& cube = AddCube({0, 5, 0});
    // Checks that the world has gone to sleep before reading the height, so each change that
    // follows is made to a sleeping body and shows only if it wakes it.
    const auto restingHeight = [&] {
        Frame::RunFor(2);
        EXPECT_TRUE(Physics::IsEverythingAsleep());
        return cube.object.Position().y;
    };
    // The shelf's top is at 3 + 0.5 and half the cube is 0.5, which makes 4.
    EXPECT_NEAR(restingHeight(), 4, 0.05f);
    shelf.SetActive(false);
    EXPECT_NEAR(restingHeight(), 0.5f, 0.05f);
    cube.object.SetLocalScale(2);
    EXPECT_NEAR(restingHeight(), 1, 0.05f);
    cube.isKinematic = true;
    cube.object.SetPosition({5, 7, 0});
    // Compared exactly, because a kinematic body stays where it was put, with nothing below it.
    EXPECT_EQ(restingHeight(), 7);
    cube.isKinematic = false;
    EXPECT_NEAR(restingHeight(), 1, 0.05f);
    EXPECT_NEAR(cube.object.Position().x, 5, 0.2f);
    Physics::IgnoreLayerCollision(cube.object.layer = Physics::Layer("Ghost"), floor.layer);
    Frame::RunFor(1);
    EXPECT_LT(cube.object.Position().y, -5);
}

TEST_F(PhysicsTest, MotionIsSmoothBetweenStepsAndStandsStillWhenSwitchedOff) {
    Rigidbody& cube = AddCube({0, 5, 0});
    cube.useGravity = false;
    cube.AddForce({300, 0, 0});
    Frame::RunFor(0.1f);
    // A frame of 1/60 s that moves 0.1 means a steady 6 units a second. The tight tolerance fails
    // if the position shown jumps with the simulation's steps instead of being blended between
    // them.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = cube.object.Position().x;
        Frame::Run(1 / 60.0f);
        EXPECT_NEAR(cube.object.Position().x - before, 0.1f, 1e-3f);
    }
    Physics::autoSimulation = false;
    const Vec3 paused = cube.object.Position();
    Frame::RunFor(1);
    EXPECT_EQ(cube.object.Position(), paused);
}

TEST_F(PhysicsTest, AFastBodyStopsAtAThinFloorUnlessItsColliderIsOff) {
    Rigidbody& solid = AddCube({0, 9, 0});
    Rigidbody& ghost = AddCube({5, 9, 0});
    ghost.object.Get<Collider>()->SetEnabled(false);
    // At 300 units a second a body covers 5 units in a 60th of a second, far more than the floor's
    // 0.2, so testing only where it ends up would miss the floor.
    solid.velocity = ghost.velocity = {0, -300, 0};
    Frame::RunFor(1);
    EXPECT_GT(solid.object.Position().y, 0);
    EXPECT_LT(ghost.object.Position().y, -100);
}

TEST_F(PhysicsTest, ReportsTriggersAndCollisionsOnce) {
    AddBox("Hoop", {0, 4, 0}, Vec3(1)).Get<Collider>()->isTrigger = true;
    AddBox("Pool", {0, 0, 0}, Vec3(3)).Get<Collider>()->isTrigger = true;
    Collider& cube = *AddCube({0, 6, 0}).object.Get<Collider>();
    // A bounce could touch the floor twice and add a second "hit Floor".
    cube.bounciness = 0;
    Note(cube.OnTriggerEnter, "in ");
    Note(cube.OnTriggerExit, "out ");
    Note(cube.OnCollisionEnter, "hit ");
    Frame::RunFor(2);
    // The cube rests at 0.5, inside the Pool, which reaches up to 1.5. Switching its collider off
    // there must report nothing, so the list has no "out Pool".
    cube.SetEnabled(false);
    Frame::RunFor(1);
    EXPECT_THAT(heard, ElementsAre("in Hoop", "out Hoop", "in Pool", "hit Floor"));
}

TEST_F(PhysicsTest, ARayHitsTheMeshAndNotTheGapInItsHull) {
    // Two separate triangles, at x from 1 to 2 and from -2 to -1, while the hull also spans the
    // empty middle.
    Mesh wings{.indices = {0, 1, 2, 3, 4, 5}, .radius = 3};
    for (Vec3 corner : {Vec3(1, 0, 0), {2, 0, 1}, {2, 0, -1}, {-1, 0, 0}, {-2, 0, -1}, {-2, 0, 1}}) {
        wings.vertices.push_back({corner});
        wings.hull.push_back(corner);
    }
    Object& toy = Scenes::Current().AddChild("Toy");
    toy.Add<Collider>(HullShape{&wings});
    toy.SetPosition({0, 2, 0});
    toy.SetLocalScale(2);
    toy.layer = Physics::Layer("Toys");

    // No frame runs before these queries, so they must see the pose, scale and layer just set.
    // Scaled by 2, the right wing spans x from 2 to 4, and the ray falls from 10 to 2.
    EXPECT_NEAR(Physics::Raycast({{3, 10, 0}}, 50)->distance, 8, 1e-3f);
    EXPECT_EQ(&Physics::Raycast({{0, 10, 0}}, 50)->collider->object, &floor);
    EXPECT_FALSE(Physics::Raycast({{0, 10, 0}}, 50, Physics::Mask({"Toys"})));
    // The wing is 8 away, beyond a reach of 7.
    EXPECT_FALSE(Physics::Raycast({{3, 10, 0}}, 7));
}

// A turned hull is found where it lies, whichever way it is turned: a cube dropped onto its far end stays
// there. Points crowd at the near end, so that the hull reaches farther one way from its centre than the
// other.
TEST_F(PhysicsTest, ATurnedHullHoldsUpWhatFallsOnIt) {
    Mesh beam{.radius = 2};
    // Only every fourth point lies at x = -2, so the points average (4 * -2 + 12 * 2) / 16 = 1 and
    // the hull reaches 3 one way from there but 1 the other.
    for (int corner = 0; corner < 16; ++corner)
        beam.hull.push_back(Vec3(corner % 4 ? 2 : -2, corner & 4 ? 0.3f : -0.3f, corner & 8 ? 0.3f : -0.3f));
    for (const Vec3 turn : {Vec3(0, 40, 12), Vec3(0, -65, -10), Vec3(8, 120, 6)}) {
        Object& ramp = Scenes::Current().AddChild("Ramp");
        ramp.Add<Collider>(HullShape{&beam});
        ramp.SetPosition({0, 2, 0});
        ramp.SetRotation(Euler(turn));
        const Vec3 farEnd = ramp.Position() + ramp.Rotation() * Vec3(-1.5f, 0, 0);
        Rigidbody& cube = AddBox("Cube", farEnd + Vec3(0, 2, 0), Vec3(0.3f)).Add<Rigidbody>();
        Frame::RunFor(2);
        // Half the beam is 0.3 and half the cube 0.15; the slope and the tilt of the cube account
        // for the rest and for the tolerance.
        EXPECT_NEAR(cube.object.Position().y, farEnd.y + 0.5f, 0.2f) << "turned " << turn.y;
        // The next ramp is placed at the same spot, so this pair has to be gone first.
        Destroy(&ramp);
        Destroy(&cube.object);
        Frame::Run(1 / 60.0f);
    }
}

// Slabs of one model and size share their hull; a slab made thicker after it lies in the world holds a cube
// higher, and the other stays as it was.
TEST_F(PhysicsTest, AHullScaledAloneLeavesItsTwinsAsTheyWere) {
    Mesh slab{.radius = 1.5f};
    for (int corner = 0; corner < 8; ++corner)
        slab.hull.push_back(Vec3(corner & 1 ? 1 : -1, corner & 2 ? 0.1f : -0.1f, corner & 4 ? 1 : -1));
    std::vector<Rigidbody*> cubes;
    std::vector<Object*> slabs;
    for (const float x : {-3.0f, 3.0f}) {
        Object& twin = Scenes::Current().AddChild("Slab");
        twin.Add<Collider>(HullShape{&slab});
        twin.SetPosition({x, 2, 0});
        slabs.push_back(&twin);
    }
    // Puts both slabs into the world with the hull they share before one is scaled.
    Frame::Run(1 / 60.0f);
    slabs[0]->SetLocalScale({1, 3, 1});
    for (const Object* twin : slabs)
        cubes.push_back(&AddBox("Cube", twin->Position() + Vec3(0, 1, 0), Vec3(0.3f)).Add<Rigidbody>());
    Frame::RunFor(2);
    // Half the thickness grows from 0.1 to 0.3. The difference would be 0 if the scale reached
    // both slabs or neither.
    const float raised = cubes[0]->object.Position().y - cubes[1]->object.Position().y;
    EXPECT_NEAR(raised, 0.2f, 0.03f);
}

TEST_F(PhysicsTest, AnExplosionThrowsWhatItsSphereReaches) {
    Rigidbody& near = AddCube({2, 0.5f, 0});
    AddCube({-4, 0.5f, 0});
    // Keeps the floor, which the sphere also touches, out of the "Default" mask. The second cube's
    // nearest face is at x = -3.5, beyond the radius of 3.
    floor.layer = Physics::Layer("Ground");
    Frame::RunFor(1);
    const auto reached = Physics::OverlapSphere({0, 0.5f, 0}, 3, Physics::Mask({"Default"}));
    // Stops the test here on a wrong count, as the next line reads the first element.
    ASSERT_EQ(reached.size(), 1u);
    reached[0]->object.Get<Rigidbody>()->AddExplosionForce(30, {0, 0.5f, 0}, 3, 2, ForceMode::Impulse);
    // The cube's centre is 2 of the 3 units away, so a linear fall-off leaves a third of 30, for a
    // mass of 1. The lift turns the push upwards without changing its size.
    EXPECT_NEAR(glm::length(near.velocity), 10, 0.1f);
    Frame::RunFor(0.3f);
    EXPECT_GT(near.object.Position().x, 3.5f);
    EXPECT_GT(near.object.Position().y, 1);
}

TEST_F(PhysicsTest, AnAgentRightsItselfAndDrivesToItsDestination) {
    Object& mouse = AddCube({0, 0.5f, 0}).object;
    // Tipped a quarter turn, so that its forward axis starts out vertical.
    mouse.SetRotation(Euler({90, 0, 0}));
    mouse.Add<NavAgent>().SetDestination({4, 0, 0});
    Frame::RunFor(4);
    EXPECT_LT(glm::distance(mouse.Position(), Vec3(4, 0.5f, 0)), 0.3f);
    // Forward, the z axis, must have come round to the direction of travel, +x, within about 18
    // degrees.
    EXPECT_GT((mouse.Rotation() * Vec3(0, 0, 1)).x, 0.95f);
}

}  // namespace
}  // namespace Engine
