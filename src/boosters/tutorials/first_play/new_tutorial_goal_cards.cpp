/*
 * Deals one card for each goal at the start and counts it down as toys are accepted. GenerateCards
 * counts the targets by object name, fills the cards in the order of spriteDict and raises
 * OnCardsGenerated once the last has grown in. The hole then reports a toy to ModifyCard by name,
 * so a toy's object name must equal its goal's name.
 */
#include "boosters/tutorials/first_play/new_tutorial_goal_cards.h"

#include "boosters/tutorials/first_play/new_tutorial_picking.h"
#include "engine/tween/tweens.h"

namespace Systems {
namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kFoundPunch = 0.2f;
constexpr float kFoundSeconds = 0.3f;

}  // namespace

std::map<std::string, int> NewTutorialGoalCards::GetObjectCounts() const {
    std::map<std::string, int> counts;
    for (const Object* target : NewTutorialCollectableObject::Targets()) ++counts[target->name];
    return counts;
}

Task<> NewTutorialGoalCards::GenerateCards() {
    auto counts = GetObjectCounts();
    Tween last;
    for (const auto& [name, picture] : spriteDict) {
        // The size of the map is the index of the next free card: with two goals dealt it is 2,
        // the third card. Goal names must therefore be unique, and at() throws if there are more
        // goals than cards.
        const Ref<LevelGoalCard> card = cards.at(_cardDict.size());
        _cardDict[name] = card;
        card->objectName = name;
        card->objectImage->sprite = picture;
        // A goal without a target on show gets 0 from the map, and its card opens already ticked.
        SetCardCount(*card, counts[name]);
        card->object.SetActive(true);
        last = Tweens::Scale(card->object, 0, kAppearSeconds).From().Easing(Ease::OutBack).OnComplete([card] {
            card->spawnParticle->SetActive(true);
        });
    }
    // The cards grow side by side for the same time, so waiting for the last one covers them all.
    co_await last;
    OnCardsGenerated();
}

void NewTutorialGoalCards::SetCardCount(LevelGoalCard& card, int count) {
    card.objectCount = count;
    card.counterText->SetNumber(count);
    card.counterText->object.SetActive(count > 0);
    card.tick->SetActive(count <= 0);
}

void NewTutorialGoalCards::ModifyCard(const std::string& objName) {
    const auto found = _cardDict.find(objName);
    // A name without a card changes nothing.
    if (found == _cardDict.end()) return;
    LevelGoalCard& card = *found->second;
    SetCardCount(card, card.objectCount - 1);
    Tweens::PunchScale(card.object, kFoundPunch, kFoundSeconds);
}

}  // namespace Systems
