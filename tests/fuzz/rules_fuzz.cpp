// Access rules as an operator might write them, over data as any player might send it. A text is either
// parsed or refused with its reason, and a rule that parses decides every write and read without failing.
// An input is the rule's text, then a zero byte and the JSON that the write would leave below it.
#include <string_view>

#include "backend/database/rules_language.h"

namespace {

using Backend::Path;
using Backend::Value;

// A tree held in memory, read as the store reads its own.
class TreeInMemory : public Backend::TreeView {
public:
    explicit TreeInMemory(Value tree) : _tree(std::move(tree)) {}

    Value Read(const Path& path) const override {
        const Value* node = &_tree;
        for (const std::string& key : path) {
            if (!node->is_object() || !node->contains(key)) return nullptr;
            node = &(*node)[key];
        }
        return *node;
    }
    bool Exists(const Path& path) const override { return !Read(path).is_null(); }

private:
    Value _tree;
};

const Path kWhere = {"default", "teams", "t1", "Users", "me"};

Value Stored() {
    return {{"default",
             {{"teams",
               {{"t1",
                 {{"Team_Owner", "me"},
                  {"Team_Members", 2},
                  {"Users", {{"me", {{"User_ID", "me"}, {"Level", 7}}}, {"mate", {{"Level", -3}}}}}}}}}}}};
}

Value Auth() {
    return {{"uid", "me"},
            {"token", {{"exp", 4102444800}, {"firebase", {{"identities", {{"facebook.com", {"ada"}}}}}}}}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = std::min(bytes.find('\0'), bytes.size());
    const std::string text(bytes.substr(0, split));
    std::optional<Backend::RuleExpression> rule;
    try {
        rule = Backend::RuleExpression::Parse(text, {"$team", "$member"}, true);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    Value written = Value::parse(bytes.substr(std::min(split + 1, bytes.size())), nullptr, false);
    if (written.is_discarded()) written = "written";
    Value after = Stored();
    after["default"]["teams"]["t1"]["Users"]["me"] = std::move(written);

    const TreeInMemory before(Stored()), afterWrite(std::move(after));
    Backend::RuleScope scope{.auth = Auth(), .now = 1'700'000'000'000, .path = kWhere, .before = &before};
    scope.variables = {{"$team", "t1"}, {"$member", "me"}};
    (void)rule->Allows(scope);
    scope.after = &afterWrite;
    (void)rule->Allows(scope);
    scope.auth = nullptr;
    (void)rule->Allows(scope);
    return 0;
}
