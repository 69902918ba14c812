// Builds the heap of the current level, opens it, hands its goals to the cards batch by batch, and finds or
// makes objects for the boosters and the event objects.
#pragma once

#include "level/objects/collectable_object.h"
#include "level/objects/collectable_object_bank.h"
#include "level/records/level_info.h"

namespace Systems {

using ObjectList = std::vector<Ref<Object>>;

class LevelManager : public MonoSingleton<LevelManager> {
public:
    static inline Event<> OnLevelStarted;
    static inline Event<> OnObjectsGenerateCompleted;  // The heap has been let fall.
    static inline Event<> OnActiveValidsRequested;
    // Raised by whoever held the late spawns back, to release them.
    static inline Event<> OnObjectGeneratedAfterTutorial;
    static inline Event<> OnObjectGeneratedAfterBooster;

    static inline std::vector<ObjectInfo> validObjectInfoList;        // The goals, in level order.
    static inline std::vector<ObjectInfo> validActiveObjectInfoList;  // Those of the current batch.
    static inline ObjectList validGameObjectList;

    Ref<Object> objects;  // The parent of everything spawned.
    float objectSizeCoefficient = 1;
    float delayedObjectYPosition = 3;
    // Of the spawn box, from the walls and the platforms.
    float padding_up = 0, padding_left = 0, padding_right = 0, padding_down = 0;
    float padding_heightUp = 0, padding_heightDown = 0;
    float limit_up = 0, limit_left = 0, limit_right = 0, limit_down = 0;
    float limit_heightUp = 0, limit_heightDown = 0;

    std::vector<Vec3> myPositions;
    ObjectList validObjects, invalidObjects, boosters, eventObjects;
    ObjectList validActiveObjects;  // Of the current batch, face up or not.

    void GenerateLevel();
    static void ResetData();
    bool WasHeldForBoosters() const { return _isGeneratedLevel; }  // The late spawns.

    void RequestActiveValid(int cardAmount);
    static bool CheckIsValidConsumed() { return GetCardAmount() <= 0; }
    static int GetCardAmount() { return static_cast<int>(validObjectInfoList.size()) - _validObjectIndex; }
    // From now on the hole takes the batch's objects of that name.
    void EnableActiveValid(std::string_view objName);

    // Among the items in play. The random ones are null when there is none.
    static std::vector<Ref<CollectableObject>> GetValidObjects();
    static ObjectList GetValidActiveObjects();
    static Object* GetRandomValidObject();
    static Object* GetRandomValidActiveObject();  // Never one that is already on its way into the hole.
    static Object* GetRandomInValidObject();
    void RemoveInValidObject(Object& removed);

    // These throw for a name that the bank lacks. "Upwards" objects fall into the heap from above.
    Object& GenerateObject(const ObjectInfo& info);
    Object& GenerateObject(const ObjectInfo& info, Vec3 position);
    Object& GenerateUpwardsObject(const ObjectInfo& info);
    Object& GenerateUpwardsObject(Object& existing);
    // Null when the level has no distractors.
    Object* GenerateRandomInvalidObjectInScene(bool isGenerateUpwards);
    Object* GenerateRandomInvalidObjectInScene(Vec3 position);
    void GenerateRandomInvalidObjectsInScene(int count);
    void SpawnedObjectValues(Object& instance, const ObjectInfo& objectInfo, Vec3 spawnPosition);

    Vec3 GetRandomSpawnPosition() const;
    std::vector<Vec3> GenerateRandomPositions() const;
    static int GetTotalObjectCount();
    static bool CheckEventObjectUsable(std::string_view eventObject);

private:
    void Awake() override;

    void GenerateEntry(const ObjectInfo& entry, size_t& nextPosition);
    Object* InstantiateNamed(std::string_view name);
    Vec3 LateSpawnPoint() const;
    Task<> OnObjectsGenerated();
    Task<> GenerateObjectWithDelay();
    Task<> AbandonLevel();

    static inline int _validObjectIndex = 0;
    std::vector<ObjectInfo> _spawnDelayObjects;  // One for each object.
    std::map<std::string, ObjectList> _validObjectGroupList;
    bool _isGeneratedLevel = false;  // The late spawns were held back for a booster.
};

}  // namespace Systems
