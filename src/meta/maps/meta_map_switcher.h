// Gets the next map ready while the player looks at a completed one, and changes maps behind the clouds.
#pragma once

#include <set>

#include "core/common/singleton.h"
#include "engine/ui/held_blocker.h"
#include "meta/maps/tasks/meta_task_button_manager.h"

namespace Engine {
class Animator;
}

namespace Systems {

class MetaMapSwitcher : public MonoSingleton<MetaMapSwitcher> {
public:
    static inline bool IsMapSwitchReady = false;  // The next map's template and pictures are on the device.
    static inline bool isSwitching = false;       // The old map is gone, and the new one is awaited.
    static inline Event<> OnMetaMapSwitchStarted;
    static inline Event<> OnMetaMapSwitchCompleted;

    Ref<Animator> cloudAnimator;

    void DownloadNextMap(TaskButtonState state);
    void StartSwitchMap();
    void SwitchMap();  // Once the clouds cover the screen.
    void OnSwitchLoadFailed();
    void RetrySwitch();  // After a failure: the progression has moved on, but its map is not placed.
    void OnCloudsGone() { _behindClouds.Release(); }

    void Awake() override;

private:
    void OnMetaAssetDownloaded(const std::string& address);
    void OnMapFailed();
    Routine GetReadyToSwitch();
    Routine ClearClouds();

    std::string _nextMap;
    std::set<std::string> _missing;  // Of the next map's template and two pictures.
    TaskSource<> _downloaded;        // When none is missing.
    TaskSource<> _placed;            // A map has been placed since the switch started.
    bool _hasMapFailed = false;      // Since the switch started.
    BlockerHold _behindClouds;       // From the start of a switch until the clouds have gone.
};

// On the clouds' object. It answers the events of their animation.
class MetaMapClouds : public Component {
public:
    static void OnCloudsFullScreen() { MetaMapSwitcher::Instance()->SwitchMap(); }
    static void OnCloudsDisappear();

    void Awake() override;
};

}  // namespace Systems
