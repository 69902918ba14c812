/*
 * Checks that each sprite a rig names is the address of a baked picture, and hands the rig's text
 * on unchanged as a Data asset. The list of assets is taken before the first rig is added.
 */
#include "bake/rigs/rigs.h"

#include "engine/animation/rig_data.h"
#include "engine/content/statement.h"

namespace Bake {
namespace {

void Check(const Source& source, const std::vector<Asset>& assets) {
    try {
        for (const std::string& sprite : RigData::Parse(source.text).sprites) {
            const bool exists = std::ranges::any_of(assets, [&](const Asset& asset) {
                return asset.kind == AssetKind::Picture && asset.address == sprite;
            });
            if (!exists)
                source.Fail(source.LineAt(source.text.find(sprite)), "there is no picture '" + sprite + "'");
        }
    } catch (const StatementError& error) {
        // Gives a parse error the same path and line form as a missing picture. The SourceError
        // thrown above is no StatementError and passes by this handler.
        source.Fail(error.line, error.what());
    }
}

}  // namespace

void BakeRigs(Bakery& bakery) {
    const std::vector<Asset>& assets = bakery.Finish();
    for (const Source& source : bakery.Sources("", ".rig")) {
        bakery.Attempt(source.path, [&] { Check(source, assets); });
        // The job holds its own copy of the source, so it does not depend on the loop's list.
        bakery.Add({"rigs", source.path, {source.text}, [source] {
                        return std::vector<Product>{{source.Address(), AssetKind::Data, source.text}};
                    }});
    }
}

}  // namespace Bake
