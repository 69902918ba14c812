/*
 * Draws one map of the areas page as locked, current or completed. BindData stores the data and
 * refreshes state, fill and picture, and ChangeState goes through it again. Build and map events
 * refresh only the fill. The view button asks AreaMapSpawner for the map, and the event for
 * success or failure ends the loading sign.
 */
#include "meta/maps/areas/area_cell.h"

#include "core/panels/ui_manager.h"
#include "engine/base/log.h"
#include "level/records/play_mode_manager.h"
#include "meta/maps/areas/area_map_spawner.h"
#include "meta/maps/meta_map_spawner.h"

namespace Systems {
namespace {

void FontSetup(Text& text, const FontCustomData& font) {
    text.SetStyle(font.material);
    text.color = font.color;
}

}  // namespace

void AreaCell::Awake() {
    viewButton->onClick.Subscribe(*this, &AreaCell::OnViewButtonClicked);
    MetaItem::OnBuildCompleted.Subscribe(*this, &AreaCell::ShowFill);
    MetaMapSpawner::OnMetaMapSpawned.Subscribe(*this, &AreaCell::ShowFill);
    const auto stopLoading = [this] { loadingIndicator->SetActive(false); };
    // Every subscribed cell hides its indicator, whichever cell asked for the map.
    AreaMapSpawner::OnAreaMapSpawned.Subscribe(*this, stopLoading);
    AreaMapSpawner::OnAreaMapSpawnFailed.Subscribe(*this, stopLoading);
}

void AreaCell::BindData(AreaCellData data) {
    _cellData = std::move(data);
    loadingIndicator->SetActive(false);
    divider->SetActive(_cellData.Index != 0);
    headerText->SetText(_cellData.HeaderText);
    areaNoText->SetText("Area {0}", _cellData.Index + 1);
    // In a round each cell looks completed, but the stored state stays as it was and still decides
    // picture and fill.
    ShowState(PlayModeManager::IsRound() ? AreaState::Completed : _cellData.State);
    ShowFill();
    ShowPicture();
}

void AreaCell::ChangeState(AreaState state) {
    _cellData.State = state;
    // BindData takes its argument by value, so _cellData is copied before it is assigned again.
    BindData(_cellData);
}

void AreaCell::ShowState(AreaState state) {
    const bool isLocked = state == AreaState::Locked;
    lockedContent->SetActive(isLocked);
    currentContent->SetActive(state == AreaState::Current);
    completedContent->SetActive(state == AreaState::Completed);
    frameImage->sprite = isLocked ? lockedFrame : unlockedFrame;
    FontSetup(*headerText, isLocked ? headerLockedFontData : headerUnlockedFontData);
    FontSetup(*areaNoText, isLocked ? areaNoLockedFontData : areaNoUnlockedFontData);
}

void AreaCell::ShowPicture() {
    const std::string key = MetaAreaLoader::GetFullAddress(_cellData.Address, _cellData.State);
    if (const auto picture = MetaAreaLoader::TryGetAreaAsset(key)) {
        areaImage->sprite = *picture;
    } else {
        // Without a picture the cell keeps the sprite it had.
        Log::Info("Area Image Asset not found: {}", key);
    }
}

void AreaCell::ShowFill() {
    const Ref<MetaMap> map = MetaMapSpawner::SpawnedMetaMap;
    // The events reach every cell, but the spawned map's progress is shown only on the current
    // one.
    if (!map || _cellData.State != AreaState::Current) return;
    fillImage->fillAmount = map->BuiltShare();
    fillText->SetText(map->BuiltText());
}

void AreaCell::OnViewButtonClicked() {
    // The sign goes on before the request, so that an answer that comes at once can still turn it
    // off.
    loadingIndicator->SetActive(true);
    AreaMapSpawner::Instance()->SpawnAreaMap(_cellData.Address);
}

}  // namespace Systems
