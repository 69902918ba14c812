/*
 * Formats numbers and titles and picks out an object's children, with every result returned as a
 * new value so that the input object or text stays as it was.
 */
#include "core/common/extensions.h"

#include <cctype>

#include "core/common/collections.h"
#include "engine/base/strings.h"

namespace Systems {

std::string IntegerExtensions::ToSeparateDigitString(int value, char sep) {
    return ReplaceAll(fmt::format("{}", fmt::group_digits(std::abs(int64_t{value}))), ",", {&sep, 1})
        .insert(0, value < 0 ? "-" : "");
}

std::string StringExtensions::ToTitle(std::string_view text) {
    std::string title = ToLower(Trim(text));
    for (size_t i = 0; i < title.size(); ++i) {
        // Only a space starts a new word, so " hELLO big-world" becomes "Hello Big-world". The
        // cast is needed because toupper is undefined for negative char values.
        if (i == 0 || title[i - 1] == ' ') title[i] = std::toupper(static_cast<unsigned char>(title[i]));
    }
    return title;
}

std::vector<Object*> TransformExtensions::GetActiveChildren(const Object& parent) {
    std::vector<Object*> children = parent.Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActiveSelf(); });
    return children;
}

int TransformExtensions::GetActiveChildCount(const Object& parent) {
    return std::ranges::count_if(parent.Children(), &Object::IsActiveSelf);
}

std::optional<std::vector<Object*>> TransformExtensions::SubChildren(const Object& parent, int begin,
                                                                     int end) {
    const int count = parent.Children().size();
    if (end == -1) end = count;
    // A begin equal to the count is refused, so a childless parent gives nothing for any range,
    // while begin equal to end gives an empty list. With five children, 1 and -1 become 1 and 5, a
    // length of 4. What passes here can't make GetSubArray throw.
    if (begin < 0 || begin >= count || end < begin || end > count) {
        Log::Error("Child index out range!");
        return std::nullopt;
    }
    return ArrayExtensions::GetSubArray(parent.Children(), begin, end - begin);
}

int TransformExtensions::GetIndex(const Object& child) {
    // An object without a parent has no siblings to be counted among, hence -1.
    return child.Parent() ? child.SiblingIndex() : -1;
}

}  // namespace Systems
