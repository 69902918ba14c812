/*
 * Keeps small screen parts up to date: a coin text that follows data changes, art resized together
 * with what stands on it, a timed hide, and sprite folders loaded at the start.
 */
#include "core/widgets/widgets.h"

#include "core/content/load_manager.h"
#include "core/panels/base_canvas.h"
#include "core/record/data_manager.h"
#include "core/record/player_data_state.h"

namespace Systems {

void TxtCoinCount::Awake() {
    _txt->SetNumber(Player().coin);
    DataManager::OnDataChanged.Subscribe(*this, [this](PlayerDataType key, int value) {
        if (key == PlayerDataType::coin) _txt->SetNumber(value);
    });
}

void CustomUIScaler::Scale() {
    const auto screen = MainCanvas::Instance()->TryGetScreenSize();
    const float oldHeight = fullPageImage->Size().y;
    // The height is a divisor below, so zero must not get through.
    if (!screen || oldHeight == 0) return;
    fullPageImage->SetSize(Vec2(screen->y));
    // Uses the height from before the resize: art of 1000 on a screen of 1500 scales each object
    // by 1.5.
    for (const Ref<Object>& each : nonAnchoredObjects) {
        each->SetLocalScale(each->LocalScale() * screen->y / oldHeight);
    }
}

Routine DisableAfterAWhile::HideLater() {
    co_await Seconds(_duration);
    DeActivate();
}

void LoadSpritesWhenStart::Start() {
    for (const std::string& path : folderPaths) LoadManager::LoadSpriteArrayFromFile("", path);
}

}  // namespace Systems
