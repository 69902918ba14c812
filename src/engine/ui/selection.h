// The one selected object. It hears the keyboard, and any press that is not on a control which wants the
// selection takes it away, before that press does anything else.
#pragma once

namespace Engine {

class Object;
struct InputEvent;

// For a component that wants to know about its object's selection. A hidden or disabled one hears nothing.
class SelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnKey(const InputEvent& /*keyOrText*/) {}

protected:
    ~SelectionHandler() = default;
};

namespace Selection {

Object* Current();
void Select(Object* object);
inline void Select(Object& object) {
    Select(&object);
}
inline void Clear() {
    Select(nullptr);
}

void SendKey(const InputEvent& keyOrText);

}  // namespace Selection
}  // namespace Engine
