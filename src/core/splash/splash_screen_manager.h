// Holds the first real scene back until configuration, map and levels are ready and the splash panels done.
#pragma once

#include <string>

#include "core/common/singleton.h"
#include "core/scenes/scene_ids.h"
#include "engine/ui/image.h"

namespace Systems {

class SplashScreenManager : public MonoSingleton<SplashScreenManager> {
public:
    static inline std::string InitialScene = kMenuScene.name;

    Ref<Object> progressBar;  // Hidden while a splash panel asks the player something.
    Ref<Image> progressFill;
    Ref<Object> failureNotice;

    // Without its levels there is no game to go on to.
    void ShowLevelsFailed() { failureNotice->SetActive(true); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine SwitchScene();
    void LoadMetaAssets();
    void OnFetchComplete();
    void OnMetaMapLoaded(const std::string& address);

    bool _isFetchCompleted = false;
    bool _isMetaMapLoaded = false;
    bool _isPanelsConsumed = false;
    float _progress = 0;
};

void AddSplashScreen(Object& scene);

}  // namespace Systems
