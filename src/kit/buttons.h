// Everything that is pressed. A button sinks under the finger and turns grey when it is not interactable.
#pragma once

#include "engine/ui/button.h"
#include "kit/basics.h"

namespace Kit {

// Raised by every button, switch and tab of the kit, before its own handlers.
inline Event<> OnAnyClick;

class PushButton final : public Button {
public:
    PushButton();

    Ref<Object> face;  // The child that sinks. Whatever is shown on the button goes on it.
    Ref<Image> frame;  // These three are null on a button that has no such part.
    Ref<Image> icon;
    Ref<Text> label;

    void SetPalette(const Palette& palette);

    void Awake() override;
    void Update() override;
    void OnDisable() override { Sink(0); }
    void Click() override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<PushButton>(*this); }
    void Relink(const CloneMap& map) override;

private:
    void Sink(float depth);

    float _depth = 0;
};

inline constexpr Vec2 kButtonSize{520, 170};
inline constexpr Vec2 kSmallButtonSize{280, 120};
inline constexpr Vec2 kRoundButtonSize{124, 124};

// A button with an empty face, to put any picture or card on.
PushButton& BareButton(Parent parent, Place place, std::string name = "Button");

PushButton& TextButton(Parent parent, Place place, std::string text, const Palette& palette = kGreen);
// An icon to the left of the words.
PushButton& IconButton(Parent parent, Place place, Sprite icon, std::string text,
                       const Palette& palette = kGreen);
// "Play On", a coin and the price. The label is the price; the caption may be "".
PushButton& PriceButton(Parent parent, Place place, std::string caption, std::string price,
                        Sprite currency = "icons/coin", const Palette& palette = kGreen);
PushButton& AdvertButton(Parent parent, Place place, std::string text, const Palette& palette = kPurple);

// These two show a glyph or an icon alone. Their objects are named after it: "close", "gear".
PushButton& RoundButton(Parent parent, Place place, Sprite icon, const Palette& palette = kBlue);
PushButton& SquareButton(Parent parent, Place place, Sprite icon, const Palette& palette = kBlue);

PushButton& CloseButton(Parent parent, Place place = Place::TopRight({-36, -40}, kRoundButtonSize));
PushButton& InfoButton(Parent parent, Place place = Place::TopLeft({36, -40}, kRoundButtonSize));
// The small green plus on the right end of a counter.
PushButton& PlusButton(Parent counter);

// A feature's way in at the side of the home page: its art on a tile, over a caption or a countdown.
// About 170 by 170.
PushButton& FeatureButton(Parent parent, Place place, Sprite art, std::string caption,
                          const Palette& palette = kPurple);

// Covers its parent, with the words pulsing near the bottom. It does not sink.
PushButton& TapAnywhere(Parent parent, std::string text);

}  // namespace Kit
