/*
 * Parses each instance's rules JSON into a tree of nodes once, in the constructor, and answers
 * access questions by walking that tree along a path. Walk is the shared descent: it calls a
 * visitor at each node, and the visitor decides whether to go on. The RuleScope passed along
 * carries the path reached so far and the keys that wildcards stood for, which the expressions are
 * evaluated against. MayWrite continues below the written node with Validates, since new data can
 * reach deeper than the path itself.
 */
#include "backend/database/access_rules.h"

#include <fstream>

namespace Backend {

// One place in the rules tree. An absent `read` or `write` grants nothing, while an absent
// `validate` objects to nothing.
struct Rules::Node {
    std::optional<RuleExpression> read, write, validate;
    std::vector<std::string> indexOn;
    std::map<std::string, std::unique_ptr<Node>> children;
    std::string wildcard;  // "$name" when a child stands for any key.
    std::unique_ptr<Node> anyChild;

    // A child named literally wins over the wildcard, and only the wildcard binds a variable in
    // the scope. The result is null when the rules say nothing about the key.
    const Node* Child(const std::string& key, RuleScope& scope) const {
        if (const auto named = children.find(key); named != children.end()) return named->second.get();
        if (anyChild) scope.variables[wildcard] = key;
        return anyChild.get();
    }
};

namespace {

// A boolean is dumped to the text "true" or "false" and parsed like any other expression. Null
// means that the rule is not there, which is not an error. A parse failure is rethrown with the
// place in front, such as "teams.rules.json/a/.read: ...".
std::optional<RuleExpression> ParseRule(const Value& rule, const std::vector<std::string>& names,
                                        const std::string& where, bool isWrite = true) {
    if (rule.is_null()) return std::nullopt;
    if (!rule.is_boolean() && !rule.is_string())
        throw std::runtime_error(where + ": a rule is a text or a boolean");
    try {
        return RuleExpression::Parse(rule.is_boolean() ? rule.dump() : rule.get<std::string>(), names,
                                     isWrite);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
    }
}

// Recurses through the rules object. `names` holds the wildcards bound on the way down, this
// node's own included, so that its expressions may use them.
std::unique_ptr<Rules::Node> ParseNode(const Value& rules, std::vector<std::string> names,
                                       const std::string& where) {
    if (!rules.is_object()) throw std::runtime_error(where + ": rules are an object");
    auto node = std::make_unique<Rules::Node>();
    node->read = ParseRule(Member(rules, ".read"), names, where + "/.read", false);
    node->write = ParseRule(Member(rules, ".write"), names, where + "/.write");
    node->validate = ParseRule(Member(rules, ".validate"), names, where + "/.validate");
    const Value& indexOn = Member(rules, ".indexOn");
    if (indexOn.is_string()) node->indexOn = {indexOn.get<std::string>()};
    if (indexOn.is_array()) node->indexOn = indexOn.get<std::vector<std::string>>();
    for (const auto& [key, child] : rules.items()) {
        // Keys with a leading dot belong to this node and are not children. One that is not read
        // above is passed over without an error.
        if (key.starts_with('.')) continue;
        if (!key.starts_with('$')) {
            node->children[key] = ParseNode(child, names, where + "/" + key);
        } else if (node->anyChild || std::ranges::count(names, key)) {
            // Variables are kept by name, so a second "$id" deeper on the same path would replace
            // the key bound by the first.
            throw std::runtime_error(where + ": one $name at a place, and each name once on a path");
        } else {
            node->wildcard = key;
            // A copy, so that the name is known below this child only and not to its siblings.
            std::vector<std::string> inner = names;
            inner.push_back(key);
            node->anyChild = ParseNode(child, inner, where + "/" + key);
        }
    }
    return node;
}

}  // namespace

Rules::Rules(const Texts& texts) {
    for (const std::string_view instance : kInstances) {
        const std::string where = fmt::format("{}.rules.json", instance);
        const auto text = texts.find(std::string(instance));
        // Parsing without exceptions gives a discarded value for malformed text, which is not an
        // object. Missing and malformed texts therefore end in the same error below.
        const Value rules = text == texts.end() ? Value() : Value::parse(text->second, nullptr, false);
        if (!rules.is_object() || !rules.contains("rules"))
            throw std::runtime_error(where + " holds no rules");
        _instances[std::string(instance)] = ParseNode(rules["rules"], {}, where);
    }
}

Rules::Texts Rules::Shipped() {
    return {
#include "shipped_rules.inc"
    };
}

Rules::Texts Rules::Read(const std::filesystem::path& folder) {
    Texts texts;
    for (const std::string_view instance : kInstances) {
        std::ifstream file(folder / fmt::format("{}.rules.json", instance));
        // A file that cannot be opened is left out here, and the constructor then throws for its
        // instance.
        if (file) texts[std::string(instance)].assign(std::istreambuf_iterator<char>(file), {});
    }
    return texts;
}

// Defined here because destroying the map of unique pointers needs the complete Node, which the
// header only declares.
Rules::~Rules() = default;

// Visits the rules from the instance's down to the path's, while there are any and the visit says go on.
const Rules::Node* Rules::Walk(const Path& path, RuleScope& scope,
                               const std::function<bool(const Node&, const RuleScope&)>& visit) const {
    // The path must not be empty, as its first element names the instance; `at` throws for an
    // unknown one.
    const Node* node = _instances.at(path[0]).get();
    for (size_t depth = 1;; ++depth) {
        // For {"players", "a", "b"} the visits see one, two and then three elements. The scope's
        // path stays as it was at the last visit, which lets callers tell whether the walk reached
        // the end.
        scope.path.assign(path.begin(), path.begin() + depth);
        if (!visit(*node, scope) || depth == path.size()) return node;
        node = node->Child(path[depth], scope);
        if (!node) return nullptr;
    }
}

bool Rules::MayRead(const Value& auth, const Path& path, const TreeView& data, int64_t now) const {
    RuleScope scope{.auth = auth, .now = now, .before = &data};
    bool allowed = false;
    // The walk stops at the first rule that allows, so a deeper rule cannot take back what a
    // higher one granted.
    Walk(path, scope, [&](const Node& node, const RuleScope& at) {
        allowed = node.read && node.read->Allows(at);
        return !allowed;
    });
    return allowed;
}

bool Rules::MayWrite(const Value& auth, const std::vector<Path>& written, const TreeView& before,
                     const TreeView& after, int64_t now) const {
    for (const Path& path : written) {
        // A fresh scope for each path keeps the wildcards bound on one from showing up in the
        // rules of the next.
        RuleScope scope{.auth = auth, .now = now, .before = &before, .after = &after};
        bool permitted = false, valid = true;
        const Node* last = Walk(path, scope, [&](const Node& node, const RuleScope& at) {
            const bool exists = after.Exists(at.path);
            // Once the write is permitted and the node is gone from the new data, nothing below it
            // is left to validate. Without permission the walk goes on, as a deeper `.write` may
            // still grant it.
            if (permitted && !exists) return false;
            if (!permitted && node.write) permitted = node.write->Allows(at);
            if (exists && node.validate) valid = node.validate->Allows(at);
            return valid;
        });
        if (!permitted || !valid) return false;
        // When the rules end above the written node there is nothing more to check. The node's own
        // `.validate` was evaluated during the walk, so Validates starts with its children.
        if (last && scope.path == path && !Validates(*last, scope, after.Read(path))) return false;
    }
    return true;
}

// The `.validate` of every rule below the node, for the new data there.
bool Rules::Validates(const Node& node, RuleScope& scope, const Value& tree) const {
    if (!tree.is_object()) return true;
    for (const auto& [key, child] : tree.items()) {
        // Each child gets its own copy, because Child may bind a wildcard and the path grows by
        // the child's key.
        RuleScope inner = scope;
        const Node* rules = node.Child(key, inner);
        if (!rules) continue;
        inner.path.push_back(key);
        if (rules->validate && !rules->validate->Allows(inner)) return false;
        if (!Validates(*rules, inner, child)) return false;
    }
    return true;
}

std::vector<std::string> Rules::IndexesAt(const Path& path) const {
    RuleScope scope;
    // The visitor never stops the walk, so it ends at the node or where the rules run out; the
    // latter gives an empty list.
    const Node* node = Walk(path, scope, [](const Node&, const RuleScope&) { return true; });
    return node && scope.path == path ? node->indexOn : std::vector<std::string>();
}

}  // namespace Backend
