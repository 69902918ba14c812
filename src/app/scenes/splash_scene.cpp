#include "app/scenes/scenes.h"
#include "app/start_up.h"
#include "core/splash/splash_screen_manager.h"

namespace Systems {

void BuildSplashScene(Object& scene) {
    BeforeSplashScripts::Execute();
    AddSplashScreen(scene);
}

}  // namespace Systems
