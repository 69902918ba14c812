/*
 * Decides whether a feature or a page of the menu is open to the player. Both components share one
 * level test: EventUnlocker applies it in Awake to its own object or to the prize bar,
 * PageUnlocker in Start to a pair of pages. AddLockedPage builds that pair and fills the
 * component's references after adding it, so they have to be set before Start runs.
 */
#include "meta/unlock/unlockers.h"

#include "core/common/extensions.h"
#include "core/record/player_data_state.h"
#include "kit/kit.h"
#include "meta/prize_bar/prize_bar.h"

namespace Systems {

// Strictly less: with 5 the gate is still shut at level 5 and opens at level 6.
bool EventUnlocker::CheckLevelProgression(int level) {
    return level < Player().level;
}

void EventUnlocker::Awake() {
    // A collection gate ignores unlockedLevel and goes by what the player owns; the other two
    // kinds go by level.
    isUnlocked = eventType == UnlockedEventType::Collection ? Player().gem >= 1 || Player().collection > 1
                                                            : CheckLevelProgression(unlockedLevel);
    // The prize bar's gate leaves its own object as it is and passes the result on to the bar.
    if (eventType != UnlockedEventType::PrizeBar) return object.SetActive(isUnlocked);
    PrizeBar::Instance()->DoActivate(PrizeBar::CheckActive());
    PrizeBar::Instance()->SetupVisuals(isUnlocked, unlockedLevel);
}

void PageUnlocker::Start() {
    const bool isUnlocked = EventUnlocker::CheckLevelProgression(unlockedLevel);
    lockedPage->SetActive(!isUnlocked);
    unlockedPage->SetActive(isUnlocked);
    lockedText->SetText("Reach level {0} to\nunlock {1}", unlockedLevel, StringExtensions::ToTitle(pageName));
}

Object& AddLockedPage(Object& page, int unlockedLevel, std::string pageName, Sprite hero) {
    auto& unlocker = page.Add<PageUnlocker>();
    unlocker.unlockedLevel = unlockedLevel;
    unlocker.pageName = pageName;
    unlocker.lockedPage = page.AddChild("Locked");
    unlocker.unlockedPage = Kit::Group(page, Place::Fill(), "Unlocked");
    // Hidden until Start has decided, so that content put in here does not show over the locked
    // look.
    unlocker.unlockedPage->SetActive(false);

    const auto parts =
        Kit::Page(*unlocker.lockedPage, {.title = StringExtensions::ToTitle(pageName), .closable = false});
    Object& picture = Kit::Group(parts.content, Place::Centre({0, 300}, {520, 520}), "Hero");
    Kit::Rays(picture, Place::Fill(-200), Kit::kBlue.top);
    Kit::Bob(Kit::Icon(picture, Place::Fill(), hero));
    Kit::Sway(Kit::Icon(picture, Place::BottomRight({-30, 40}, {230, 230}), "icons/lock"), 6);
    Image& card = Kit::Card(parts.content, Place::Centre({0, -220}, {800, 280}));
    unlocker.lockedText = Kit::Body(card, Place::Fill({40, 30, 40, 44}), "", Kit::kHeadingSize);
    return *unlocker.unlockedPage;
}

}  // namespace Systems
