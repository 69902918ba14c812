/*
 * Registers bakery steps that carry texts and fonts into the game unchanged. BakeFiles adds one
 * step for each JSON or text source and one for each font. JSON is parsed on the way only to find
 * mistakes: the parsed value is dropped and the source text becomes the product.
 */
#include "bake/files/files.h"

#include <cstdlib>

namespace Bake {
namespace {

void AddText(Bakery& bakery, const Source& source) {
    bakery.Add({"files", source.path, {source.text}, [source] {
                    if (source.path.ends_with(".json")) ParseJson(source);
                    return std::vector<Product>{{source.Address(), AssetKind::Text, source.text}};
                }});
}

void AddFont(Bakery& bakery, const std::string& address, const std::string& path) {
    bakery.Add({"files", address, {path}, [=] {
                    return std::vector<Product>{{address, AssetKind::Font, ReadFile(path)}};
                }});
}

}  // namespace

Json ParseJson(const Source& source) {
    try {
        return Json::Parse(source.text);
    } catch (const JsonError& error) {
        constexpr std::string_view kLine = "at line ";
        const std::string what = error.what();
        const size_t at = what.find(kLine);
        source.Fail(at == what.npos ? 1 : std::atoi(&what[at + kLine.size()]), what);
    }
}

void BakeFiles(Bakery& bakery) {
    for (const char* extension : {".json", ".txt"}) {
        for (const Source& source : bakery.Sources("", extension)) AddText(bakery, source);
    }
    AddFont(bakery, "fonts/main", kMainFont);
    AddFont(bakery, "fonts/fallback", kFallbackFont);
    AddFont(bakery, "fonts/symbols", kSymbolFont);
}

}  // namespace Bake
