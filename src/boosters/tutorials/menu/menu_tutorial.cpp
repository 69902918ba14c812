/*
 * Lifts a menu control, or a copy of it, onto a dimmer and points a hand at it until its button is
 * clicked. Every highlight passes through the Activate that takes a button: it clears the one
 * before, hands the item to the panel and the pointer, and subscribes to the click. The panel
 * remembers the item's old parent and the pointer its own, and both are put back at the end. The
 * pointer rides on the item, so it has to leave before a copy is destroyed.
 */
#include "boosters/tutorials/menu/menu_tutorial.h"

#include "engine/object/clone.h"
#include "engine/tween/tweens.h"
#include "meta/start/menu_starter_tutorials.h"

namespace Systems {

void MenuTutorialPanel::Activate(Object& tutorialItem) {
    _tutorialItem = tutorialItem;
    _parent = tutorialItem.Parent();
    object.SetActive(true);
    tutorialItem.SetParent(object);
}

void MenuTutorialPanel::Deactivate() {
    // Emptying the field makes a repeated call harmless: with no item held, it only hides the
    // panel.
    if (const Ref<Object> item = std::exchange(_tutorialItem, nullptr)) item->SetParent(*_parent);
    object.SetActive(false);
}

void MenuTutorialPointer::Activate(Object& tutorialItem) {
    // MenuTutorial clears the last highlight first, so this reads the hand's home and not an
    // earlier item.
    _parent = object.Parent();
    // An item at x = 3 gets the hand on its left, one at x = -3 on its right.
    const bool isOnItsLeft = tutorialItem.Position().x >= 0;
    image->sprite = isOnItsLeft ? leftSprite : rightSprite;
    object.SetParent(tutorialItem, Keep::LocalPlace);
    object.SetActive(true);
    Animate({isOnItsLeft ? -1 : 1, -1});
}

void MenuTutorialPointer::Animate(Vec2 side) {
    // The side alone decides the signs: an offset of (40, -60) gives (-40, -60) on the left and
    // (40, -60) on the right.
    object.SetAnchoredPosition(glm::abs(offset) * side);
    _tween = Tweens::AnchorMove(object, glm::abs(animationPosition) * side, animationDuration)
                 .Easing(Ease::InOutSine)
                 .Loops(kForever, Loop::Yoyo);
}

void MenuTutorialPointer::Deactivate() {
    _tween.Kill();
    object.SetActive(false);
    // There is no parent yet when Clear runs ahead of the first highlight.
    if (_parent) object.SetParent(*_parent, Keep::LocalPlace);
}

void MenuTutorial::ActivateClone(const MenuEventItem& item) {
    if (!item.object.IsActive()) return;
    Object& copy = Clone(*item.eventObject, *item.eventTransform->Parent());
    copy.SetPosition(item.eventTransform->Position());
    copy.SetLocalScale(item.eventTransform->LocalScale());
    const auto* copiedItem = copy.Get<MenuEventItem>();
    // Without a MenuEventItem the copy offers no button to wait for. It is dropped before Clear
    // has run, so a highlight already on stays.
    if (!copiedItem) return Destroy(copy);

    Activate(copy, *copiedItem->eventButton);
    // These fields are set only after Activate, because its Clear empties them and would destroy
    // the new copy at once.
    _tutorialObj = item.eventTutorial;
    _copy = copy;
}

void MenuTutorial::Activate(const MenuEventItem& item) {
    Activate(*item.eventTransform, *item.eventButton);
    // Set after the call for the same reason as in ActivateClone.
    _tutorialObj = item.eventTutorial;
}

void MenuTutorial::Activate(Object& tutorialItem, Button& button) {
    Clear();
    TutorialItem = tutorialItem;
    panelObject->Activate(tutorialItem);
    handObject->Activate(tutorialItem);
    _click = button.onClick.Subscribe(*this, &MenuTutorial::Deactivate);
}

void MenuTutorial::Deactivate() {
    // Clear forgets the tutorial, so it is kept here to be shown once the dimmer is gone.
    const Ref<Object> tutorial = _tutorialObj;
    Clear();
    if (tutorial) tutorial->SetActive(true);
}

void MenuTutorial::Clear() {
    _click.Cancel();
    handObject->Deactivate();
    panelObject->Deactivate();
    Destroy(std::exchange(_copy, nullptr));
    _tutorialObj = nullptr;
}

}  // namespace Systems
