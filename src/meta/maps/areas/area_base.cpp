/*
 * Fills the areas page with one cell per map and keeps the cells' states up to date. Start leads
 * to LoadAreaPage, which waits for the pictures, and then to MakeAreaPage, which spawns the cells.
 * Afterwards OnAreaSpriteLoaded turns a newly loaded picture into a state change of the map it
 * belongs to. Map indices are used as positions in _areaCells, so they have to run from 0 without
 * gaps.
 */
#include "meta/maps/areas/area_base.h"

#include "core/common/collections.h"
#include "core/common/ui_extensions.h"
#include "engine/base/strings.h"
#include "meta/maps/meta_data_manager.h"

namespace Systems {
namespace {

constexpr int kLayoutMs = 100;

}  // namespace

void AreaBase::Awake() {
    MetaAreaLoader::OnMultipleAreaSpriteLoadSuccessful.Subscribe(*this,
                                                                 [this] { _isAreaAssetsLoaded = true; });
    MetaAreaLoader::OnAreaSpriteLoadSuccessful.Subscribe(*this, &AreaBase::OnAreaSpriteLoaded);
    // The size is read at the press, as there are no cells yet in Awake. With none the index is
    // -1, which ScrollToCell ignores.
    topButton->onClick.Subscribe(*this, [this] { ScrollToCell(static_cast<int>(_areaCells.size()) - 1); });
    bottomButton->onClick.Subscribe(*this, [this] { ScrollToCell(0); });
}

Routine AreaBase::LoadAreaPage() {
    // Pictures that are loaded may be those of another record, from before an account was deleted.
    _isAreaAssetsLoaded = std::ranges::all_of(MetaAreaLoader::GetAreaSpritesAddresses(), [](const auto& key) {
        return MetaAreaLoader::TryGetAreaAsset(key).has_value();
    });
    // The flag is written before loading starts, so that a completion reported straight away is
    // not overwritten.
    if (!_isAreaAssetsLoaded) MetaAreaLoader::LoadAllAreaSprites(true);
    loadingIndicator->SetActive(true);
    co_await Until([this] { return _isAreaAssetsLoaded; });
    loadingIndicator->SetActive(false);
    MakeAreaPage();
}

Task<> AreaBase::MakeAreaPage() {
    std::vector<MetaMapInfo> maps;
    for (const auto& [id, map] : MetaDataManager::MetaMapDict) maps.push_back(map);
    // The dictionary need not be in the order of play, so the list is sorted by Index before cells
    // are spawned.
    std::ranges::stable_sort(maps, {}, &MetaMapInfo::Index);
    for (const MetaMapInfo& map : maps) {
        AreaCell& cell = SpawnAreaCell();
        cell.BindData({map.Index, map.Address, map.Header, MetaAreaLoader::StateOf(map.Index)});
        _areaCells.push_back(cell);
    }
    // The new cells get a moment to be laid out before the scroll view has to find one.
    co_await Delay(kLayoutMs);
    ScrollToCell(MetaDataManager::GetCurrentMapIndex());
}

void AreaBase::ScrollToCell(int index) {
    if (HasIndex(_areaCells, index))
        ScrollRectExtensions::FocusOnItem(*scrollRect, _areaCells[index]->object);
}

// A single picture is loaded only when its map has just reached that state.
void AreaBase::OnAreaSpriteLoaded(const std::string& key) {
    const auto isOf = [&](const std::string& address, AreaState state) {
        return EqualsIgnoreCase(key, MetaAreaLoader::GetFullAddress(address, state));
    };
    const std::string current = MetaDataManager::GetCurrentMapAddress();
    if (isOf(current, AreaState::Current)) {
        EnterCurrentArea();
    } else if (isOf(current, AreaState::Completed)) {
        CompleteCurrentArea();
    } else if (isOf(MetaDataManager::GetPrevMapAddress(), AreaState::Completed)) {
        SetState(MetaDataManager::Map(MetaProgression::prevMapID).Index, AreaState::Completed);
    }
}

void AreaBase::EnterCurrentArea() {
    SetState(MetaDataManager::GetCurrentMapIndex(), AreaState::Current);
    ScrollToCell(MetaDataManager::GetCurrentMapIndex());
}

void AreaBase::CompleteCurrentArea() {
    SetState(MetaDataManager::GetCurrentMapIndex(), AreaState::Completed);
}

void AreaBase::SetState(int index, AreaState state) {
    // A picture may arrive before the cells exist. It is then ignored here, and MakeAreaPage takes
    // the state from StateOf.
    if (HasIndex(_areaCells, index)) _areaCells[index]->ChangeState(state);
}

}  // namespace Systems
