// The start of a level: the heap is built between two platforms, let fall, and joined by the late objects.
#include "boosters/events/in_game_events_data.h"
#include "boosters/in_game/booster_initer.h"
#include "boosters/in_game/in_game_booster_manager.h"
#include "boosters/tutorials/boosters/booster_tutorial_manager.h"
#include "core/record/save_manager.h"
#include "core/scenes/scene_ids.h"
#include "engine/base/enum_names.h"
#include "events/streak/streak_feature_manager.h"
#include "level/arena/bound_manager.h"
#include "level/cards/level_goal_card_organizer.h"
#include "level/cards/level_goal_cards_data_manager.h"
#include "level/hole/hexagon_manager.h"
#include "level/objects/collectable_object_bank.h"
#include "level/records/level_data.h"
#include "level/spawner/level_manager.h"
#include "level/state/game_manager.h"
#include "meta/prize_bar/prize_bar.h"
#include "meta/prize_bar/seasonal_object_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

constexpr int kLateSpawnDelayMs = 1000;

// An event object, and the flag that is set until its tutorial has been shown.
constexpr std::pair<std::string_view, bool PlayerDataState::*> kEventTutorials[] = {
    {"canonbig", &PlayerDataState::showCannonTutorial},
    {"treasurechestbig", &PlayerDataState::showTreasureChestTutorial},
    {"luckybox", &PlayerDataState::showLuckyBoxTutorial},
    {"trashcan", &PlayerDataState::showTrashcanTutorial},
    {"cratebox", &PlayerDataState::showCrateBoxTutorial},
    {"toymice", &PlayerDataState::showToyMiceTutorial},
    {"popcornbox", &PlayerDataState::showPopcornTutorial},
    {"virus", &PlayerDataState::showVirusTutorial},
    {"colorbombgreen", &PlayerDataState::showColorBombTutorial},
    {"colorbombyellow", &PlayerDataState::showColorBombTutorial},
    {"colorbombpink", &PlayerDataState::showColorBombTutorial},
    {"colorbombblue", &PlayerDataState::showColorBombTutorial},
    {"colorbombrainbow", &PlayerDataState::showColorBombTutorial},
};

// A season whose prop this version of the game lacks must not cost the player the level.
bool IsSeasonRunning() {
    return PrizeBar::AcceptsObjects() &&
           CollectableObjectBank::Instance()->GetCollectableObjectDict().contains(
               PrizeBar::GetCurrentPrizeBarInfo().seasonalObjectData.prop);
}

// A seasonal entry carries the role as its name, and the current season decides the template.
// GenerateEntry calls this once per unit, so Register runs for each seasonal object.
std::string RegisterTemplateName(const ObjectInfo& entry) {
    if (entry.name != Role::kSeasonalObject) return entry.name;
    SeasonalObjectManager::Instance()->Register();
    return PrizeBar::GetCurrentPrizeBarInfo().seasonalObjectData.prop;
}

bool IsSpawnedAtOnce(std::string_view type) {
    return type == Role::kValid || type == Role::kInvalid || type == Role::kSeasonalObject ||
           type == Role::kEventObject;
}

}  // namespace

void LevelManager::Awake() {
    _validObjectIndex = 0;
    OnObjectGeneratedAfterTutorial.Subscribe(*this, &LevelManager::GenerateObjectWithDelay);
    OnObjectGeneratedAfterBooster.Subscribe(*this, &LevelManager::GenerateObjectWithDelay);

    const auto bounds = BoundManager::Instance();
    // Paddings move the limits inwards: with walls at -4 and 4 and paddings of 0.5, x ranges from
    // -3.5 to 3.5.
    limit_left = bounds->GetSpawnPositionLimit(BoundType::Left) + padding_left;
    limit_right = bounds->GetSpawnPositionLimit(BoundType::Right) - padding_right;
    limit_up = bounds->GetSpawnPositionLimit(BoundType::Up) - padding_up;
    limit_down = bounds->GetSpawnPositionLimit(BoundType::Down) + padding_down;
    limit_heightUp = bounds->GetSpawnPositionLimit(BoundType::HeightUp) - padding_heightUp;
    limit_heightDown = bounds->GetSpawnPositionLimit(BoundType::HeightDown) + padding_heightDown;
    // Raised last, so that handlers find the limits set, which the spawn positions are drawn from.
    OnLevelStarted();
}

// These are static and outlive the scene. The index must go back together with the list: 5 new
// goals against an old index of 8 would make GetCardAmount -3, and no batch would be dealt.
void LevelManager::ResetData() {
    validObjectInfoList.clear();
    validActiveObjectInfoList.clear();
    validGameObjectList.clear();
    _validObjectIndex = 0;
}

bool LevelManager::CheckEventObjectUsable(std::string_view eventObject) {
    if (GameManager::GameType == GameType::Default) return true;
    // Outside the default game, an event object stays out while its tutorial is still to be shown.
    // Names that are not in the table pass, and the colour bombs share one flag, so clearing it
    // admits the five of them.
    return std::ranges::none_of(kEventTutorials, [&](const auto& tutorial) {
        return tutorial.first == eventObject && Player().*tutorial.second;
    });
}

