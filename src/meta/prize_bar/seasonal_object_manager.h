// Counts the season's objects that fall into the hole in one level. Only a win adds them to the record.
#pragma once

#include "core/common/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "platform/content/addressables.h"

namespace Systems {

class SeasonalObjectManager : public MonoSingleton<SeasonalObjectManager> {
public:
    float particleSoundLevel = 0.4f;
    Ref<Object> counter;
    Ref<Image> counterImage;
    Ref<Text> counterText;

    int SeasonalObjectValue() const { return _seasonalObjectValue; }
    static std::string SeasonalObjectType();
    static Sprite SeasonalObjectIcon();

    void Register();  // The level has one. Only the first call counts.
    void Unregister();
    void OnSeasonalObjectDetected();
    int SaveSeasonalObjects() const;  // Gives the count.

    void Awake() override;

private:
    void ShowCounter() const;

    int _seasonalObjectValue = 0;
    bool _isRegistered = false;
    AssetHandle<Template> _particleExplosion;
    AssetHandle<AudioClip> _particleSound;
};

}  // namespace Systems
