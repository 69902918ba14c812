// Points out one control of the menu: it, or a copy of it, is lifted above a dimmer until it is tapped.
#pragma once

#include "core/common/singleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Systems {

class MenuEventItem;
struct MenuUi;

// The dimmer. It holds the item while it is shown.
class MenuTutorialPanel : public Component {
public:
    void Activate(Object& tutorialItem);
    void Deactivate();

private:
    Ref<Object> _tutorialItem;
    Ref<Object> _parent;
};

// The hand. It comes from below, and from the side of the item that faces the middle of the screen.
class MenuTutorialPointer : public Component {
public:
    Ref<Image> image;
    Sprite leftSprite;
    Sprite rightSprite;
    Vec2 offset{0};  // From the item. The signs of these two do not count.
    Vec2 animationPosition{0};
    float animationDuration = 1;

    void Activate(Object& tutorialItem);
    void Deactivate();

private:
    void Animate(Vec2 side);

    Ref<Object> _parent;
    Tween _tween;
};

class MenuTutorial : public MonoSingleton<MenuTutorial> {
public:
    static inline Ref<Object> TutorialItem;

    Ref<MenuTutorialPointer> handObject;
    Ref<MenuTutorialPanel> panelObject;

    // Each takes the place of a highlight that is still on.
    void ActivateClone(const MenuEventItem& item);
    void Activate(const MenuEventItem& item);
    void Activate(Object& tutorialItem, Button& button);

    // The end of a highlight shows the feature's own tutorial, if it has one.
    void Deactivate();

private:
    void Clear();

    Ref<Object> _tutorialObj;
    Ref<Object> _copy;
    Subscription _click;
};

// The highlight, and the tutorials of the pre-level boosters.
void AddMenuTutorials(const MenuUi& menu);

}  // namespace Systems
