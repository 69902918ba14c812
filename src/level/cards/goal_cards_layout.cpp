/*
 * Builds the goal cards and the row they are dealt into, and sets their timings and sounds.
 * AddGoalCards lays out the slots, puts the deck on the first and connects queue and organizer;
 * the queue later calls BuildGoalCard through its template for each goal. The parts made here are
 * the ones that LevelGoalCard shows, hides and animates.
 */
#include "level/cards/goal_cards_layout.h"

#include "core/sound/sound_components.h"
#include "kit/effects.h"
#include "level/arena/arena_metrics.h"
#include "level/cards/level_goal_card_organizer.h"
#include "level/cards/level_goal_cards_data_manager.h"

namespace Systems {
namespace {

constexpr int kSlotCount = 5;
// Cards are 190 wide, so neighbours are 16 apart and the row is 1030 wide.
constexpr float kSlotPitch = 206;

Object& AddTick(Object& card) {
    Object& tick = Kit::Group(card, Place::Bottom({0, 56}, {96, 96}), "Tick");
    Kit::StarBurst(tick, Place::Centre({0, 50}, {220, 220}));
    Kit::Icon(tick, Place::Fill(), "icons/tick");
    // Sits on the tick itself, which stays inactive until LevelGoalCard::OnCardDone shows it.
    tick.Add<PlaySoundOnEnable>("card_complete", 0.4f);
    return tick;
}

}  // namespace

void BuildGoalCard(Object& object) {
    object.SetSize(kGoalCardSize);
    auto& card = object.Add<LevelGoalCard>();
    Kit::Shape(object, Place::Fill(), "level/card_face");
    card.objectImage = Kit::Icon(object, Place::Top({0, -88}, {160, 160}));
    card.counterText = Kit::Label(object, Place::Bottom({0, 50}, {160, 76}), "", Kit::kHeadingSize);
    card.tick = AddTick(object);
    // Stays active until Flip hides it; LevelGoalCard::IsOpen takes that as the sign that the card
    // is face up.
    card.backwardCard = Kit::Shape(object, Place::Fill(), "level/card_back").object;
    card.spawnParticle = Kit::StarBurst(object).object;
    // Flip brings back the counter and OnCardDone the tick.
    for (Object* hidden : {&card.counterText->object, card.tick.Get(), card.spawnParticle.Get()}) {
        hidden->SetActive(false);
    }

    card.rotateDuration = 0.3f;
    card.moveDuration = 0.22f;
    card.cardShrinkDelay = 300;
    card.cardShrinkDuration = 0.22f;
    card.cardFlipClip = "card_flip";
    card.cardFlipVolume = 0.3f;
}

void AddGoalCards(Object& screen) {
    Object& row =
        Kit::Group(screen, Place::Top({0, -Arena::kCardRowDepth}, {kSlotCount * kSlotPitch, kGoalCardSize.y}),
                   "GoalCards");
    const auto slotPlace = [](int slot) {
        // Centres lie half a pitch in: 103 for slot 0, 927 for slot 4.
        return Place::Left({(slot + 0.5f) * kSlotPitch, 0}, kGoalCardSize);
    };
    for (int slot = 0; slot < kSlotCount; ++slot) Kit::Shape(row, slotPlace(slot), "level/card_slot");

    row.Add<LevelGoalCardsDataManager>();
    auto& queue = Kit::Group(row, slotPlace(0), "Deck").Add<LevelGoalCardQueue>();
    queue.cardTemplate = {"GoalCard", BuildGoalCard};
    queue.cardPool = Kit::Group(queue, Place::Fill(), "CardPool");
    // Negative, so cards further down the deck lie lower.
    queue.cardOffsetY = -1.5f;

    auto& organizer = row.Add<LevelGoalCardOrganizer>();
    organizer.levelGoalCardQueue = queue;
    // Parents for the dealt cards, in the order of their index, since PutInSlot looks them up by
    // number. As long as the deck occupies slot 0, a batch has room for four cards; the last batch
    // has room for five.
    for (int slot = 0; slot < kSlotCount; ++slot)
        organizer.cardSlots.push_back(Kit::Group(row, slotPlace(slot), "Slot"));
    organizer.cardDrawDelay = 70;
    organizer.cardFlipDelay = 50;
    organizer.fillGapDelay = 30;
    organizer.cardMoveDuration = 0.22f;
    organizer.cardPickClip = "card_deal";
    organizer.cardPickVolume = 0.3f;
}

}  // namespace Systems
