/*
 * Collects input events as they are pushed and releases them to the game a frame at a time. Push
 * only queues, and BeginFrame, run in the frame's input phase, moves the queue into the current
 * list that Events shows. On the way Follow keeps the pointer's state consistent and drops
 * impossible presses and releases, and the UI handler is asked about each event that remains. All
 * of this shares one State, including the text being typed.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/object/frame.h"

namespace Engine::Input {
namespace {

using Type = InputEvent::Type;

struct Pointer {
    Vec2 position{0};
    bool down = false;
    double pressTime = 0;
    double lastTime = 0;
    // Decided by the press and kept until the release, wherever the pointer goes in between.
    bool onUi = false;
};

struct State {
    std::vector<InputEvent> waiting;
    std::vector<InputEvent> current;
    Pointer pointer;
    bool typing = false;
    TypedText typed;
    bool (*uiHandler)(const InputEvent&) = nullptr;
};

State& TheState() {
    static State state;
    return state;
}

bool IsPointerEvent(const InputEvent& event) {
    return event.type == Type::PointerDown || event.type == Type::PointerMove ||
           event.type == Type::PointerUp;
}

// Applies a pointer event. False for a second press or a release of nothing, which the game never sees.
bool Follow(Pointer& pointer, InputEvent& event) {
    if (event.type == Type::PointerDown && pointer.down) return false;
    if (event.type == Type::PointerUp && !pointer.down) return false;

    // CancelPointer knows neither place nor time, so the last known ones stand in. Otherwise the
    // pointer would jump to the corner and the held time would be counted from zero.
    if (event.cancelled) {
        event.position = pointer.position;
        event.time = pointer.lastTime;
    }
    if (event.type == Type::PointerDown) pointer.pressTime = event.time;
    // Must come before the next line clears down on a release. A press at 10.0 and a release at
    // 10.25 give 0.25 seconds; for the press itself down is still false and the time stays 0.
    if (pointer.down) event.heldSeconds = static_cast<float>(event.time - pointer.pressTime);
    // A move leaves down as it is, pressed or not.
    if (event.type != Type::PointerMove) pointer.down = event.type == Type::PointerDown;
    pointer.position = event.position;
    pointer.lastTime = event.time;
    return true;
}

void BeginFrame() {
    State& state = TheState();
    state.current.clear();
    // The queue is emptied before the loop, so an event pushed by the UI handler goes into the new
    // queue and waits for the next frame instead of changing the list being walked.
    for (InputEvent& event : std::exchange(state.waiting, {})) {
        if (IsPointerEvent(event) && !Follow(state.pointer, event)) continue;

        // The handler sees the event after Follow has filled in its held time, but before onUi is
        // set. Without a handler nothing is on the UI.
        const bool onUi = state.uiHandler && state.uiHandler(event);
        if (event.type == Type::PointerDown) state.pointer.onUi = onUi;
        // Moves and releases repeat the answer given for the press: a drag that starts on a button
        // and ends beside it is still the UI's. Wheel, key and text events use their own answer.
        event.onUi = IsPointerEvent(event) ? state.pointer.onUi : onUi;
        // Cleared only after the release has taken its value, so that moves without a press do not
        // count as on the UI.
        if (event.type == Type::PointerUp) state.pointer.onUi = false;
        state.current.push_back(std::move(event));
    }
}

}  // namespace

void Push(InputEvent event) {
    Frame::At(Phase::Input, BeginFrame);
    TheState().waiting.push_back(std::move(event));
}

void PushPointerDown(Vec2 position, double time) {
    Push({.type = Type::PointerDown, .time = time, .position = position});
}

void PushPointerMove(Vec2 position, double time) {
    Push({.type = Type::PointerMove, .time = time, .position = position});
}

void PushPointerUp(Vec2 position, double time) {
    Push({.type = Type::PointerUp, .time = time, .position = position});
}

// Wheel events do not pass through Follow, so neither this position nor the missing time affects
// the pointer.
void PushWheel(Vec2 position, Vec2 notches) {
    Push({.type = Type::Wheel, .position = position, .wheel = notches});
}

void PushKey(Key key, bool control, bool shift) {
    Push({.type = Type::Key, .key = key, .control = control, .shift = shift});
}

void PushText(std::string text) {
    Push({.type = Type::Text, .text = std::move(text)});
}

void PushEdit(std::string text, size_t caret) {
    Push({.type = Type::Text, .text = std::move(text), .replaces = true, .caret = caret});
}

// Queued like any release. If nothing is pressed by then, Follow drops it and the game sees
// nothing.
void CancelPointer() {
    Push({.type = Type::PointerUp, .cancelled = true});
}

// The span holds until the next BeginFrame, which refills the list.
std::span<const InputEvent> Events() {
    return TheState().current;
}

Vec2 PointerPosition() {
    return TheState().pointer.position;
}

// True for repeats of a held key as well, since they arrive as the same event.
bool WasKeyPressed(Key key) {
    return !IsTyping() && std::ranges::any_of(Events(), [key](const InputEvent& event) {
        return event.type == Type::Key && event.key == key;
    });
}

bool IsTyping() {
    return TheState().typing;
}

void SetTyping(bool typing) {
    TheState().typing = typing;
    // The field's text, which may be a password, is not kept once typing ends.
    if (!typing) TheState().typed = {};
}

const TypedText& Typed() {
    return TheState().typed;
}

void SetTyped(TypedText typed) {
    TheState().typed = std::move(typed);
}

void SetUiHandler(bool (*handler)(const InputEvent&)) {
    TheState().uiHandler = handler;
}

}  // namespace Engine::Input
