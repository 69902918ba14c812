/*
 * Plays the show of a single building and decides which buildings of a placed map are visible.
 * Progress is read from MetaDataManager at each question and not kept here: batches before the
 * current one count as built, the current one goes by the list of activated indices. When that
 * list is full, the map calls back into MetaDataManager to complete the batch or the map.
 */
#include "meta/maps/meta_map.h"

#include "core/common/collections.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"
#include "engine/animation/rig.h"
#include "meta/maps/meta_data_manager.h"

namespace Systems {
namespace {

constexpr char kBuildClip[] = "animation";

}  // namespace

void MetaItem::BuildAnimation() {
    Animate(&MetaItem::OnAnimateBuildComplete);
}

float MetaItem::AnimateView() {
    return Animate(&MetaItem::OnAnimateViewComplete);
}

float MetaItem::Animate(void (MetaItem::*onComplete)()) {
    // Switched on first: a building that is not built yet is hidden, and its wild counterpart
    // gives way at this moment.
    object.SetActive(true);
    _skeletonGraphic = object.Get<Rig>();
    // Without a rig there is no show to wait for: the length is 0 and neither completion handler
    // is subscribed.
    if (!_skeletonGraphic) return 0;

    SoundManager::PlaySound(itemAudio, 1);
    // A show may be started again before the last one ends. Dropping the old subscriptions keeps
    // its handlers from running twice, or a view from ending as a build.
    StopListening();
    _skeletonGraphic->frozen = false;
    _skeletonGraphic->Play(kBuildClip, false);
    _skeletonGraphic->onEvent.Subscribe(*this, [](const std::string& event) {
        if (event == "vibration") VibrationManager::TriggerTapticByType(TapticType::light);
    });
    _skeletonGraphic->onComplete.Subscribe(*this, onComplete);
    return _skeletonGraphic->Duration(kBuildClip);
}

void MetaItem::OnAnimateBuildComplete() {
    // Back to idle and unsubscribed before the event goes out, so that a listener may start
    // another show on this item.
    OnAnimateViewComplete();
    OnBuildCompleted();
}

void MetaItem::OnAnimateViewComplete() {
    _skeletonGraphic->Play("idle", true);
    StopListening();
}

void MetaItem::StopListening() {
    _skeletonGraphic->onEvent.Unsubscribe(*this);
    _skeletonGraphic->onComplete.Unsubscribe(*this);
}

void MetaMap::Awake() {
    MetaDataManager::OnMetaItemBuilt.Subscribe(*this, &MetaMap::OnMetaItemBuilt);
}

int MetaMap::GetCurrentBatchSize() const {
    const int current = MetaDataManager::GetCurrentBatchIdx();
    return HasIndex(batchList, current) ? static_cast<int>(batchList[current].batch.size()) : 0;
}

MetaItem& MetaMap::GetMetaItemFromCurrentBatch(int idx) const {
    // `at` throws std::out_of_range for a wrong batch or item, where GetCurrentBatchSize gives 0.
    return *batchList.at(MetaDataManager::GetCurrentBatchIdx()).batch.at(idx);
}

std::vector<Ref<MetaItem>> MetaMap::GetAllItems() const {
    std::vector<Ref<MetaItem>> items;
    for (const auto& [batch] : batchList) items.insert(items.end(), batch.begin(), batch.end());
    return items;
}

int MetaMap::GetTotalActivatedBuildingCount() const {
    // With batches of 4, 5 and 3, the second one current and 2 items activated, this gives 2 + 4 =
    // 6: BuiltText says "6/12" and BuiltShare is 0.5. CompleteMap leaves the last batch's list
    // full, so a finished map counts 3 + 9 = 12.
    size_t built = MetaDataManager::GetActivatedBuildings().size();
    for (int i = 0; i < MetaDataManager::GetCurrentBatchIdx() && HasIndex(batchList, i); i++) {
        built += batchList[i].batch.size();
    }
    return static_cast<int>(built);
}

bool MetaMap::CheckMapCompleted() const {
    return BuiltShare() >= 1;
}

float MetaMap::BuiltShare() const {
    const int total = GetTotalBuildingCount();
    // An empty map has a share of 0, which avoids the division and keeps it from counting as
    // completed.
    return total == 0 ? 0 : float(GetTotalActivatedBuildingCount()) / total;
}

std::string MetaMap::BuiltText() const {
    return fmt::format("{}/{}", GetTotalActivatedBuildingCount(), GetTotalBuildingCount());
}

void MetaMap::ResetMap() const {
    for (const Ref<MetaItem>& item : GetAllItems()) item->object.SetActive(false);
}

void MetaMap::GenerateMap() const {
    const int current = MetaDataManager::GetCurrentBatchIdx();
    // Earlier batches are not touched and stay visible as the template made them. `max` keeps a
    // negative index from ending the loop before it starts.
    for (int b = std::max(current, 0); HasIndex(batchList, b); b++) {
        for (int i = 0; HasIndex(batchList[b].batch, i); i++) {
            const bool isBuilt = b == current && Contains(MetaDataManager::GetActivatedBuildings(), i);
            batchList[b].batch[i]->object.SetActive(isBuilt);
        }
    }
}

void MetaMap::OnMetaItemBuilt() const {
    // An area copy hears the same event and must not move the progression a second time. The count
    // is enough as long as no index is activated twice.
    if (isAreaMap || std::ssize(MetaDataManager::GetActivatedBuildings()) != GetCurrentBatchSize()) return;
    const bool hasMore = HasIndex(batchList, MetaDataManager::GetCurrentBatchIdx() + 1);
    hasMore ? MetaDataManager::CompleteBatch() : MetaDataManager::CompleteMap();
}

}  // namespace Systems
