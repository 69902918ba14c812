#include "app/app.h"

#include <random>

#include "app/scenes/scenes.h"
#include "app/start_up.h"
#include "core/scenes/scene_ids.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/online/online.h"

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

void StartOnDevice() {
    Audio::Open();
    Device::PerformRequests();
    Clock::FollowDevice();
    Random = RandomSource(std::random_device()());
    Online::Connect({});
    StartApp();
}

}  // namespace Systems
