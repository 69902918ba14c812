// The toast: the scene's one line for short notices, which pops up, rises and fades.
#pragma once

#include <string>

#include "core/common/singleton.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"

namespace Systems {

namespace WarningTextBank {
inline constexpr char ConnectionWarning[] = "Network connection error";
inline constexpr char PlayConnectionWarning[] = "You need an internet connection to play more {0}!";
}  // namespace WarningTextBank

class GenericFlyingText : public MonoSingleton<GenericFlyingText> {
public:
    static constexpr float kDefaultFontSize = -1;

    Ref<Text> label;
    Ref<Object> plate;  // Behind the words, and fitted to them.
    Ref<CanvasGroup> fade;

    // The usual toast, when the scene has one.
    static void Show(std::string text);
    // Replaces a toast that is showing. A zero position or size means the usual one.
    void Animate(std::string text, Vec3 position = Vec3(0), Vec2 sizeDelta = Vec2(0),
                 float fontSizeMax = kDefaultFontSize);
    void InterruptAnimation();
    bool IsActivate() const { return fade->alpha != 0; }

    void Awake() override;

private:
    void FitPlate();

    Vec2 _defaultPos{0};
    Vec2 _defaultSizeDelta{0};
    float _defaultFontSizeMax = 0;
};

// A toast and an input blocker, for features that have no other reference to them.
class UIToolProvider : public MonoSingleton<UIToolProvider> {
public:
    Ref<GenericFlyingText> FlyingText;
    Ref<Object> interactionBlocker;
};

}  // namespace Systems
