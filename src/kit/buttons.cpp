/*
 * Builds the kit's buttons and gives them their common feel: they sink when pressed, rise again
 * when released and turn grey when they can't be used. What moves is a face inside the button,
 * which holds the frame, words and icon, while the button's own object keeps its place and tap
 * area. The public makers differ in skin and content, and all start from BareButton, most through
 * Framed, which adds the frame picture. The button remembers its frame, icon and label, so they
 * can be changed later and followed into a clone.
 */
#include "kit/buttons.h"

#include "engine/object/clone.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_groups.h"
#include "kit/motion.h"

namespace Kit {
namespace {

constexpr float kSmallestTarget = 110;
constexpr float kSunkScale = 0.94f;
constexpr float kSunkDistance = 5;
constexpr float kRiseSeconds = 0.12f;
constexpr float kLetterHeight = 0.44f;  // Of the button's.

PushButton& Framed(Parent parent, Place place, std::string name, Sprite frame) {
    PushButton& button = BareButton(parent, place, std::move(name));
    // The frame goes on the face, not on the button, so that it sinks and greys together with what
    // lies on it.
    button.frame = button.face->Add<Image>(frame);
    return button;
}

// The flat of the button, above its lip.
Object& Flat(PushButton& button) {
    // The side margin follows the height, so a button 120 high keeps 24 free at each end, however
    // wide it is.
    const float margin = HeightOf(button.object, kSmallButtonSize.y) * 0.2f;
    return Group(*button.face, Place::Between({0, 0.24f}, {1, 0.92f}, {margin, 0, margin, 0}), "Flat");
}

Text& Words(PushButton& button, Parent flat, Place place, std::string text, const Palette& palette) {
    // A button 100 high gets words of size 44, and tall buttons stop at the title size.
    const float size = std::min(HeightOf(button.object, kSmallButtonSize.y) * kLetterHeight, kTitleSize);
    return Label(flat, place, std::move(text), size, StyleOn(palette));
}

// A member of a row that is as wide as its words, and gives way when the row is too short.
Text& HuggingWords(PushButton& button, Object& row, std::string text, const Palette& palette) {
    // The width starts at 0, and the fitter widens it to the words.
    Text& words = Words(button, row, Place::Sized(0, row.Size().y), std::move(text), palette).SingleLine();
    words.object.Add<SizeFitter>(SizeFitter::Width);
    // The flexible share lets the words give way, while the icon beside them keeps its size.
    words.object.Add<LayoutElement>(LayoutElement::Options{.flexible = 1});
    return words;
}

PushButton& WithIcon(Parent parent, Place place, std::string before, Sprite icon, std::string after,
                     const Palette& palette) {
    PushButton& button = Framed(parent, place, "Button", Skin("button", palette));
    Object& flat = Flat(button);
    const float height = HeightOf(flat, 80);
    Object& row = Group(flat, Place::Sized(0, height), "Row");
    // The row hugs its contents up to the width of the flat. If that width isn't known yet, there
    // is no limit, since a limit of 0 would squeeze everything away.
    row.Add<SizeFitter>(SizeFitter::Width, flat.Size().x > 0 ? flat.Size().x : INFINITY);
    row.Add<Row>(Line{.spacing = height * 0.12f});
    // Children line up in the order they are added: words, icon, words. An empty first text is
    // left out, or the row would put spacing beside nothing.
    if (!before.empty()) HuggingWords(button, row, std::move(before), palette);
    button.icon = Icon(row, Place::Sized(height * 0.82f, height * 0.82f), icon);
    // The label is the text after the icon, so on a price button it is the price and not the
    // caption.
    button.label = HuggingWords(button, row, std::move(after), palette);
    return button;
}

std::string NameOf(Sprite icon) {
    const std::string_view address = icon ? icon.Address() : "Button";
    // Takes the part after the last slash: "ui/glyphs/close" gives "close". Without a slash, rfind
    // gives npos, which wraps to 0 when 1 is added, so the whole name is kept.
    return std::string(address.substr(address.rfind('/') + 1));
}

PushButton& IconOnly(Parent parent, Place place, Sprite icon, Sprite frame) {
    PushButton& button = Framed(parent, place, NameOf(icon), frame);
    const bool isGlyph = icon && icon.Address().starts_with("ui/glyphs/");
    // Half of the icon's share of the face: glyphs cover 54% of it, other pictures 72%.
    const float half = isGlyph ? 0.27f : 0.36f;
    // Slightly above the true middle, because the lip takes up the bottom of the face.
    constexpr Vec2 kMiddleOfFlat{0.5f, 0.55f};
    button.icon = Icon(*button.face, Place::Between(kMiddleOfFlat - half, kMiddleOfFlat + half), icon);
    return button;
}

}  // namespace

PushButton::PushButton() : face(Group(object, Place::Fill(), "Face")) {
    // The group lets one grey value act on the whole face, whatever is added to it later.
    face->Add<CanvasGroup>();
}

void PushButton::SetPalette(const Palette& palette) {
    // Bare buttons have no frame, and so no palette to change.
    if (!frame) return;
    for (const Palette& worn : kPalettes) {
        // The palette in use isn't stored but read from the end of the frame sprite's name. If no
        // palette matches, the button stays as it is.
        if (frame->sprite.Address().ends_with(worn.name)) return Repaint(*face, worn, palette);
    }
}

void PushButton::Awake() {
    const auto showState = [this] { face->Get<CanvasGroup>()->grey = IsInteractable() ? 0 : 1; };
    // The event reports later changes, so the state at the start has to be shown once by hand.
    showState();
    interactableChanged.Subscribe(*this, showState);
    pressedChanged.Subscribe(*this, [this](bool pressed) {
        // Only the press is handled here, at once; Update sees the release and lets the button
        // rise.
        if (pressed) Sink(1);
    });
}

void PushButton::Update() {
    // Unscaled time lets buttons rise while the game's time is stopped. From full depth, 0.03
    // seconds bring it to 0.75, and 0.12 seconds to rest.
    if (_depth > 0 && !IsPressed()) Sink(std::max(0.0f, _depth - Time::UnscaledDeltaTime() / kRiseSeconds));
}

void PushButton::Sink(float depth) {
    // Stores the new depth and stops if nothing changed, which spares the transform.
    if (std::exchange(_depth, depth) == depth) return;
    // At depth 0.5 the face has scale 0.97 and lies 2.5 lower.
    face->SetLocalScale(Lerp(1.0f, kSunkScale, depth));
    face->SetAnchoredPosition({0, -kSunkDistance * depth});
}

void PushButton::Click() {
    // Runs before the button's own handlers, which may hide or destroy what the button belongs to.
    OnAnyClick();
    Button::Click();
}

void PushButton::Relink(const CloneMap& map) {
    Button::Relink(map);
    // A copied button still refers to the parts of its model, so each reference is moved to the
    // copy's own part. A new reference to a part must be added here too, or pressing the copy
    // would act on the model.
    map.Relink(face, frame, icon, label);
}

PushButton& BareButton(Parent parent, Place place, std::string name) {
    PushButton& button = Group(parent, place, std::move(name)).Add<PushButton>();
    const Vec2 size = button.object.Size();
    // Small buttons get a wider tap area: one of 96 by 96 gains 7 on each side, to reach 110. A
    // side of 0 means that a layout will size the button later, so its margin is left alone.
    if (const float side = std::min(size.x, size.y); side > 0) {
        button.tapMargin = std::max(0.0f, (kSmallestTarget - side) / 2);
    }
    return button;
}

PushButton& TextButton(Parent parent, Place place, std::string text, const Palette& palette) {
    PushButton& button = Framed(parent, place, "Button", Skin("button", palette));
    button.label = Words(button, Flat(button), Place::Fill(), std::move(text), palette);
    return button;
}

PushButton& IconButton(Parent parent, Place place, Sprite icon, std::string text, const Palette& palette) {
    return WithIcon(parent, place, "", icon, std::move(text), palette);
}

PushButton& PriceButton(Parent parent, Place place, std::string caption, std::string price, Sprite currency,
                        const Palette& palette) {
    return WithIcon(parent, place, std::move(caption), currency, std::move(price), palette);
}

PushButton& AdvertButton(Parent parent, Place place, std::string text, const Palette& palette) {
    return IconButton(parent, place, Glyph("advert"), std::move(text), palette);
}

PushButton& RoundButton(Parent parent, Place place, Sprite icon, const Palette& palette) {
    return IconOnly(parent, place, icon, Skin("round", palette));
}

PushButton& SquareButton(Parent parent, Place place, Sprite icon, const Palette& palette) {
    return IconOnly(parent, place, icon, Skin("button", palette));
}

PushButton& CloseButton(Parent parent, Place place) {
    return RoundButton(parent, place, Glyph("close"), kRed);
}

PushButton& InfoButton(Parent parent, Place place) {
    return RoundButton(parent, place, Glyph("info"), kBlue);
}

PushButton& PlusButton(Parent counter) {
    const float height = HeightOf(counter.object, 80);
    // Hidden texts are found too, but the value must already be in the counter when this is
    // called. In a counter 80 high it keeps 72 free at one end and 68 at the other.
    if (Text* value = counter.object.GetInChildren<Text>(Hidden::Include)) {
        value->object.SetPlace(Place::Fill({height * 0.9f, 0, height * 0.85f, 0}));
    }
    // In a counter 80 high the button is 76 wide with its middle 24 from the right end, so it
    // sticks out by 14.
    return SquareButton(counter, Place::Right({-height * 0.3f, 0}, Vec2(height * 0.95f)), Glyph("plus"),
                        kGreen);
}

PushButton& FeatureButton(Parent parent, Place place, Sprite art, std::string caption,
                          const Palette& palette) {
    PushButton& button = Framed(parent, place, NameOf(art), Skin("button", palette));
    // The art rises a little above the face, and the caption below is wider than the face by 6% at
    // each side. The caption is added last, so it lies over the foot of the art.
    button.icon = Icon(*button.face, Place::Between({0.08f, 0.22f}, {0.92f, 1.02f}), art);
    button.label =
        Label(*button.face, Place::Between({-0.06f, 0}, {1.06f, 0.25f}), std::move(caption)).SingleLine();
    return button;
}

PushButton& TapAnywhere(Parent parent, std::string text) {
    PushButton& button = BareButton(parent, Place::Fill(), "TapAnywhere");
    // The words belong to the button itself and not to its face, so a press doesn't make them
    // sink.
    button.label = Label(button, Place::Bottom({0, 190}, {900, 90}), std::move(text), kHeadingSize);
    Breathe(*button.label, 0.04f, 1.4f);
    return button;
}

}  // namespace Kit
