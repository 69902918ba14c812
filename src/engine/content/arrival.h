// Content files that come after the start. On the desktop every file lies beside the program from the start;
// a page brings each from its server when it is first asked for, and the browser keeps it for the next visit.
// A file arrives between frames, never inside the call that asked for it.
#pragma once

#include "engine/content/catalogue.h"

namespace Engine::Arrival {

// Whether the asset's file can be read now.
bool IsHere(const Asset& asset);

// Starts bringing the asset's file unless it is here or on its way. One that failed to come is tried again
// when asked for after a while.
void Ask(const Asset& asset);

// Asked for and on its way: neither here nor failed.
bool IsAwaited(const Asset& asset);
bool IsAnyAwaited();

// Of the bytes asked for since nothing was awaited, the share that has come: 1 while nothing is awaited.
float ShareArrived();

// A picture that needed a page on its way says so; a window shows such a picture only once all its pages are
// here, and keeps the last one up meanwhile. Answers whether any did since the last call.
void NoteWaited();
bool TakeWaited();

}  // namespace Engine::Arrival
