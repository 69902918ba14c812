// A placed map and its buildings: which of them show, and when a batch or the whole is complete.
#pragma once

#include "core/common/systems.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/sprite.h"
#include "engine/object/component.h"

namespace Engine {
class Rig;
}

namespace Systems {

// A rig on the same object plays "animation" as the building goes up, and "idle" from then on.
class MetaItem : public Component {
public:
    static inline Event<> OnBuildCompleted;

    Sprite itemSprite;  // For its task.
    AudioClip itemAudio;
    std::string itemID;  // For analytics.

    void BuildAnimation();
    float AnimateView();  // The same show without the event. Gives its length in seconds.
    Sprite GetItemSprite() const { return itemSprite; }

private:
    float Animate(void (MetaItem::*onComplete)());
    void OnAnimateBuildComplete();
    void OnAnimateViewComplete();
    void StopListening();

    Ref<Rig> _skeletonGraphic;
};

struct MetaBatch {
    std::vector<Ref<MetaItem>> batch;
};

class MetaMap : public Component {
public:
    std::vector<MetaBatch> batchList;
    bool isAreaMap = false;  // A copy that is only looked at.

    int GetCurrentBatchSize() const;
    MetaItem& GetMetaItemFromCurrentBatch(int idx) const;
    std::vector<Ref<MetaItem>> GetAllItems() const;  // In the order of their batches.
    int GetTotalActivatedBuildingCount() const;
    int GetTotalBuildingCount() const { return static_cast<int>(GetAllItems().size()); }
    bool CheckMapCompleted() const;

    // For a bar: the share that is built, and "5/12".
    float BuiltShare() const;
    std::string BuiltText() const;

    void ResetMap() const;  // Hides every building.
    void GenerateMap() const;

    void Awake() override;
    void Start() override { isAreaMap ? ResetMap() : GenerateMap(); }

private:
    void OnMetaItemBuilt() const;
};

}  // namespace Systems
