/*
 * Converts between values as clients send them and the form that is stored. ToTree walks down a
 * sent value with its path, because an increment needs the number stored at that very place;
 * WithArrays turns fitting objects back into arrays on the way out.
 */
#include "backend/database/tree.h"

namespace Backend {

namespace {

Value ToNumber(const Value& sent) {
    // From 2^63 on a number becomes a double, so that the int64_t reads in Sum cannot wrap.
    if (sent.is_number_unsigned() && !std::in_range<int64_t>(sent.get<uint64_t>())) return sent.get<double>();
    return sent;
}

// Whole numbers stay whole while their sum fits.
Value Sum(const Value& stored, const Value& step) {
    // Nothing, or something other than a number, counts as 0.
    if (!stored.is_number()) return step;
    if (stored.is_number_integer() && step.is_number_integer()) {
        int64_t sum = 0;
        if (!__builtin_add_overflow(stored.get<int64_t>(), step.get<int64_t>(), &sum)) return sum;
    }
    return stored.get<double>() + step.get<double>();
}

Value ServerValue(const Value& kind, const Path& path, const ServerValues& values) {
    if (kind == "timestamp") return values.now;
    // Anything but an object with `increment` as its sole member leaves the step null, which is
    // refused below.
    const Value step = kind.is_object() && kind.size() == 1 ? ToNumber(Member(kind, "increment")) : Value();
    if (!step.is_number()) throw Refusal(Status::BadRequest, "Invalid server value");
    return Sum(values.stored(path), step);
}

}  // namespace

Value ToTree(const Value& sent, const Path& path, const ServerValues& values) {
    if (sent.is_primitive()) return ToNumber(sent);
    if (sent.size() == 1 && sent.contains(".sv")) return ServerValue(sent[".sv"], path, values);

    // Stays null until a child is kept, so {"a": {"b": null}} vanishes as a whole. The items of an
    // array come with their indexes as keys: [5, null, 7] becomes {"0": 5, "2": 7}.
    Value tree;
    for (const auto& member : sent.items()) {
        Value child = ToTree(member.value(), Child(path, member.key()), values);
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
    // Indexes that no key fills are left as nulls.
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
