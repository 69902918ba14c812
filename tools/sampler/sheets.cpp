/*
 * Fills an empty root object with one of six sample screens, all from literal text, sizes and icon
 * names. A caller asks Sheets for the list and picks an entry by name; that entry's function then
 * receives the root and adds pieces to it. The builders share no mutable state and don't call one
 * another, so any one can run alone. Within a builder order matters, because later pieces hang on
 * objects returned by earlier calls.
 */
#include "sampler/sheets.h"

#include "kit/kit.h"

namespace Sampler {
namespace {

using namespace Kit;

void Home(Object& root) {
    root.SetPlace(Place::Fill());
    Backdrop(root, kSky);
    Counter(root, Place::Top({-370, -90}, {250, 80}), "icons/heart", "Full");
    PlusButton(Counter(root, Place::Top({-40, -90}, {300, 80}), "icons/coin", "900").object);
    Counter(root, Place::Top({270, -90}, {200, 80}), "icons/star", "3");
    SquareButton(root, Place::TopRight({-84, -92}, {112, 112}), Glyph("gear"));
    // The fill and the caption are passed separately and must agree: 18/30 is 0.6. The key and
    // gift icons are children of the bar, so their places are relative to it and they follow it
    // when it moves.
    Object& bar = ProgressBar(root, Place::Top({0, -240}, {740, 76}), kGold, 0.6f, "18/30").object;
    Icon(bar, Place::Left({0, 0}, {120, 120}), "icons/key");
    Icon(bar, Place::Right({0, 6}, {130, 130}), "icons/gift");
    CornerBadge(
        *FeatureButton(root, Place::TopLeft({110, -440}, {170, 170}), "icons/chest_gold", "7/10").face);
    FeatureButton(root, Place::TopRight({-110, -440}, {170, 170}), "icons/trophy", "2d 14h", kBlue);
    Bubble(root, Place::Centre({0, 230}, {600, 200}), "Spend <sprite=icons/star> to build<br>your island!");
    Bob(Icon(root, Place::Centre({0, -130}, {440, 440}), "icons/nav_home"));
    IconButton(root, Place::Bottom({-260, 330}, {400, 180}), "icons/star", "Tasks", kGold);
    PointingHand(TextButton(root, Place::Bottom({220, 330}, {500, 180}), "Level 24"),
                 Place::Right({-90, -20}, {0, 0}));
}

void Win(Object& root) {
    Backdrop(root, kTwilight);
    const auto popup = Popup(root, {.title = "Well Done!", .closable = false});
    Rays(popup.behind, Place::Top({0, 0}, {1500, 1500}));
    Bob(Icon(popup.behind, Place::Top({0, 230}, {420, 420}), "icons/trophy"));
    popup.Hero("icons/star", 400);
    Image& score = Well(popup.paper, Place::BottomBand(130, 44, 50));
    Body(score, Place::Fill(16), "<sprite=icons/coin> 46      <sprite=icons/clock> 01:12", kHeadingSize);
    popup.MainButton("Continue");
    // The confetti is created after the popup, so it is given the window's sibling index instead
    // of keeping the one it got on creation. The popup must exist first for that index to be read.
    Confetti(root).object.SetSiblingIndex(popup.window.SiblingIndex());
}

void Offer(Object& root) {
    Backdrop(root, kSunset);
    // The footer's 390 has to hold the two buttons below, 340 together at 170 each, plus the gap
    // between them.
    const auto popup =
        Popup(root, {.title = "Out of Time!", .height = 1180, .footer = 390, .palette = kPurple});
    popup.Hero("icons/clock");
    popup.Message("Add <color=#E8343A>60</color> seconds to keep playing!");
    Object& buttons = ColumnOf(popup.footer, Place::Fill(), 8);
    PriceButton(buttons, Place::Sized(640, 170), "Play On", "900");
    AdvertButton(buttons, Place::Sized(640, 170), "Free", kBlue);
}

void Ranks(Object& root) {
    const auto page = Page(root, {.title = "Leaderboard"});
    Tabs(page.content, Place::TopBand(136, 40, 30), {"Weekly", "Players", "Teams"});
    TimerChip(page.content, Place::Top({0, -236}, {280, 66}), "2d 14h");
    // The inset of 290 leaves room for the tabs and the timer chip, which sit on the same content
    // object, so change them together.
    Object& rows = ScrollColumn(page.content, Place::Fill({0, 290, 0, 0})).content;
    const char* names[] = {"Mira", "Şükrü", "Наташа", "さくら", "You", "Maximiliana von Hohenzollern",
                           "Otto", "Ben"};
    // The array's length drives the loop, so a new name needs no other change. The scores would go
    // negative from index 12, where 920 - 924 is -4.
    for (int i = 0; i < std::ssize(names); ++i) {
        // Index 4 is the "You" row, picked out in green by position: reordering the names means
        // changing this number too.
        const auto row = ListRow(rows, Place::Sized(0, 180),
                                 {"icons/trophy", names[i], "Cloud Chasers", 280, i == 4 ? kGreen : kPaper});
        // Odd rows get a button, disabled on row 3, and even rows a score: rows 0, 2, 4 and 6 show
        // 920, 766, 612 and 458.
        if (i % 2) {
            TextButton(row.end, Place::Centre({0, -4}, kSmallButtonSize), "Join").SetInteractable(i != 3);
        } else {
            Counter(row.end, Place::Centre({10, 0}, {220, 72}), "icons/star", std::to_string(920 - 77 * i));
        }
    }
}

void Form(Object& root) {
    Backdrop(root, kSea);
    const auto popup = Popup(root, {.title = "Settings", .height = 1500});
    InfoButton(popup.window);
    Object& column = ColumnOf(popup.paper, Place::Fill(), 26);
    // The one flag picks both the label and the switch's state, so Music shows on and Vibration
    // off.
    for (bool on : {true, false}) {
        Image& row = Well(column, Place::Sized(720, 140));
        Body(row, Place::Fill({36, 0, 280, 0}), on ? "Music" : "Vibration", 54).Align(TextAlign::Left);
        Switch(row, Place::Right({-140, 0}, {230, 100}), on);
    }
    InputBox(column, Place::Sized(720, 110), "Team name...", 20).Focus();
    InputBox(column, Place::Sized(720, 200), "Description", 80)
        .SetText("We play <b>every</b> day and always help with lives!");
    Object& rounds = RowOf(column, Place::Sized(720, 124), 16);
    for (const char* glyph : {"sound", "music", "vibration", "pencil", "search"}) {
        // The child count is read before the new button is made, so with one child added per
        // button the palettes run from 0 to 4. kPalettes needs an entry for each button in the
        // row.
        RoundButton(rounds, Place::Sized(124, 124), Glyph(glyph), kPalettes[rounds.Children().size()]);
    }
    Object& squares = RowOf(column, Place::Sized(720, 124), 16);
    for (const char* glyph : {"pause", "left", "tick", "question", "copy"}) {
        // This row counts its own children, so its palettes start again from the first.
        SquareButton(squares, Place::Sized(124, 124), Glyph(glyph), kPalettes[squares.Children().size()]);
    }
    popup.MainButton("Give Up", kRed);
}

void Prizes(Object& root) {
    Backdrop(root, kFestival);
    const auto overlay = Overlay(root, "Your Rewards");
    Rays(overlay.content, Place::Centre({0, 200}, {1100, 1100}));
    Icon(overlay.content, Place::Centre({0, 200}, {480, 480}), "icons/chest_purple_open");
    Sparkles(overlay.content, Place::Centre({0, 200}, {600, 600}));
    Puff(overlay.content, Place::Centre({-330, -590}, {200, 200}));
    StarBurst(overlay.content, Place::Centre({330, -590}, {200, 200}));
    // The four cells take 830 of the 1000 width, three at 210 and one at 200, which leaves 170 for
    // gaps.
    Object& cells = RowOf(overlay.content, Place::Centre({0, -240}, {1000, 230}));
    RewardCell(cells, Place::Sized(210, 230), "icons/coins_3", "1500");
    // The badge hangs on the cell's own object, not on the row, so it isn't laid out as another
    // cell.
    Badge(RewardCell(cells, Place::Sized(210, 230), "icons/booster_bomb", "x2", kBlue).object,
          Place::Top({0, 0}, {150, 60}), "NEW");
    RewardCell(cells, Place::Sized(210, 230), "icons/heart_unlimited", "30m", kGold);
    Reward(cells, Place::Sized(200, 210), "icons/gem", "x15");
    Label(overlay.content, Place::Centre({0, -450}, {800, 80}), "Golden Name", kHeadingSize, kGolden);
    Spinner(overlay.content, Place::Centre({0, -590}, {120, 120}));
    TapAnywhere(root, "Tap to Claim");
}

}  // namespace

// The builders are local to this source, so a new screen can be reached from outside only once it
// is listed here. Making the list builds no screen.
std::vector<Template> Sheets() {
    return {{"home", Home},   {"win", Win},   {"offer", Offer},
            {"ranks", Ranks}, {"form", Form}, {"prizes", Prizes}};
}

}  // namespace Sampler
