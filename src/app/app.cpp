#include "app/app.h"

#include "app/scenes/scenes.h"
#include "app/start_up.h"
#include "core/scenes/scene_ids.h"

namespace Systems {

void StartApp() {
    AddAddressableTemplates();

    // In the order of their indices.
    Scenes::Add({kSplashScene.name, BuildSplashScene});
    Scenes::Add({kMenuScene.name, BuildMenuScene});
    Scenes::Add({kGameScene.name, BuildGameScene});
    Scenes::Add({kGameTutorialScene.name, BuildGameTutorialScene});
    Scenes::Add({kNewGameTutorialScene.name, BuildNewGameTutorialScene});

    InitialBootstrapper::Execute();
    Bootstrapper::Execute();
    Scenes::Load(kSplashScene.index);
}

}  // namespace Systems
