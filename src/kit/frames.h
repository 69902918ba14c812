// The three kinds of screen: a popup, a full page and an overlay. Each stretches the root it is given over
// its parent, keeps taps from what lies behind, and fills it.
#pragma once

#include "kit/backdrops.h"
#include "kit/buttons.h"

namespace Kit {

struct PopupLook {
    std::string title;
    float height = 1000;
    float width = 900;
    float footer = 210;  // The room below the paper: 210 for one row of buttons, 390 for two, 0 for none.
    Palette palette = kBlue;
    Palette titlePalette = kGold;
    bool closable = true;
};

struct PopupParts {
    Object& dimmer;
    Object&
        behind;  // Between the dimmer and the window, with the window's rectangle: rays, a peeping mascot.
    Object& window;
    Object& paper;  // 100 narrower than the window, and 150 + footer less high.
    Object& footer;
    Text& title;
    PushButton& close;  // Hidden unless closable.

    // In the middle of the footer.
    PushButton& MainButton(std::string text, const Palette& palette = kGreen) const;
    // A breathing picture in a glow, at the top of the paper.
    Image& Hero(Sprite picture, float size = 360) const;
    // Words across the bottom of the paper.
    Text& Message(std::string text, float height = 170) const;
};

PopupParts Popup(Object& root, const PopupLook& look);

struct PageLook {
    std::string title;
    Palette palette = kBlue;
    BackdropLook backdrop = kTwilight;
    bool closable = true;
};

inline constexpr float kHeaderHeight = 210;

struct PageParts {
    Image& backdrop;
    Object& content;  // All that lies below the header, which overlaps it a little.
    Object& header;
    Text& title;
    PushButton& close;  // Hidden unless closable.
};

PageParts Page(Object& root, const PageLook& look);

struct OverlayParts {
    Object& dimmer;
    Object& content;  // The reference canvas, 1080 by 1920, in the middle of the screen.
    Text& title;
};

// No frame: a ribbon over a dark screen, for rewards and explanations. Add TapAnywhere or a button.
OverlayParts Overlay(Object& root, std::string title, const Palette& palette = kRed);

}  // namespace Kit
