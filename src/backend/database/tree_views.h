// The states of the stored trees that the access rules read: as they are, and as a write would leave them.
#pragma once

#include "backend/database/rules_language.h"
#include "backend/database/store.h"

namespace Backend {

class StoredView : public TreeView {
public:
    explicit StoredView(Store& store) : _store(store) {}
    Value Read(const Path& path) const override;
    bool Exists(const Path& path) const override;

private:
    Store& _store;
    mutable std::map<Path, Value> _read;  // A rule often reads the same node more than once.
};

// The writes laid over what is stored, which they do not change.
class WrittenView : public TreeView {
public:
    WrittenView(const TreeView& before, const Trees& writes) : _before(before), _writes(writes) {}
    Value Read(const Path& path) const override;
    bool Exists(const Path& path) const override;

private:
    // The write at or above the path, if there is one.
    const std::pair<const Path, Value>* Covering(const Path& path) const;

    const TreeView& _before;
    const Trees& _writes;
};

}  // namespace Backend