void LevelManager::GenerateLevel() {
    try {
        // With no current level, value() throws, and the catch below abandons the level like one
        // that cannot be built.
        const LevelInfo level = LevelData::currentLevelInfo.value();
        myPositions = GenerateRandomPositions();
        size_t nextPosition = 0;
        for (const ObjectInfo& entry : level.objects) GenerateEntry(entry, nextPosition);
        // Has to wait until the entries are spawned, as instances get their final names there, and
        // must be done before OnObjectsGenerated requests the first batch.
        for (Object* goal : validGameObjectList) _validObjectGroupList[goal->name].push_back(goal);
        OnObjectsGenerated();
    } catch (const std::exception& error) {
        AnalyticsManager::LogError(
            fmt::format("There is an error during generating level: {}Stack trace: {}GameMod: {}",
                        Player().level, error.what(), EnumName(GameManager::GameType)));
        AbandonLevel();
    }
}

void LevelManager::GenerateEntry(const ObjectInfo& entry, size_t& nextPosition) {
    if (entry.type == Role::kGem || (entry.type == Role::kSeasonalObject && !IsSeasonRunning()) ||
        (entry.type == Role::kEventObject && !CheckEventObjectUsable(entry.name))) {
        return;
    }
    // A late one is made in a routine, where a missing template could only be a fault.
    if (!IsSpawnedAtOnce(entry.type) &&
        !CollectableObjectBank::Instance()->GetCollectableObjectDict().contains(entry.name)) {
        return AnalyticsManager::LogError(fmt::format("There is no object named '{}'. ", entry.name));
    }
    for (int unit = 0; unit < entry.count; ++unit) {
        if (!IsSpawnedAtOnce(entry.type)) {
            // One copy per unit: an entry with count 3 is queued three times, and
            // GenerateObjectWithDelay makes one object from each.
            _spawnDelayObjects.push_back(entry);
            continue;
        }
        const Vec3 position = myPositions[nextPosition++];
        Object* instance = InstantiateNamed(RegisterTemplateName(entry));
        if (!instance) {
            AnalyticsManager::LogError(
                fmt::format("Instantiated game object is null: {}, {}", entry.name, Player().level));
            continue;
        }
        if (entry.type == Role::kValid) validObjects.push_back(instance);
        if (entry.type == Role::kEventObject) eventObjects.push_back(instance);
        SpawnedObjectValues(*instance, entry, position);
    }
    // One goal per entry, whatever its count, in the order of the level's record;
    // RequestActiveValid deals them in that order.
    if (entry.type == Role::kValid) validObjectInfoList.push_back(entry);
}

// A heap that never opens would leave the player behind the loading screen, a life poorer.
Task<> LevelManager::AbandonLevel() {
    co_await NextFrame();
    // Gives a life back only once GameManager::Awake has noted that one was taken, so it must not
    // run ahead of that.
    GameManager::Instance()->RefundEntry();
    Scenes::Load(kMenuScene.index);
}

Task<> LevelManager::OnObjectsGenerated() {
    co_await Delay(BoundManager::AfterSpawnDelayMS);
    BoundManager::Instance()->DeactivateSpawnPlatforms();
    RequestActiveValid(LevelGoalCardsDataManager::GetCurrentBatch());
    HexagonManager::Instance()->hexagonCollider->isTrigger = true;
    BoosterTutorialManager::Instance()->GetTutorials();
    LevelGoalCardOrganizer::Instance()->DrawCards(0, true);
    // Not awaited: its checks run now, and the late objects follow on their own while this routine
    // carries on.
    GenerateObjectWithDelay();
    OnObjectsGenerateCompleted();
    InGameEventsData::Instance().SetDependedObjects(eventObjects, validObjects, invalidObjects, boosters);

    co_await Delay(BoundManager::AfterSpawnDelayMS);
    BoosterIniter::Instance()->InitPreBoosters();
}

Task<> LevelManager::GenerateObjectWithDelay() {
    // The queue stays as it is, and OnObjectGeneratedAfterTutorial starts this routine again.
    if (BoosterTutorialManager::IsTutorialEnabled) co_return;
    // Holds the queue back for a booster until OnObjectGeneratedAfterBooster calls in again. A
    // selected booster holds it on each call, an infinite one only on the first: the flag is false
    // then and is set here, so the second call passes.
    if (BoosterIniter::IsAnySelected() || (BoosterIniter::IsAnyInfinite() && !_isGeneratedLevel)) {
        _isGeneratedLevel = true;
        co_return;
    }
    co_await Delay(kLateSpawnDelayMs);
    // Takes the queue out and leaves it empty, so a later release finds none of these objects to
    // make again.
    for (const ObjectInfo& entry : std::exchange(_spawnDelayObjects, {})) {
        Object& instance = GenerateUpwardsObject(entry);
        // SpawnedObjectValues lists objects of kBooster; those of kBoosters are added here.
        if (entry.type == Role::kBoosters) boosters.push_back(instance);
    }
    // These come from the streak and not from the level's record, and here an entry stands for as
    // many objects as its count, unlike in the queue above.
    for (const ObjectInfo& entry : StreakFeatureManager::GetStreakObjects()) {
        for (int unit = 0; unit < entry.count; ++unit)
            InGameBoosterManager::Instance()->AddStreakObjectParticle(GenerateUpwardsObject(entry));
    }
}

}  // namespace Systems
