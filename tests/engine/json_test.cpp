/*
 * Converts a record to JSON text and back through the fields named in JSON_FIELDS, then checks
 * which departures from that form are accepted. The remaining tests cover nesting depth and the
 * handling of UTF-8 text.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/base/json_fields.h"

namespace Engine {
namespace {

enum class Flavour { Sweet, Sour = 5 };

struct Snack {
    std::string name = "plain";
    int64_t ticks = 0;
    Flavour flavour = Flavour::Sweet;
    std::optional<int> price;
    std::map<Flavour, std::vector<int>> stock;
    JSON_FIELDS(name, ticks, flavour, price, stock)
};

TEST(Json, RecordsKeepFieldOrderAndExactIntegers) {
    // Near this number doubles lie 128 apart, so a trip through one would lose the final 1.
    const Snack snack{"é\"", 640000000000000001, Flavour::Sour, {}, {{Flavour::Sour, {1, 2}}}};
    const std::string text = ToJson(snack).Dump();
    // An enum is written as its number when it is a value but by its name when it is a map key.
    EXPECT_EQ(text,
              R"({"name":"é\"","ticks":640000000000000001,"flavour":5,"price":null,"stock":{"Sour":[1,2]}})");
    EXPECT_EQ(ToJson(FromJson<Snack>(Json::Parse(text))).Dump(), text);
}

TEST(Json, ReadingIsLenientAboutFormButNotAboutType) {
    const auto snack =
        FromJson<Snack>(Json::Parse(R"({"TICKS":"12","flavour":"sour","name":null,"extra":1})"));
    // Names match in any case, numbers may come as strings, null keeps the default and unknown
    // fields are skipped.
    EXPECT_EQ(snack.ticks, 12);
    EXPECT_EQ(snack.flavour, Flavour::Sour);
    EXPECT_EQ(snack.name, "plain");

    // 3000000000 is a whole number but exceeds the 2147483647 an int can hold.
    for (const char* text : {R"({"ticks":"many"})", R"({"price":3000000000})", R"({"price":1.5})",
                             R"({"flavour":"salty"})", R"({"stock":7})", "[1]", "{", ""}) {
        EXPECT_THROW(FromJson<Snack>(Json::Parse(text)), JsonError) << text;
    }
}

TEST(Json, EndlessNestingIsRefused) {
    // A parser that recursed this deep could exhaust the stack.
    EXPECT_FALSE(Json::TryParse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Strings, NamesAreCutByCharactersAndBadBytesAreReplaced) {
    EXPECT_EQ(FirstCharacters("añ😀b", 3), "añ😀");
    // The lone C3 gives one replacement and keeps the bracket; the encoded surrogate ED A0 80 and
    // the cut-off F0 9F give one each.
    EXPECT_EQ(DecodeUtf8("a\xC3(\xED\xA0\x80\xF0\x9F"), U"a\uFFFD(\uFFFD\uFFFD");
}

}  // namespace
}  // namespace Engine
