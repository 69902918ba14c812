// Where the player chooses or types: switches, tabs and input boxes.
#pragma once

#include <vector>

#include "engine/text/input_field.h"
#include "kit/buttons.h"

namespace Kit {

// About 230 by 104.
Toggle& Switch(Parent parent, Place place, bool on = true);

// A row of tabs of which one is lit.
class TabBar final : public Component {
public:
    std::vector<Ref<PushButton>> tabs;
    Event<int> onSelected;  // When the player taps one.

    int Selected() const { return _selected; }
    void Select(int index);  // Only lights it.

private:
    int _selected = 0;
};

// About 130 high.
TabBar& Tabs(Parent parent, Place place, const std::vector<std::string>& captions);

// About 110 high for a line. A taller box starts at its top and wraps.
InputField& InputBox(Parent parent, Place place, std::string placeholder, size_t characterLimit);

}  // namespace Kit
