// What the page's script hands both of its modules, the game and the test page's driver, as it happens, and
// what they tell it of the field being typed into.
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/input/input.h"
#include "web/engine/page/page.h"

#define STACKMOOR_EXPORT(name) __attribute__((export_name(#name)))

using namespace Engine;

namespace {

bool touched = false;

}  // namespace

bool Web::TakeTouched() {
    return std::exchange(touched, false);
}

// While the player types the page hears each frame, so that it can undo what the field would not take.
void Web::FollowTyping() {
    static bool wasTyping = false;
    const bool typing = Input::IsTyping();
    if (!typing && !wasTyping) return;
    wasTyping = typing;
    const Input::TypedText& typed = Input::Typed();
    page_set_typing(typing, typed.text.data(), typed.text.size(), typed.caret, typed.password);
}

extern "C" {

// 0 down, 1 move, 2 up, 3 cancel; in device pixels from the canvas's top left, at the page's time in seconds.
STACKMOOR_EXPORT(stackmoor_pointer) void StackmoorPointer(int kind, float x, float y, double time) {
    touched = true;
    switch (kind) {
        case 0: return Input::PushPointerDown({x, y}, time);
        case 1: return Input::PushPointerMove({x, y}, time);
        case 2: return Input::PushPointerUp({x, y}, time);
        default: return Input::CancelPointer();
    }
}

STACKMOOR_EXPORT(stackmoor_wheel) void StackmoorWheel(float x, float y, float across, float up) {
    touched = true;
    Input::PushWheel({x, y}, {across, up});
}

// A key of engine/input/input.h's Key.
STACKMOOR_EXPORT(stackmoor_key) void StackmoorKey(int key, bool control, bool shift) {
    touched = true;
    Input::PushKey(static_cast<Key>(key), control, shift);
}

// The whole text of the page's own field, in place of the game's, and its caret in characters.
STACKMOOR_EXPORT(stackmoor_edit) void StackmoorEdit(const char* text, size_t length, size_t caret) {
    touched = true;
    Input::PushEdit({text, length}, caret);
}

// Room in the module's memory for what the page hands in.
STACKMOOR_EXPORT(stackmoor_alloc) void* StackmoorAlloc(size_t size) {
    return std::malloc(size);
}

STACKMOOR_EXPORT(stackmoor_free) void StackmoorFree(void* memory) {
    std::free(memory);
}
}
