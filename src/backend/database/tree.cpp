#include "backend/database/tree.h"

namespace Backend {

Value ToTree(const Value& sent, const Path& path, int64_t now) {
    if (sent.is_number_unsigned() && !std::in_range<int64_t>(sent.get<uint64_t>())) return sent.get<double>();
    if (sent.is_primitive()) return sent;
    if (sent.size() == 1 && TextMember(sent, ".sv") == "timestamp") return now;

    Value tree;
    for (const auto& member : sent.items()) {
        Value child = ToTree(member.value(), Child(path, member.key()), now);
        if (!child.is_null()) tree[member.key()] = std::move(child);
    }
    return tree;
}

Value WithArrays(Value tree) {
    if (!tree.is_object()) return tree;
    bool isArray = true;
    for (auto& member : tree.items()) {
        member.value() = WithArrays(std::move(member.value()));
        isArray = isArray && IsArrayKey(member.key(), tree.size());
    }
    if (!isArray) return tree;
    Value array;
    for (auto& member : tree.items()) array[*KeyNumber(member.key())] = std::move(member.value());
    return array;
}

size_t CountLeaves(const Value& tree) {
    if (!tree.is_object()) return 1;
    size_t count = 0;
    for (const Value& child : tree) count += CountLeaves(child);
    return count;
}

}  // namespace Backend
