// Who may read and write what: the hosted rules files (`<instance>.rules.json`), evaluated as the hosted
// database does. A read is allowed when a `.read` at or above its node allows it. A write is allowed when a
// `.write` at or above each written node allows it and every `.validate` on the way and below holds for the
// new data. Whatever no rule allows is refused.
#pragma once

#include <filesystem>

#include "backend/database/rules_language.h"

namespace Backend {

class Rules {
public:
    // The JSON text of each instance's rules. Throws std::runtime_error naming the instance and the place
    // when one is missing or holds no valid rules.
    using Texts = std::map<std::string, std::string>;
    explicit Rules(const Texts& texts);

    static Texts Shipped();                                  // Those of hosted/database, built in.
    static Texts Read(const std::filesystem::path& folder);  // Those of a folder with the same files.
    ~Rules();

    bool MayRead(const Value& auth, const Path& path, const TreeView& data, int64_t now) const;

    // `after` holds the whole write, and `written` its nodes: one, or each path of an update.
    bool MayWrite(const Value& auth, const std::vector<Path>& written, const TreeView& before,
                  const TreeView& after, int64_t now) const;

    // What the children of the node may be ordered by in a query: their fields, or ".value".
    std::vector<std::string> IndexesAt(const Path& path) const;

    struct Node;

private:
    const Node* Walk(const Path& path, RuleScope& scope,
                     const std::function<bool(const Node&, const RuleScope&)>& visit) const;
    bool Validates(const Node& node, RuleScope& scope, const Value& tree) const;

    std::map<std::string, std::unique_ptr<Node>> _instances;
};

}  // namespace Backend
