// Small components for the objects of a menu. Each runs by itself and saves nothing.
#pragma once

#include "core/common/singleton.h"
#include "core/sound/sound_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace Systems {

// These three only carry references and values for other code.
struct FloatingStarComponents : Component {
    std::vector<Ref<Object>> startParticles;
    Ref<Object> starImage;
};

struct GetPopupComponents : Component {
    Ref<Button> btn_Purchase;
    Ref<Button> btn_Close;
};

struct MenuCanvasIndex : Component {
    int canvasIndex = 0;
    bool selectedCanvas = false;
};

// Effects that several features share.
namespace MusicFiles {
inline constexpr std::array music{"click", "coin", "star", "popup", "collect"};
inline constexpr int kCollected = 4;
}  // namespace MusicFiles

class ChildIniter : public Component {
public:
    void Awake() override { object.Children().at(0)->SetActive(true); }
};

class LookAtCamera : public Component {
public:
    void LateUpdate() override;
};

class PlaySoundOnStart : public Component {
public:
    explicit PlaySoundOnStart(AudioClipWithVolume sound, bool preventOverlap = false)
        : _sound(sound), _preventOverlap(preventOverlap) {}

    void Start() override;

private:
    AudioClipWithVolume _sound;
    bool _preventOverlap;
};

// Gives the object's image a picture from a folder of the content.
class SpriteFromAtlas : public Component {
public:
    std::string atlasType;
    std::string spriteName;

    void Start() override;
};

class StarBarIndicatorControl : public MonoSingleton<StarBarIndicatorControl> {
public:
    void StarIndicator();  // Puts the counter back in its place, above the popups' overlay.

    void Start() override { _defaultPosition = object.Position(); }

private:
    Vec3 _defaultPosition{0};
};

class TaskIndicator : public Component {
public:
    void Start() override;
    void OnDisable() override { _scaleTween.Kill(); }

private:
    Tween _scaleTween;
};

// Makes its object cover the screen with one unit to a pixel.
class UIScaler : public Component {
public:
    void SetInfo();

    void Start() override { SetInfo(); }
};

class WorldScreenScaler : public Component {
public:
    int CachedWidth = 0;
    int CachedHeight = 0;

    void Refresh();

    void Start() override;
};

class TabController : public Component {
public:
    int tabCount = 0;

    void SetTabFront(Object& tab) const { tab.SetSiblingIndex(tabCount); }
};
using TabsController = TabController;

// A tile of a collection, whose parts pulse.
class CollectionItemValue : public Component {
public:
    std::vector<Ref<Object>> scaleObjects;
    Vec3 scalePower{0.2f};
    float scaleTime = 4;
    int countIndex = 0;

    void Start() override;
};

// Numbers a list's tiles from the bottom. Only the first shows its contents, and only while it is near the
// view.
class ScrollObjectActivation : public Component {
public:
    Ref<ScrollView> scrollBar;
    Ref<Object> collectionItems;

    void Start() override;
    void Update() override;

private:
    std::vector<Ref<CollectionItemValue>> _allCollectionObjects;
};

// For an author: lists the models at and below an object.
namespace CheckMaterialArray {
void CheckMeshFilter(const Object& root);
}

}  // namespace Systems
