/*
 * Gives menu objects their motion, pictures, sizes and sounds. Several components do their work
 * once in Start and leave the rest to an endless tween or to an event. LookAtCamera and
 * ScrollObjectActivation work on every frame instead. ScrollObjectActivation collects and numbers
 * the CollectionItemValue tiles in Start, and its Update relies on that list, so a tile added
 * later is not in it.
 */
#include "meta/widgets/menu_widgets.h"

#include "core/panels/ui_manager.h"
#include "engine/base/log.h"
#include "engine/object/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Systems {

void LookAtCamera::LateUpdate() {
    // Copies the camera's rotation rather than aiming at its position, so the object stays
    // parallel to the picture plane wherever it stands.
    if (const Camera* camera = Camera::Main()) object.SetRotation(camera->object.Rotation());
}

void PlaySoundOnStart::Start() {
    if (!_sound.clip || _sound.volume == 0) return;
    // The check for a clip that is already playing is made only when overlap is to be prevented.
    if (!_preventOverlap || !SoundManager::CheckClipPlaying(_sound.clip)) SoundManager::PlaySound(_sound);
}

void SpriteFromAtlas::Start() {
    if (atlasType.empty()) return Log::Warning("Couldn't Find ATLAS in {0}", object.name);
    // Only a warning: the lookup below still runs, and if it finds nothing the image keeps the
    // picture it had.
    if (spriteName.empty()) Log::Warning("Couldn't Find SPRITE NAME in {0}", object.name);
    const std::string address = atlasType + "/" + spriteName;
    if (!Sprite::Exists(address)) {
        return Log::Warning("{0}'s sprite couldn't find in {1} => {2}", object.name, atlasType, spriteName);
    }
    object.Get<Image>()->sprite = address;
}

void StarBarIndicatorControl::StarIndicator() {
    constexpr float kAtOnce = 0.01f;
    // The target is the position that Start recorded, so Start has to have run. The hand-over to
    // UIManager waits until the object has arrived.
    Tweens::Move(object, _defaultPosition, kAtOnce).Easing(Ease::Linear).OnComplete([this] {
        UIManager::Instance()->GetIndicatorWithPopup(object);
    });
}

void TaskIndicator::Start() {
    constexpr float kSwollen = 1.1f;
    // Swells to 1.1 in one second and shrinks back, without end, which is why OnDisable has to
    // kill it.
    _scaleTween = Tweens::Scale(object, kSwollen, 1).Easing(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

void UIScaler::SetInfo() {
    object.SetPlace(Place::Centre({0, 0}, Screen::Viewport().Size()));
    // The size above is in pixels, so the scale brings it back to units: at 100 pixels per unit, a
    // width of 1080 is scaled by 0.01 to 10.8.
    object.SetLocalScale(1 / Screen::PixelsPerUnit());
}

void WorldScreenScaler::Start() {
    Screen::OnResized.Subscribe(*this, &WorldScreenScaler::Refresh);
    // The event only tells of later changes, so the first size is read by hand.
    Refresh();
}

void WorldScreenScaler::Refresh() {
    CachedWidth = Screen::Size().x;
    CachedHeight = Screen::Size().y;
}

void CollectionItemValue::Start() {
    for (const Ref<Object>& part : scaleObjects) {
        // scaleTime covers the way out and back, 2 seconds each with the default 4. The power is
        // added to the scale, not multiplied: 1 grows to 1.2.
        Tweens::Scale(part, part->LocalScale() + scalePower, scaleTime / 2)
            .Easing(Ease::Linear)
            .Loops(kForever, Loop::Yoyo);
    }
}

void ScrollObjectActivation::Start() {
    // Hidden tiles are included so that they get numbers too. Of 20 tiles, the first gets 20 and
    // the last 1.
    _allCollectionObjects = collectionItems->GetAllInChildren<CollectionItemValue>(Hidden::Include);
    int countIndex = _allCollectionObjects.size();
    for (const Ref<CollectionItemValue>& tile : _allCollectionObjects) tile->countIndex = countIndex--;
}

void ScrollObjectActivation::Update() {
    constexpr float kReach = 6;  // In tiles.
    const float count = _allCollectionObjects.size();
    const float place = scrollBar->NormalizedPosition() * count;
    for (const Ref<CollectionItemValue>& tile : _allCollectionObjects) {
        const bool isNear = tile->countIndex >= (place >= count ? place - kReach : place + kReach);
        // The first tile is the one whose number equals the count. Only a tile's first child is
        // switched, never the tile itself, so each tile needs at least one child.
        tile->object.Children().at(0)->SetActive(tile->countIndex == count && isNear);
    }
}

void CheckMaterialArray::CheckMeshFilter(const Object& root) {
    // Each model gets a line, with or without a mesh; the ending marks those without.
    for (const Ref<MeshRenderer>& model : root.GetAllInChildren<MeshRenderer>()) {
        Log::Warning("{}{}", model->object.name, model->mesh ? "" : " has no mesh");
    }
}

}  // namespace Systems
