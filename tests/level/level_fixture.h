// The real game, put straight into a level of the test's own making.
#pragma once

#include "core/scenes/scene_loading_manager.h"
#include "drive/heap_sight.h"
#include "level/records/level_data.h"
#include "level/spawner/level_manager.h"
#include "level/state/game_manager.h"
#include "support/game_test.h"

namespace Systems {

class LevelPlayTest : public GameTest {
protected:
    // The name of one of the toys.
    static std::string Toy(size_t index) { return StandardObjects().list.at(index)->name; }

    // `goals` kinds of toy that cards want and `others` that none does, `each` of every kind.
    static LevelInfo Heap(int goals, int others, int each, std::vector<int> batches = {}) {
        LevelInfo level{.level = 1, .time = 600, .cardBatch = std::move(batches)};
        for (int kind = 0; kind < goals + others; ++kind) {
            level.objects.push_back({Toy(kind), each, kind < goals ? Role::kValid : Role::kInvalid});
        }
        return level;
    }

    void Load(LevelInfo level, Drive::Options options = {}) {
        StartInMenu(options);
        LevelData::currentLevelInfo = std::move(level);
        SceneLoadingManager::Instance()->FadeToLevel(kGameScene.index);
    }

    // Up to where the cards are face up and the heap lies still.
    void Enter(LevelInfo level, Drive::Options options = {}) {
        Load(std::move(level), options);
        UntilScene(kGameScene.name);
        Wait(3);
    }

    // The first one that is not on its way into the hole.
    static Ref<CollectableObject> Item(std::string_view name) {
        for (const auto& item : CollectableObject::CollectableObjects) {
            if (item->object.name == name && !item->isDetected) return item;
        }
        return nullptr;
    }

    static Vec2 PixelOf(const Object& object) { return Drive::PixelOf(object.Position()); }
};

}  // namespace Systems
