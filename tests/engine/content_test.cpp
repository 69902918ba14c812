/*
 * Goes through the whole catalogue and loads each asset in the way its kind asks for, so a new
 * asset is tested without a change here. Toys must also meet limits on size, weight, naming and
 * colour, which the tests read from the decoded meshes. The last test feeds in missing, cut and
 * mismatched data and expects a null, a logged fault or a ContentError.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/content/catalogue.h"
#include "engine/content/formats.h"
#include "engine/content/sprite.h"

namespace Engine {
namespace {

// Uv holds fractions of the page, so a minimum of 0.25 on a page 512 wide starts at pixel 128. The
// last row and column are exclusive. Pixels take four bytes with alpha at offset 3, and the first
// one that is not fully transparent ends the search.
void ExpectSomethingToSee(const Sprite& sprite) {
    const Texture& page = *sprite.Page();
    const std::span<const uint8_t> pixels = PixelsOf(page);
    const Vec2 size(page.width, page.height);
    const glm::ivec2 first = glm::round(sprite.Uv().min * size), last = glm::round(sprite.Uv().max * size);
    ASSERT_TRUE(last.x <= page.width && last.y <= page.height);
    for (int y = first.y; y < last.y; y++) {
        for (int x = first.x; x < last.x; x++) {
            if (pixels[(y * page.width + x) * 4 + 3] > 0) return;
        }
    }
    ADD_FAILURE() << "the picture is blank";
}

void ExpectWellFormed(const Mesh& mesh) {
    // Has to stop the check here, since the maximum of an empty range is undefined.
    ASSERT_FALSE(mesh.indices.empty() || mesh.coarseIndices.empty());
    EXPECT_LT(std::ranges::max(mesh.indices), mesh.vertices.size());
    EXPECT_LT(std::ranges::max(mesh.coarseIndices), mesh.coarsePositions.size());
    // Four points are the fewest that can enclose a volume.
    EXPECT_GE(mesh.hull.size(), 4);
    for (const MeshVertex& vertex : mesh.vertices) {
        ASSERT_NEAR(glm::length(vertex.normal), 1, 0.01);
        ASSERT_LE(glm::length(vertex.position), mesh.radius * 1.001f);
    }
}

TEST(Content, EveryAddressLoads) {
    ASSERT_FALSE(Catalogue::All().empty());
    for (const Asset& asset : Catalogue::All()) {
        SCOPED_TRACE(asset.address);
        // Comparing pointers also catches two assets with the same address and kind, as Find can
        // return just one of them.
        ASSERT_EQ(Catalogue::Find(asset.address, asset.kind), &asset);
        switch (asset.kind) {
            case AssetKind::Picture: ExpectSomethingToSee(asset.address); break;
            case AssetKind::Mesh: ExpectWellFormed(*Mesh::Find(asset.address)); break;
            default: EXPECT_EQ(std::ssize(asset.Read()), asset.size);
        }
    }
}

TEST(Content, ToysAreCentredOfOneSizeAndLightEnoughForAHeap) {
    const auto toys = Catalogue::Addresses("toys", AssetKind::Mesh);
    ASSERT_FALSE(toys.empty());
    size_t triangles = 0;
    for (const std::string& toy : toys) {
        const Mesh& mesh = *Mesh::Find(toy);
        EXPECT_LT(glm::length(mesh.bounds.Centre()), 0.001) << toy;
        EXPECT_NEAR(mesh.radius, 0.65, 0.3) << toy;
        EXPECT_TRUE(Sprite::Exists(toy)) << toy;
        triangles += mesh.indices.size() / 3;
    }
    // The limit is on the average, so a heavy toy is allowed if others are light enough to make up
    // for it.
    EXPECT_LE(triangles / toys.size(), 1200);
}

TEST(Content, ToysHaveNamesOfTheirOwnAndLookAlikesDifferPlainlyInColour) {
    // Averages colour by surface, so that many tiny triangles do not outweigh a few large ones.
    // The first corner's colour stands for its triangle. The cross product's length is twice the
    // area, but the factor cancels in the division.
    const auto meanColor = [](const std::string& toy) {
        const Mesh& mesh = *Mesh::Find(toy);
        Vec3 sum(0);
        float total = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
            const float area = glm::length(
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position));
            sum += Vec3(corner(0).color[0], corner(0).color[1], corner(0).color[2]) * area;
            total += area;
        }
        return sum / total;
    };
    std::set<std::string> names;
    for (const std::string& toy : Catalogue::Addresses("toys", AssetKind::Mesh)) {
        // Compares what follows the last folder: "toys/fruit/apple" gives "/apple", so an apple in
        // a second folder would fail.
        EXPECT_TRUE(names.insert(toy.substr(toy.rfind('/'))).second) << toy;
        for (const std::string& lookAlike : Catalogue::Addresses("like:" + toy, AssetKind::Mesh)) {
            EXPECT_GT(glm::distance(meanColor(toy), meanColor(lookAlike)), 60) << lookAlike;
        }
    }
}

TEST(Content, WhatIsMissingOrDamagedIsReported) {
    // An empty address is a valid way to say "no sprite" and logs no fault, as the list below
    // shows.
    EXPECT_FALSE(Sprite(""));
    EXPECT_FALSE(Sprite("icons/unheard_of"));
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("icons/unheard_of")));
    EXPECT_EQ(Mesh::Find("icons/coin"), nullptr);

    const std::string bytes = Catalogue::Read("toys/fruit/apple", AssetKind::Mesh);
    EXPECT_THROW(DecodeMesh(bytes.substr(0, bytes.size() / 2)), ContentError);
    // Whole mesh data is refused here for being of the wrong kind, not for being cut.
    EXPECT_THROW(DecodeTexture(bytes), ContentError);
}

}  // namespace
}  // namespace Engine
