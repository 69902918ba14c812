// The expressions of the access rules: `auth != null && newData.child('Owner').val() == auth.uid`. An
// expression is parsed once, when its rules file is loaded, and evaluated for each request.
#pragma once

#include <map>
#include <memory>

#include "backend/base/value.h"
#include "backend/database/path.h"

namespace Backend {

// One state of a database instance that snapshots read: before a write, or as it would be after it.
class TreeView {
public:
    virtual ~TreeView() = default;
    virtual Value Read(const Path& path) const = 0;  // Null where nothing is.
    virtual bool Exists(const Path& path) const = 0;
};

// What an expression sees.
struct RuleScope {
    Value auth;  // Null when the request had no token.
    int64_t now = 0;
    Path path;  // Where the rule stands; `data` and `newData` are there.
    const TreeView* before = nullptr;
    const TreeView* after = nullptr;               // Nothing for a read.
    std::map<std::string, std::string> variables;  // The keys that the $names above stand for.
};

class RuleExpression {
public:
    // Throws std::invalid_argument with the place and the reason, for a text that is no valid rule. `names`
    // are the $variables defined at or above the rule; `newData` is for the rules of writes.
    static RuleExpression Parse(const std::string& text, const std::vector<std::string>& names, bool isWrite);

    RuleExpression();
    ~RuleExpression();
    RuleExpression(RuleExpression&&) noexcept;
    RuleExpression& operator=(RuleExpression&&) noexcept;

    // False as well when the evaluation fails, as when it reads a member of null.
    bool Allows(const RuleScope& scope) const;

    struct Node;

private:
    std::unique_ptr<Node> _root;
};

}  // namespace Backend
