// Small helpers on numbers, texts and the children of an object.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/systems.h"
#include "engine/object/object.h"

namespace Systems {

namespace IntegerExtensions {
std::string ToSeparateDigitString(int value, char sep = ',');  // 1,234,567
}

namespace StringExtensions {
std::string ToTitle(std::string_view text);
}

namespace TransformExtensions {

// By each child's own switch.
std::vector<Object*> GetActiveChildren(const Object& parent);
int GetActiveChildCount(const Object& parent);
// From begin up to, not including, end (-1: the last one too). Nothing for a range outside the children.
std::optional<std::vector<Object*>> SubChildren(const Object& parent, int begin, int end = -1);
int GetIndex(const Object& child);

}  // namespace TransformExtensions
}  // namespace Systems
