/*
 * Plays a running level by looking at the heap, choosing one gesture and sending it as pointer
 * input while the driver steps the game. PlayLevel is the loop: it first clears away whatever
 * interrupts play, then asks its AutoPlayer for a gesture, then steps on until the next one is
 * due. Nothing about the heap is remembered between gestures; the open cards and the items are
 * read afresh for each. The end of a level is read from GameManager::state, which can change
 * during any step, so it is checked again after each stage that lets time pass.
 */
#include "drive/auto_player.h"

#include <fmt/ranges.h>

#include "boosters/tutorials/first_play/collect_tutorial.h"
#include "boosters/tutorials/first_play/new_tutorial_manager.h"
#include "core/scenes/scene_ids.h"
#include "drive/heap_sight.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/ui/screen_items.h"
#include "level/arena/arena_layout.h"
#include "level/state/game_manager.h"

namespace Drive {
namespace {

constexpr float kSecondsPerGesture = 0.8f;
constexpr float kCarrySeconds = 0.35f;
constexpr float kSteadySeconds = 0.3f;  // Held still before letting go, so that it is no flick.
constexpr float kThrowSeconds = 0.12f;
constexpr float kLookAgainSeconds = 0.1f;
constexpr float kLongestLevel = 1800;
constexpr int kPlacesConsidered = 12;
constexpr std::string_view kWaysBackToPlay[] = {"CloseAdvert", "Resume", "Continue", "TryBooster", "Got it!"};

using Items = std::vector<Ref<CollectableObject>>;

// The heap seen from above: the y of the result is the world's z, as it is for TrayInside and
// PixelOver.
Vec2 Flat(const CollectableObject& item) {
    return {item.object.Position().x, item.object.Position().z};
}

Vec2 PixelOver(Vec2 place) {
    return PixelOf({place.x, 0, place.y});
}

// Works on a copy, so erasing leaves the game's own list whole. Items already detected are
// dropped.
Items ItemsNamed(std::string_view name) {
    Items items = CollectableObject::CollectableObjects;
    std::erase_if(items, [&](const auto& item) { return item->object.name != name || item->isDetected; });
    return items;
}

// Items come in the order of the open cards, and TapAny takes the first that shows, so earlier
// cards are served first.
Items WantedItems() {
    Items wanted;
    for (const auto& card : OpenCards())
        std::ranges::copy(ItemsNamed(card->objectName), std::back_inserter(wanted));
    return wanted;
}

// Whether a card wants more than the heap holds, so that the rest must be inside something.
bool IsAnyShutIn() {
    // A card that wants 3 where the heap lists 2 of that name gives true. Unlike ItemsNamed, this
    // count includes detected items.
    return std::ranges::any_of(OpenCards(), [](const auto& card) {
        return card->objectCount > std::ranges::count(CollectableObject::CollectableObjects, card->objectName,
                                                      [](const auto& item) { return item->object.name; });
    });
}

class AutoPlayer {
public:
    explicit AutoPlayer(Driver& driver) : _driver(driver) {}

    // False when there is nothing to do just now.
    bool MakeGesture() {
        // Each attempt runs only if the one before it did nothing, so a call makes at most one
        // gesture. Digging comes last, as it collects nothing by itself.
        const Items wanted = WantedItems();
        return TapAny(wanted) || (IsAnyShutIn() && OpenContainer()) || Uncover(wanted);
    }

private:
    bool TapAny(const Items& items) {
        for (const auto& item : items) {
            if (const auto pixel = PixelShowing(_driver, *item)) return _driver.Tap(*pixel), true;
        }
        return false;
    }

    // Lucky boxes come first and open with a tap. While there is one, crates and keys are not
    // tried, even if no box can be reached just now. A chest needs a key carried to it.
    bool OpenContainer() {
        const Items boxes = ItemsNamed("luckybox");
        if (!boxes.empty()) return TapAny(boxes) || Uncover(boxes);
        if (const Items crates = ItemsNamed("cratebox"); !crates.empty()) return Smash(*Chance(crates));
        const Items keys = ItemsNamed("treasurechestkey");
        const Items chests = ItemsNamed("treasurechestbig");
        return !keys.empty() && !chests.empty() && Bring(*Chance(keys), Flat(*chests.front()));
    }

    // Let go at speed, towards the farther side wall.
    bool Smash(CollectableObject& crate) {
        const auto pixel = PixelShowing(_driver, crate);
        if (!pixel) return Uncover({crate});
        // A crate at x = 2 is thrown to min.x, one at x = -2 to max.x, which gives the longer way
        // to gather speed.
        const Vec2 wall(Flat(crate).x > 0 ? TrayInside().min.x : TrayInside().max.x, Flat(crate).y);
        Carry(*pixel, PixelOver(wall), kSteadySeconds, kThrowSeconds, 0);
        return true;
    }

    bool Bring(CollectableObject& item, Vec2 place) {
        const auto pixel = PixelShowing(_driver, item);
        if (!pixel) return Uncover({item});
        // The finger moves by the distance between the two places, not to the place itself, so an
        // item held off its centre still ends up there. Held at (210, 390) with its centre at
        // (200, 400) and bound for (300, 500), it is let go at (310, 490).
        Carry(*pixel, *pixel + PixelOver(place) - PixelOver(Flat(item)), 0, kCarrySeconds, kSteadySeconds);
        return true;
    }

