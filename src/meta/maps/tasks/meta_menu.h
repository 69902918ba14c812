// The root of the task menu's popup. It tells when it opens and closes, and keeps the mascot on it busy.
#pragma once

#include "core/widgets/animation_playlist.h"

namespace Systems {

class MetaMenu : public AnimationPlaylist {
public:
    static inline Event<> OnMetaMenuEnabled;
    static inline Event<> OnMetaMenuDisabled;

    Animations::AnimationLoop happyLoop;
    Animations::AnimationLoop danceLoop;  // After a purchase.

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Systems
