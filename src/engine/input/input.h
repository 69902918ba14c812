// What the player did: a queue of time-stamped events that the window or the driver fills and each frame
// takes. There is one pointer (the left mouse button or the first finger). Positions are pixels from the top
// left of the window.
#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"

namespace Engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End,
};
// clang-format on

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, Key, Text };

    Type type = Type::PointerMove;
    double time = 0;  // Seconds on any steady clock: only differences count.

    Vec2 position{0};  // Pointer and wheel events.
    Vec2 wheel{0};     // Notches; positive y is away from the player.

    Key key = Key::None;  // A key that went down or repeated.
    bool control = false;
    bool shift = false;
    std::string text{};  // Typed characters, in UTF-8.
    // A keyboard that edits its own copy of the field (a phone's, through the page) sends the whole of the
    // new text in place of what the field held, and the caret after that many characters.
    bool replaces = false;
    size_t caret = 0;

    // Filled in on the way to the game:
    float heldSeconds = 0;   // How long the pointer had really been down, however slow the frames were.
    bool cancelled = false;  // The touch was taken away, not lifted: this PointerUp clicks nothing.
    bool onUi = false;       // This touch began on something of the UI that takes taps.
};

namespace Input {

// Feeding. Events wait for the next frame.
void Push(InputEvent event);
void PushPointerDown(Vec2 position, double time);
void PushPointerMove(Vec2 position, double time);
void PushPointerUp(Vec2 position, double time);
void PushWheel(Vec2 position, Vec2 notches);
void PushKey(Key key, bool control = false, bool shift = false);
void PushText(std::string text);
void PushEdit(std::string text, size_t caret);
// Ends the touch in progress, if any, as when the window loses the focus.
void CancelPointer();

// This frame's events, oldest first. Presses and releases alternate, and one frame may hold several.
std::span<const InputEvent> Events();

// The pointer as it is after this frame's events.
Vec2 PointerPosition();

bool WasKeyPressed(Key key);

// Whether the player is typing into something. The window then asks for text, and keys are no shortcuts:
// WasKeyPressed answers false.
bool IsTyping();
void SetTyping(bool typing);

// The field being typed into as it now is, for a keyboard that keeps its own copy in step with it.
struct TypedText {
    std::string text;
    size_t caret = 0;  // In characters.
    bool password = false;

    bool operator==(const TypedText&) const = default;
};
const TypedText& Typed();
void SetTyped(TypedText typed);

// The UI hears each event before the game does, and answers whether it lies on something of its own.
void SetUiHandler(bool (*handler)(const InputEvent&));

}  // namespace Input
}  // namespace Engine
