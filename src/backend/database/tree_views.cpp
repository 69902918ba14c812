/*
 * Gives the access rules two states to read. StoredView reads the store and remembers the answers;
 * WrittenView lays pending writes over another view: a write at or above a path decides alone, and
 * writes below it are placed into what the other view holds.
 */
#include "backend/database/tree_views.h"

namespace Backend {
namespace {

bool IsBelow(const Path& path, const Path& node) {
    return path.size() > node.size() && std::equal(node.begin(), node.end(), path.begin());
}

// `from` skips the keys that led to the tree itself, and a null on the way ends the walk.
const Value& Descend(const Value& tree, const Path& path, size_t from) {
    const Value* node = &tree;
    for (size_t i = from; i < path.size() && !node->is_null(); ++i) node = &Member(*node, path[i]);
    return *node;
}

// Sets the value at the keys below the tree's root; a null removes it and what it leaves empty.
void Place(Value& tree, const Path& keys, size_t from, const Value& value) {
    if (from == keys.size()) {
        tree = value;
        return;
    }
    // A leaf that gets a child gives way to an object, but removing something below a leaf changes
    // nothing.
    if (!tree.is_object()) {
        if (value.is_null()) return;
        tree = Value::object();
    }
    Value& child = tree[keys[from]];
    Place(child, keys, from + 1, value);
    // Also clears the null that tree[...] has just made for a missing key. Once the last child is
    // gone the object turns null, and the caller one level up erases it in turn.
    if (child.is_null()) tree.erase(keys[from]);
    if (tree.empty()) tree = nullptr;
}

}  // namespace

Value StoredView::Read(const Path& path) const {
    const auto known = _read.find(path);
    if (known != _read.end()) return known->second;
    // Nulls are remembered too, and entries are not refreshed, so a view must not be used across a
    // write to the store.
    return _read[path] = _store.Read(path);
}

bool StoredView::Exists(const Path& path) const {
    const auto known = _read.find(path);
    return known != _read.end() ? !known->second.is_null() : _store.Exists(path);
}

const std::pair<const Path, Value>* WrittenView::Covering(const Path& path) const {
    for (const auto& write : _writes) {
        if (write.first == path || IsBelow(path, write.first)) return &write;
    }
    return nullptr;
}

Value WrittenView::Read(const Path& path) const {
    if (const auto* write = Covering(path)) return Descend(write->second, path, write->first.size());
    Value tree = _before.Read(path);
    for (const auto& [written, value] : _writes) {
        if (IsBelow(written, path)) Place(tree, written, path.size(), value);
    }
    return tree;
}

bool WrittenView::Exists(const Path& path) const {
    if (const auto* write = Covering(path))
        return !Descend(write->second, path, write->first.size()).is_null();
    bool changesBelow = false;
    for (const auto& [written, value] : _writes) {
        if (!IsBelow(written, path)) continue;
        if (!value.is_null()) return true;
        changesBelow = true;
    }
    // Only removals lie below: they may have taken the last child, which a full read alone can
    // tell.
    return changesBelow ? !Read(path).is_null() : _before.Exists(path);
}

}  // namespace Backend
