/*
 * Lays out the popup, page and overlay screens on a root supplied by the caller. Each function
 * stretches the root, then adds children from back to front, so the order of creation is also the
 * order of drawing. The structs they return hold references to those children, and are valid only
 * as long as the objects live. The popup's helper methods add further pieces to the paper or
 * footer through the same references.
 */
#include "kit/frames.h"

#include "engine/object/screen.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace Kit {
namespace {

constexpr float kFrameSide = 50;
constexpr float kFrameTop = 90;
constexpr float kFrameBottom = 60;
constexpr float kFrameLip = 40;
constexpr float kPaperMargin = 40;
constexpr float kMessageSize = 54;

}  // namespace

PushButton& PopupParts::MainButton(std::string text, const Palette& palette) const {
    return TextButton(footer, Place::Centre({0, 0}, kButtonSize), std::move(text), palette);
}

Image& PopupParts::Hero(Sprite picture, float size) const {
    // The offset is to the picture's centre: at size 360 it lies 220 down, which leaves the
    // paper's margin of 40 above.
    Object& hero = Group(paper, Place::Top({0, -kPaperMargin - size / 2}, Vec2(size)), "Hero");
    // A negative inset reaches outwards, here about 79 beyond each side at size 360. The rays are
    // made before the icon so that they stay behind it.
    Rays(hero, Place::Fill(-size * 0.22f));
    Image& icon = Icon(hero, Place::Fill(size * 0.04f), picture);
    Breathe(icon);
    return icon;
}

Text& PopupParts::Message(std::string text, float height) const {
    return Body(paper, Place::BottomBand(height, kPaperMargin, kPaperMargin), std::move(text), kMessageSize);
}

PopupParts Popup(Object& root, const PopupLook& look) {
    root.SetPlace(Place::Fill());
    Object& dimmer = Dimmer(root).object;
    const Place place = Place::Centre({0, -20}, {look.width, look.height});
    Object& behind = Group(root, place, "Behind");
    Object& window = Panel(root, place, look.palette).object;
    window.name = "Window";
    window.Add<Blocker>();

    // With the usual footer of 210 the paper ends 270 above the window's bottom. The footer band
    // starts 40 up and is 230 high, so it meets the paper exactly.
    const float below = kFrameBottom + look.footer;
    Object& paper =
        Paper(window, Place::Fill({kFrameSide, kFrameTop, kFrameSide, below}), look.palette).object;
    Object& footer = Group(window, Place::BottomBand(below - kFrameLip, kFrameLip, kFrameSide), "Footer");
    Text& title =
        TitlePlate(window, Place::Top({0, -14}, {look.width - 220, 180}), look.title, look.titlePalette);
    PushButton& close = CloseButton(window);
    // The button is made even when it is not wanted, because the returned struct needs a real
    // reference.
    close.object.SetActive(look.closable);
    return {dimmer, behind, window, paper, footer, title, close};
}

PageParts Page(Object& root, const PageLook& look) {
    root.SetPlace(Place::Fill());
    Image& backdrop = Backdrop(root, look.backdrop);
    backdrop.object.Add<Blocker>();
    constexpr float kHeaderShadow = 22;
    // The content begins at 188, which is 22 under the header's lower edge. The header is made
    // afterwards and covers that strip.
    Object& content = Group(root, Place::Fill({0, kHeaderHeight - kHeaderShadow, 0, 0}), "Content");
    Object& header = Group(root, Place::TopBand(kHeaderHeight), "Header");
    header.Add<Image>(Skin("header", look.palette));
    Text& title =
        Label(header, Place::Fill({170, 30, 170, 70}), look.title, kTitleSize, StyleOn(look.palette));
    PushButton& close = CloseButton(header, Place::TopRight({-90, -86}, kRoundButtonSize));
    close.object.SetActive(look.closable);
    return {backdrop, content, header, title.SingleLine(), close};
}

OverlayParts Overlay(Object& root, std::string title, const Palette& palette) {
    root.SetPlace(Place::Fill());
    Object& dimmer = Dimmer(root, kDimmed.WithAlpha(0.9f)).object;
    Object& content = Group(root, Place::Centre({0, 0}, kReferenceCanvas), "Content");
    // The ribbon belongs to the root, not to the content, so clearing or moving the content leaves
    // the title alone.
    return {dimmer, content, Ribbon(root, Place::Centre({0, 660}, {960, 190}), std::move(title), palette)};
}

}  // namespace Kit
