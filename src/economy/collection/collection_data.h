// The gem challenge: a track of collections, each a reward for some gems, claimed one after the other.
#pragma once

#include <string>
#include <vector>

#include "core/common/systems.h"
#include "engine/async/event.h"
#include "engine/base/json_fields.h"

namespace Systems {

struct CollectionInfo {
    int collectionTier = 0;  // Picks the card's frame.
    std::string rewardCurrency;
    int rewardAmount = 0;
    std::string costCurrency;  // Not read: every collection costs gems.
    int costAmount = 0;
    JSON_FIELDS(collectionTier, rewardCurrency, rewardAmount, costCurrency, costAmount)
};

struct Collections {
    std::vector<CollectionInfo> collections;
    JSON_FIELDS(collections)
};

// The position is the player record's `collection`, counted from 1.
class CollectionData {
public:
    static inline Collections gameCollections;

    static int MaxCollectionCount() { return static_cast<int>(gameCollections.collections.size()); }
    // The one to claim next. Null when the track is used up, or shorter than the player has come.
    static const CollectionInfo* GetCurrentCollection();
    static bool CheckClaimable();
    // Lets a used-up track go on, if the configuration has made it longer.
    static void ReopenIfExtended();
};

class CollectionUtils {
public:
    static inline Event<int> OnCollectionChanged;  // With the index of the one that was claimed.

    static float GetFillValue(int cost);
    static std::string GetCostText(int cost);  // "30/40"
    static bool ClaimCurrentCollection();
};

}  // namespace Systems
