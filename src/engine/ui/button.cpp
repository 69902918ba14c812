/*
 * Runs what a click sets off and keeps the pressed and on states, raising their events only on a
 * change. A toggle flips before the click goes on to the wired actions and onClick, so both see
 * its new state.
 */
#include "engine/ui/button.h"

#include "engine/base/log.h"
#include "engine/object/clone.h"

namespace Engine {

void Button::Click() {
    // Walks a copy, because an action may wire another one and so move the vector's elements.
    for (const Wiring& wire : std::vector(_wires)) {
        if (wire.target) Log::Guarded(object.name, [&] { wire.call(*wire.target); });
    }
    onClick();
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) pressedChanged(pressed);
}

void Button::Relink(const CloneMap& map) {
    // The copy may have been made in the middle of a press whose touch it will never see released.
    _pressed = false;
    for (Wiring& wire : _wires) map.Relink(wire.target);
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    SetOnSilently(on);
    onValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    _on = on;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Toggle::Click() {
    SetOn(!_on);
    Button::Click();
}

void Toggle::Relink(const CloneMap& map) {
    Button::Relink(map);
    map.Relink(onMark, offMark);
}

}  // namespace Engine
