// The row of goal cards: deals a batch into its slots, flips it, and closes the gaps that done cards leave.
#pragma once

#include <map>

#include "core/common/singleton.h"
#include "level/cards/level_goal_card_queue.h"

namespace Systems {

class LevelGoalCardOrganizer : public MonoSingleton<LevelGoalCardOrganizer> {
public:
    static inline Event<> OnCardDrew;

    std::map<std::string, Ref<LevelGoalCard>> ObjCardDict;  // By the name of the goal.
    Ref<LevelGoalCardQueue> levelGoalCardQueue;
    std::vector<Ref<Object>> cardSlots;  // The deck lies on the first.

    // The delays are milliseconds.
    int cardDrawDelay = 0;
    int cardFlipDelay = 0;
    int fillGapDelay = 0;
    float cardMoveDuration = 0.2f;
    AudioClip cardPickClip;
    float cardPickVolume = 1;

    // Deals the next batch, if the card that left slot idx was the last of its own.
    Task<> DrawCards(int idx, bool isLast);
    // One object of that name has been collected.
    void ModifyCards(const std::string& objName);

    // Those on the row, from the lowest slot up.
    const std::vector<Ref<LevelGoalCard>>& Cards() const { return _cards; }

private:
    void Awake() override;

    Task<> FlipCards();
    Task<> FillGaps(int idx, bool isLast);
    void PutInSlot(LevelGoalCard& card, int slot);

    std::vector<Ref<LevelGoalCard>> _cards;
    int _drawCount = 0;  // Cards dealt in this level.
    int _lowestSlot = 0;
};

}  // namespace Systems
