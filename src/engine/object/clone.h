// Copies of live objects, as they look right now. Only components that override CloneOnto come along.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/object/component.h"

namespace Engine {

// The copy has the original's local place, and "(Clone)" added to its name.
Object& Clone(const Object& original, Object& parent);

// Knows the copy of each object and component of one Clone.
class CloneMap {
public:
    // Takes Refs and vectors of them. One that points outside the copied tree stays as it is.
    template <class... Fields>
    void Relink(Fields&... fields) const {
        (RelinkField(fields), ...);
    }

private:
    friend Object& Clone(const Object&, Object&);

    template <class T>
    void RelinkField(Ref<T>& field) const {
        if (const auto found = _copies.find(field.Get()); found != _copies.end()) {
            field = dynamic_cast<T*>(found->second);
        }
    }
    template <class T>
    void RelinkField(std::vector<T>& fields) const {
        for (T& field : fields) RelinkField(field);
    }
    void CopyTree(const Object& original, Object& copy, const Object& top);

    std::unordered_map<const Owner*, Owner*> _copies;
};

}  // namespace Engine
