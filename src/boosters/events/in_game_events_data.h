// Decides, once a level's heap stands, which of its objects lie hidden inside which crate, lucky box and
// treasure chest.
#pragma once

#include "boosters/events/event_object.h"

namespace Systems {

class InGameEventsData {
public:
    static constexpr int CRATE_BOX_EACH_COUNT = 2;
    static constexpr int CRATE_BOX_TOTAL_VALID_COUNT = 2;  // Goals that all crates of a level may hide.
    static constexpr int LUCKY_BOX_EACH_COUNT = 2;
    static constexpr int LUCKY_BOX_TOTAL_VALID_COUNT = 2;
    static constexpr int TREASURE_CHEST_BIG_EACH_COUNT = 10;
    static constexpr int TREASURE_CHEST_BIG_TOTAL_VALID_COUNT = 3;

    static InGameEventsData& Instance() {
        static InGameEventsData instance;
        return instance;
    }

    // Hidden objects leave the lists that they came from, so no two containers share one.
    void SetDependedObjects(const ObjectList& eventObjects, ObjectList& valids, ObjectList& invalids,
                            ObjectList& boosters);
    void SetDependedObjects(const ObjectList& containers, ObjectList& valids, ObjectList& invalids,
                            ObjectList& boosters, int eachCount, int totalValidCount);

    // A random cyclic rearrangement: no member stays where it was.
    static ObjectList Shuffle(const ObjectList& list);
};

}  // namespace Systems
