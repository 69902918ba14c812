// The goal cards of the first-play tutorial: all are open from the start, and a done one stays, ticked.
#pragma once

#include <map>

#include "core/common/singleton.h"
#include "level/cards/level_goal_card.h"

namespace Systems {

class NewTutorialGoalCards : public MonoSingleton<NewTutorialGoalCards> {
public:
    static inline Event<> OnCardsGenerated;

    std::vector<Ref<LevelGoalCard>> cards;
    std::vector<std::pair<std::string, Sprite>> spriteDict;  // The goals, in the order of the cards.

    void ModifyCard(const std::string& objName);

private:
    void Start() override { GenerateCards(); }

    Task<> GenerateCards();
    std::map<std::string, int> GetObjectCounts() const;
    static void SetCardCount(LevelGoalCard& card, int count);

    std::map<std::string, Ref<LevelGoalCard>> _cardDict;
};

}  // namespace Systems