    // Carries off whatever lies on top of one of them.
    bool Uncover(const Items& buried) {
        if (buried.empty()) return false;
        const CollectableObject& item = *Chance(buried);
        // A new point near the centre is drawn at each attempt, so a cover missed once may be
        // found by the next.
        const Vec2 pixel = PixelOver(Flat(item) + _random.InsideUnitCircle() * 0.25f);
        const CollectableObject* cover = SeeHeap(_driver).DrawnAt(glm::ivec2(glm::floor(pixel)));
        // What is drawn at the pixel and what a touch there would pick must be the same item, and
        // not the buried one. Otherwise the carry would move something else, or nothing.
        if (!cover || cover == &item || ItemAt(pixel) != cover) return false;
        Carry(pixel, PixelOver(PlaceAwayFrom(buried)), 0, kCarrySeconds, kSteadySeconds);
        return true;
    }

    // Of 12 random places, at least 1 from the tray's edges, keeps the one whose nearest item is
    // farthest away. With gaps of 0.5, 2 and 1.4 the second wins. This keeps the cover from
    // landing on another of the buried items.
    Vec2 PlaceAwayFrom(const Items& items) {
        const Rect tray = TrayInside();
        Vec2 best = tray.Centre();
        float bestGap = 0;
        for (int i = 0; i < kPlacesConsidered; ++i) {
            const Vec2 place{_random.Range(tray.min.x + 1, tray.max.x - 1),
                             _random.Range(tray.min.y + 1, tray.max.y - 1)};
            float gap = glm::length(tray.Size());
            for (const auto& item : items) gap = std::min(gap, glm::distance(place, Flat(*item)));
            if (gap > bestGap) best = place, bestGap = gap;
        }
        return best;
    }

    // The share of the way reaches 1 in the last frame, so the pointer is at its goal before
    // holdAfter begins. The step after the release lets the game act on it before the caller looks
    // again.
    void Carry(Vec2 from, Vec2 to, float holdFirst, float seconds, float holdAfter) {
        Input::PushPointerDown(from, Time::UnscaledNow());
        _driver.Wait(holdFirst);
        const int frames = RoundToInt(seconds * Driver::kFrameRate);
        for (int frame = 1; frame <= frames; ++frame) {
            _driver.Step();
            Input::PushPointerMove(Lerp(from, to, static_cast<float>(frame) / frames), Time::UnscaledNow());
        }
        _driver.Wait(holdAfter);
        Input::PushPointerUp(to, Time::UnscaledNow());
        _driver.Step();
    }

    CollectableObject* Chance(const Items& items) { return _random.Pick(items); }

    Driver& _driver;
    RandomSource _random{1};  // Its own, so that thinking does not change the game.
};

bool IsOver() {
    return GameManager::state == GameState::Win || GameManager::state == GameState::Lose;
}

// An advert, or a panel that has paused the level.
void SitOutInterruptions(Driver& driver) {
    const auto isInterrupted = [] {
        // A finished level does not count as interrupted, or its closing panel would be waited on
        // here until patience ran out.
        return !IsOver() &&
               (GameManager::state == GameState::Pause || ControlAt(PixelOver(TrayInside().Centre())));
    };
    for (float waited = 0; isInterrupted(); waited += kSecondsPerGesture) {
        if (waited > Driver::kPatience) Fail("The level does not go on; it shows {}", driver.Texts());
        driver.Wait(kSecondsPerGesture);
        const auto wayOut = std::ranges::find_if(
            kWaysBackToPlay, [&](auto name) { return driver.FindTappable(name).has_value(); });
        // Asked again because the wait may have ended the interruption, and a tap would then fall
        // into the running level.
        if (isInterrupted() && wayOut != std::end(kWaysBackToPlay)) driver.Tap(*wayOut);
    }
}

// Its toys lie apart, and every lesson is content with a tap.
PlayResult PlayFirstTutorial(Driver& driver) {
    // Patience covers the whole tutorial, not each lesson, since the time waited is never set
    // back.
    int gestures = 0;
    for (float waited = 0; !NewTutorialManager::Instance()->IsCompleted(); waited += kSecondsPerGesture) {
        if (waited > Driver::kPatience) Fail("The tutorial does not go on; it shows {}", driver.Texts());
        if (const Object* toy = CollectTutorial::Instance()->NextTarget()) {
            driver.Tap(PixelOf(toy->Position()));
            ++gestures;
        }
        driver.Wait(kSecondsPerGesture);
    }
    return {GameState::Win, 0, gestures};
}

bool IsInFirstTutorial() {
    return kNewGameTutorialScene.IsCurrent() && !NewTutorialManager::Instance()->IsCompleted();
}

}  // namespace

bool IsLevelInHand() {
    // The first tutorial counts before the heap is looked at, because PlayLevel has a way of its
    // own to play it.
    if (IsInFirstTutorial()) return true;
    return kGameScene.IsCurrent() && GameManager::state == GameState::Run &&
           !ControlAt(PixelOver(TrayInside().Centre()));
}

bool MakeFairGesture(Driver& driver) {
    return AutoPlayer(driver).MakeGesture();
}

PlayResult PlayLevel(Driver& driver) {
    if (IsInFirstTutorial()) return PlayFirstTutorial(driver);
    driver.UntilScene(kGameScene.name);
    const double start = Time::UnscaledNow();
    AutoPlayer player(driver);
    int gestures = 0;
    while (!IsOver()) {
        if (!kGameScene.IsCurrent() || Time::UnscaledNow() - start > kLongestLevel)
            Fail("The level did not end");
        SitOutInterruptions(driver);

        // Taken before the gesture, so the time it takes is part of the pace. A carry of 0.35 s
        // with 0.3 s of holding leaves roughly 0.15 s of the 0.8 to wait.
        const double began = Time::UnscaledNow();
        const bool hasActed = !IsOver() && player.MakeGesture();
        gestures += hasActed;
        const double next = began + (hasActed ? kSecondsPerGesture : kLookAgainSeconds);
        while (Time::UnscaledNow() < next && !IsOver()) driver.Step();
    }
    return {GameManager::state, SecondsLeft(), gestures};
}

}  // namespace Drive
