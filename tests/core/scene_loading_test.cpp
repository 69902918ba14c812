/*
 * Drives scene changes through the loading screen, using bare scenes so that timing alone decides
 * the outcome. SetUp registers the scenes, builds the screen among the persistent objects and
 * enters the menu; ExpectCoveredChangeTo then makes a change and checks the cover. The last test
 * uses SceneLoader directly, without the screen.
 */
#include "core/scenes/scene_loader.h"
#include "core/scenes/scene_loading_manager.h"
#include "engine/object/frame.h"
#include "level/spawner/level_manager.h"
#include "support/game_test.h"

namespace Systems {
namespace {

class SceneLoading : public GameTest {
protected:
    // Bare scenes, of which the level takes a moment to build its heap.
    void SetUp() override {
        for (const SceneId scene : {kSplashScene, kMenuScene, kGameScene, kGameTutorialScene}) {
            // The game scene reports its objects complete after one second; the others report
            // nothing.
            Scenes::Add({scene.name, [](Object& root) {
                             if (kGameScene.IsCurrent())
                                 After(root, 1, [] { LevelManager::OnObjectsGenerateCompleted(); });
                         }});
        }
        Build(Scenes::Persistent(), "Systems", AddLoadingScreen);
        Loading().FadeToLevel(kMenuScene.index);
        // The change into the menu from the start shows no loading.
        EXPECT_FALSE(IsLoading());
        UntilScene(kMenuScene.name);
    }

    static SceneLoadingManager& Loading() { return *SceneLoadingManager::Instance(); }

    void ExpectCoveredChangeTo(SceneId scene) {
        Loading().FadeToLevel(scene.index);
        Until([&] { return scene.IsCurrent(); }, scene.name);
        // 0.9 of the one second the level takes: the scene is current but not complete, so the
        // screen must still cover it.
        if (kGameScene.IsCurrent()) Wait(0.9f);
        EXPECT_GT(Loading().backgroundImage->color.a, 0.8f) << scene.name;
        UntilScene(scene.name);
    }
};

TEST_F(SceneLoading, EverySceneChangesBehindTheScreenWhichThenGoes) {
    for (const SceneId scene : {kGameScene, kMenuScene, kGameTutorialScene, kMenuScene})
        ExpectCoveredChangeTo(scene);

    // With no sprites to choose from, the change still has to be covered, by the black one.
    Loading().asyncScenes.clear();
    Loading().loadingSprites.clear();
    ExpectCoveredChangeTo(kGameScene);
    EXPECT_EQ(Loading().backgroundImage->sprite, Loading().blackSprite);
}

TEST_F(SceneLoading, APreloadedSceneWaitsForItsFadeAndYieldsToAnother) {
    Loading().PreloadScene(kGameTutorialScene.index);
    Wait(2);
    EXPECT_TRUE(kMenuScene.IsCurrent());
    // A change to another scene must not be held up by the preloaded one, which can still be
    // entered afterwards.
    ExpectCoveredChangeTo(kGameScene);
    ExpectCoveredChangeTo(kGameTutorialScene);
}

TEST_F(SceneLoading, ASecondRequestAtAnyMomentNeverLeavesTheScreenUp) {
    for (const SceneId second : {kMenuScene, kGameScene}) {
        // Tries twelve moments, 20 to 31 frames after the first request, for both targets.
        // UntilScene has to succeed for each.
        for (int frames = 20; frames < 32; ++frames) {
            Loading().FadeToLevel(kMenuScene.index);
            for (int i = 0; i < frames; ++i) Step();
            Loading().FadeToLevel(second.index);
            UntilScene(second.name);
        }
    }
}

TEST(SceneLoader, LoadsASceneBesideAnother) {
    Scenes::Add({"First", [](Object&) {}});
    Scenes::Add({"Second", [](Object& scene) { scene.AddChild("Toy"); }});
    SceneLoader::LoadScene(0, false, false);
    Frame::RunFor(0.1f);
    const Ref<Object> first = Scenes::Current();

    SceneLoader::LoadScene(1, true, true);
    Frame::RunFor(0.1f);
    // The second scene is current while the reference to the first is still alive; it empties once
    // that scene is unloaded.
    EXPECT_TRUE(first && Scenes::Current().Find("Toy"));
    SceneLoader::UnloadScene("First");
    Frame::RunFor(0.1f);
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace Systems
