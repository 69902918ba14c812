// The spawner's goal batches, queries and single objects. level_manager_start.cpp has the start of a level.
#include "level/spawner/level_manager.h"

#include "boosters/in_game/in_game_booster_manager.h"
#include "core/common/collections.h"
#include "level/records/level_data.h"

namespace Systems {
namespace {

// Filters a copy of the list, so callers may remove or retag items while they walk the result.
std::vector<Ref<CollectableObject>> ItemsTagged(std::string_view tag) {
    auto items = CollectableObject::CollectableObjects;
    std::erase_if(items, [&](const auto& item) { return item->object.tag != tag; });
    return items;
}

Object* AnyOf(const std::vector<Ref<CollectableObject>>& items) {
    return items.empty() ? nullptr : &Random.Pick(items)->object;
}

std::optional<ObjectInfo> RandomInvalidEntry() {
    if (!LevelData::currentLevelInfo) return {};
    // A copy, so that the erasing below leaves the level's record intact. The pick is made between
    // entries and ignores their counts: a distractor with count 30 is as likely as one with count
    // 3.
    auto entries = LevelData::currentLevelInfo->objects;
    std::erase_if(entries, [](const ObjectInfo& entry) { return entry.type != Role::kInvalid; });
    return entries.empty() ? std::optional<ObjectInfo>() : Random.Pick(entries);
}

void AddOnce(ObjectList& list, Object& added) {
    if (!Contains(list, &added)) list.push_back(added);
}

}  // namespace

// Moves the next goals from the level's list into the current batch, with the objects that belong
// to them. The batch is cut short when the goals run out: with 7 goals and batches of 3, the calls
// take 3, 3 and 1, and a further one leaves both lists empty.
void LevelManager::RequestActiveValid(int cardAmount) {
    validActiveObjects.clear();
    validActiveObjectInfoList.clear();
    for (int i = 0; i < cardAmount && !CheckIsValidConsumed(); ++i) {
        const ObjectInfo& goal =
            validActiveObjectInfoList.emplace_back(validObjectInfoList[_validObjectIndex++]);
        // Groups are keyed by object name, so the lookup relies on SpawnedObjectValues having
        // trimmed the instance names. The reference is used before the next emplace_back, which
        // may move the elements.
        const ObjectList& group = _validObjectGroupList[goal.name];
        validActiveObjects.insert(validActiveObjects.end(), group.begin(), group.end());
    }
    OnActiveValidsRequested();
}

void LevelManager::EnableActiveValid(std::string_view objName) {
    for (Object* goal : validActiveObjects) {
        // Retagging is enough: the object leaves GetValidObjects and enters GetValidActiveObjects,
        // as both filter by tag.
        if (goal && goal->name == objName) goal->tag = Role::kValidActive;
    }
}

std::vector<Ref<CollectableObject>> LevelManager::GetValidObjects() {
    return ItemsTagged(Role::kValid);
}

ObjectList LevelManager::GetValidActiveObjects() {
    ObjectList wanted;
    for (const auto& item : ItemsTagged(Role::kValidActive)) wanted.push_back(item->object);
    return wanted;
}

Object* LevelManager::GetRandomValidObject() {
    return AnyOf(GetValidObjects());
}

Object* LevelManager::GetRandomValidActiveObject() {
    auto wanted = ItemsTagged(Role::kValidActive);
    std::erase_if(wanted, [](const auto& item) { return item->isDetected; });
    return AnyOf(wanted);
}

Object* LevelManager::GetRandomInValidObject() {
    return AnyOf(ItemsTagged(Role::kInvalid));
}

void LevelManager::RemoveInValidObject(Object& removed) {
    std::erase(invalidObjects, &removed);
}

Object* LevelManager::InstantiateNamed(std::string_view name) {
    const auto& templates = CollectableObjectBank::Instance()->GetCollectableObjectDict();
    const auto found = templates.find(name);
    if (found == templates.end())
        throw std::out_of_range(fmt::format("There is no object named '{}'. ", name));
    return *found->second ? &Instantiate(*found->second, *objects) : nullptr;
}

Object& LevelManager::GenerateObject(const ObjectInfo& info) {
    return GenerateObject(info, GetRandomSpawnPosition());
}

Object& LevelManager::GenerateObject(const ObjectInfo& info, Vec3 position) {
    const Ref<Object> instance = InstantiateNamed(info.name);
    SpawnedObjectValues(*instance, info, position);
    return *instance;
}

Object& LevelManager::GenerateUpwardsObject(const ObjectInfo& info) {
    Object& instance = GenerateObject(info, LateSpawnPoint());
    InGameBoosterManager::Instance()->DelayedObjectParticle(instance);
    return instance;
}

Object& LevelManager::GenerateUpwardsObject(Object& existing) {
    // Only moved: going through SpawnedObjectValues again would multiply its scale by the
    // coefficient a second time.
    existing.SetPosition(LateSpawnPoint());
    InGameBoosterManager::Instance()->DelayedObjectParticle(existing);
    return existing;
}

Object* LevelManager::GenerateRandomInvalidObjectInScene(bool isGenerateUpwards) {
    const auto entry = RandomInvalidEntry();
    if (!entry) return nullptr;
    return isGenerateUpwards ? &GenerateUpwardsObject(*entry) : &GenerateObject(*entry);
}

Object* LevelManager::GenerateRandomInvalidObjectInScene(Vec3 position) {
    const auto entry = RandomInvalidEntry();
    return entry ? &GenerateObject(*entry, position) : nullptr;
}

void LevelManager::GenerateRandomInvalidObjectsInScene(int count) {
    for (int i = 0; i < count; ++i) GenerateRandomInvalidObjectInScene(false);
}

void LevelManager::SpawnedObjectValues(Object& instance, const ObjectInfo& objectInfo, Vec3 spawnPosition) {
    instance.SetLocalPosition(spawnPosition);
    instance.SetLocalRotation(Random.Rotation());
    // Relative to the current scale, so this should run once for an instance: at 1.2, a second
    // pass would give 1.44.
    instance.SetLocalScale(instance.LocalScale() * objectSizeCoefficient);
    // Drops a suffix in brackets, so "cup(Clone)" becomes "cup"; a name without one is kept whole,
    // since find then returns npos. Goal groups and EnableActiveValid match on the result.
    instance.name = instance.name.substr(0, instance.name.find('('));
    instance.tag = objectInfo.type;

    if (objectInfo.type == Role::kValid) {
        validGameObjectList.push_back(instance);
        // A goal made during play joins the current batch at once. For those of the heap this is
        // temporary, as the first RequestActiveValid clears the list and refills it by group.
        AddOnce(validActiveObjects, instance);
    } else if (objectInfo.type == Role::kInvalid) {
        AddOnce(invalidObjects, instance);
    } else if (objectInfo.type == Role::kBooster) {
        AddOnce(boosters, instance);
    }
}

Vec3 LevelManager::GetRandomSpawnPosition() const {
    return {Random.Range(limit_left, limit_right), Random.Range(limit_heightDown, limit_heightUp),
            Random.Range(limit_down, limit_up)};
}

std::vector<Vec3> LevelManager::GenerateRandomPositions() const {
    // One position for each object in the level's record, even those that are skipped or spawned
    // late, so the index in GenerateEntry cannot run past the end.
    std::vector<Vec3> positions(GetTotalObjectCount());
    for (Vec3& position : positions) position = GetRandomSpawnPosition();
    return positions;
}

Vec3 LevelManager::LateSpawnPoint() const {
    const Vec3 point = myPositions.empty() ? GetRandomSpawnPosition() : Random.Pick(myPositions);
    return {point.x, delayedObjectYPosition, point.z};
}

int LevelManager::GetTotalObjectCount() {
    if (!LevelData::currentLevelInfo) return 0;
    int total = 0;
    // A negative count adds nothing, matching the loop in GenerateEntry, which makes no object for
    // it: 5, -1 and 3 give 8.
    for (const ObjectInfo& entry : LevelData::currentLevelInfo->objects) total += std::max(entry.count, 0);
    return total;
}

}  // namespace Systems
