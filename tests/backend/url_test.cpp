/*
 * Checks how a request target is split into a decoded path and a form, and which fields are
 * refused.
 */
#include "backend/base/url.h"

#include <gmock/gmock.h>

#include "backend/base/message.h"

namespace Backend {
namespace {

TEST(Url, DecodesThePathButNotItsPluses) {
    // A percent sign without two hexadecimal digits stays as it is, and decoded dots don't climb
    // up a folder.
    const struct {
        const char *target, *path;
    } kCases[] = {
        {"/a%20b/c", "/a b/c"}, {"/a+b", "/a+b"}, {"/100%", "/100%"},         {"/%zz%4", "/%zz%4"},
        {"/%41", "/A"},         {"/x?", "/x"},    {"/%2e%2E/key", "/../key"},
    };
    for (const auto& [target, path] : kCases) EXPECT_EQ(ParseUrl(target).path, path) << target;
    EXPECT_EQ(ParseUrl("/a%00b").path, std::string("/a\0b", 4));
}

TEST(Url, ReadsTheQueryAsAForm) {
    // The last of two equal keys wins, and only values are decoded, not keys.
    EXPECT_EQ(ParseUrl("/p?b=x+y%21&a=1&a=2&k%20=v&").query,
              (Form{{"a", "2"}, {"b", "x y!"}, {"k%20", "v"}}));
    // A value ends at a decoded zero byte, while a path keeps it.
    EXPECT_EQ(ParseForm("a=&b=c%00d"), (Form{{"a", ""}, {"b", "c"}}));
    EXPECT_EQ(ParseForm(""), Form());
    // Empty fields are skipped: the JS SDK's credentials begin with "&".
    EXPECT_EQ(ParseForm("&a=1&&b=2"), (Form{{"a", "1"}, {"b", "2"}}));
}

TEST(Url, RefusesAFieldWithoutAKeyOrAValue) {
    for (const char* text : {"a", "=1", "a=1&b", "&=2"}) {
        EXPECT_THROW(ParseForm(text), Refusal) << text;
        EXPECT_THROW(ParseUrl(std::string("/p?") + text), Refusal) << text;
    }
}

}  // namespace
}  // namespace Backend
