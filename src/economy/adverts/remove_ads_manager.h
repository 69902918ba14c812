// Whether the removal of adverts was bought. It is not saved: the store's receipts say so at every start.
#pragma once

#include <utility>

#include "core/common/systems.h"
#include "engine/async/event.h"

namespace Systems {

class RemoveAdsManager {
public:
    static inline Event<bool> OnAdsPurchasedChanged;

    static bool IsRemoveAdsPurchased() { return _isPurchased; }
    static void SetRemoveAdsPurchased(bool isPurchased) {
        if (std::exchange(_isPurchased, isPurchased) != isPurchased) OnAdsPurchasedChanged(isPurchased);
    }

private:
    static inline bool _isPurchased = false;
};

}  // namespace Systems
