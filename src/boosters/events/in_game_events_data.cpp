/*
 * Fills crates, lucky boxes and treasure chests with objects taken from the standing heap. One
 * overload sorts the containers by kind and passes them on with that kind's counts; the other
 * draws a pool of goals, boosters and other objects, mixes it and deals it out. The three lists
 * are shared and shrink as objects are hidden, so kinds handled earlier have the larger choice.
 */
#include "boosters/events/in_game_events_data.h"

#include "boosters/events/boxes.h"
#include "boosters/events/treasure_chest.h"
#include "engine/base/random.h"

namespace Systems {
namespace {

template <class Kind>
ObjectList OfKind(const ObjectList& eventObjects) {
    ObjectList kind;
    for (const Ref<Object>& candidate : eventObjects) {
        if (candidate && candidate->Get<Kind>()) kind.push_back(candidate);
    }
    return kind;
}

// Each index takes the place of one drawn below it, so no member stays where it was.
template <class T>
std::vector<T> CyclicShuffle(const std::vector<T>& list) {
    // With a, b, c: index 1 can only draw 0, giving b, a; index 2 drawing 0 then gives c, a, b. A
    // lone member has nowhere to go and stays.
    std::vector<T> shuffled(list.size());
    if (list.empty()) return shuffled;
    shuffled[0] = list[0];
    for (int i = 1; i < std::ssize(list); ++i) {
        const int j = Random.Range(0, i);
        shuffled[i] = shuffled[j];
        shuffled[j] = list[i];
    }
    return shuffled;
}

struct Candidate {
    Ref<Object> object;
    ObjectList* origin;
};

void AddFirst(std::vector<Candidate>& pool, ObjectList& origin, int count) {
    const ObjectList shuffled = CyclicShuffle(origin);
    // A negative count adds nothing, as happens when goals and boosters already overfill the
    // containers.
    for (int i = 0; i < std::min<int>(count, std::ssize(shuffled)); ++i)
        pool.push_back({shuffled[i], &origin});
}

}  // namespace

void InGameEventsData::SetDependedObjects(const ObjectList& eventObjects, ObjectList& valids,
                                          ObjectList& invalids, ObjectList& boosters) {
    SetDependedObjects(OfKind<CrateBox>(eventObjects), valids, invalids, boosters, CRATE_BOX_EACH_COUNT,
                       CRATE_BOX_TOTAL_VALID_COUNT);
    SetDependedObjects(OfKind<LuckyBox>(eventObjects), valids, invalids, boosters, LUCKY_BOX_EACH_COUNT,
                       LUCKY_BOX_TOTAL_VALID_COUNT);
    SetDependedObjects(OfKind<TreasureChest>(eventObjects), valids, invalids, boosters,
                       TREASURE_CHEST_BIG_EACH_COUNT, TREASURE_CHEST_BIG_TOTAL_VALID_COUNT);
}

void InGameEventsData::SetDependedObjects(const ObjectList& containers, ObjectList& valids,
                                          ObjectList& invalids, ObjectList& boosters, int eachCount,
                                          int totalValidCount) {
    const int total = eachCount * static_cast<int>(containers.size());
    if (total == 0) return;

    std::vector<Candidate> pool;
    // Two crates have room for 2 * 2 = 4: up to 2 goals, then the boosters, then others for the
    // rest, which with one booster is 1.
    AddFirst(pool, valids, totalValidCount);
    for (const Ref<Object>& booster : boosters) pool.push_back({booster, &boosters});
    AddFirst(pool, invalids, total - static_cast<int>(pool.size()));
    const std::vector<Candidate> mixed = CyclicShuffle(pool);
    auto next = mixed.begin();
    for (const Ref<Object>& container : containers) {
        auto& hidden = container->Get<BaseInGameEventObject>()->DependedObjects;
        // What is left of too large a pool stays visible and in its list; too small a pool leaves
        // the last containers short.
        for (int i = 0; i < eachCount && next != mixed.end(); ++i, ++next) {
            next->object->SetActive(false);
            std::erase(*next->origin, next->object);
            hidden.push_back(next->object);
        }
    }
}

ObjectList InGameEventsData::Shuffle(const ObjectList& list) {
    return CyclicShuffle(list);
}

}  // namespace Systems
