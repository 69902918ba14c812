// What the game asks of the page's script (src/web/page/stackmoor.js). Strings go as a pointer and a length
// into the module's memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#define STACKMOOR_PAGE(name) __attribute__((import_module("page"), import_name(#name)))

extern "C" {

// The canvas's size in device pixels, and how many of them make one point.
STACKMOOR_PAGE(canvas_width) int page_canvas_width();
STACKMOOR_PAGE(canvas_height) int page_canvas_height();
STACKMOOR_PAGE(pixels_per_point) float page_pixels_per_point();
// The field being typed into, or none: the page keeps a text field of its own in step with it, which brings
// up the on-screen keyboard. The caret is in characters.
STACKMOOR_PAGE(set_typing)
void page_set_typing(bool typing, const char* text, size_t length, size_t caret, bool password);
STACKMOOR_PAGE(open_url) void page_open_url(const char* url, size_t length);
STACKMOOR_PAGE(set_clipboard) void page_set_clipboard(const char* text, size_t length);
STACKMOOR_PAGE(memory_megabytes) int page_memory_megabytes();
// Copies the page's query parameter into the buffer, up to its size; returns its whole length, or -1 if
// absent.
STACKMOOR_PAGE(query) int page_query(const char* name, size_t length, char* buffer, size_t size);

// Sound: each voice has a number of the game's. The page decodes the file itself, once.
STACKMOOR_PAGE(sound_play)
void page_sound_play(uint32_t voice, const char* path, size_t length, float volume, bool loop, double offset);
STACKMOOR_PAGE(sound_volume) void page_sound_volume(uint32_t voice, float volume);
STACKMOOR_PAGE(sound_stop) void page_sound_stop(uint32_t voice);
STACKMOOR_PAGE(sound_pause) void page_sound_pause(bool paused);

// HTTP through fetch. Answers come back through stackmoor_http_* (web/platform/http/fetch_transport.cpp).
// The strings are the method, the address, the body, its content type, the If-Match and Authorization
// headers.
STACKMOOR_PAGE(http_start)
void page_http_start(double id, const char* method, size_t methodLength, const char* url, size_t urlLength,
                     const char* body, size_t bodyLength, const char* type, size_t typeLength,
                     const char* ifMatch, size_t ifMatchLength, const char* authorization,
                     size_t authorizationLength, bool wantsEtag, int timeoutMs, bool isStream);
STACKMOOR_PAGE(http_close) void page_http_close(double id);
// Whether a request is open, and a pause in which the browser may answer it. Only a call that the script
// makes as one that may pause (the test page's driver's) may pause.
STACKMOOR_PAGE(requests_open) bool page_requests_open();
STACKMOOR_PAGE(pause_for_answers) void page_pause_for_answers();

// Fetches a content file, which then arrives through stackmoor_content_arrived
// (web/engine/content/arrival.cpp).
STACKMOOR_PAGE(content_fetch) void page_content_fetch(const char* name, size_t length);
}

namespace Web {

// Whether the player touched, typed or scrolled since the last call.
bool TakeTouched();

// Tells the page what the field being typed into now holds: after the frame's events, so that the page never
// hears of a text older than the edits it has sent.
void FollowTyping();

// The page's query parameter, if it has one.
inline bool Query(std::string_view name, std::string& value) {
    const int length = page_query(name.data(), name.size(), nullptr, 0);
    if (length < 0) return false;
    value.resize(length);
    page_query(name.data(), name.size(), value.data(), value.size());
    return true;
}

}  // namespace Web
