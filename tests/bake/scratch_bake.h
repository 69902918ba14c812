// A folder of sources to bake in a test.
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/steps.h"
#include "engine/content/formats.h"

namespace Bake {

// Write comes first, then Bake, then the methods that look at results, because _bakery is empty
// until Bake has run.
class ScratchBake : public testing::Test {
protected:
    ~ScratchBake() override { remove_all(_root); }

    void Write(const std::string& path, std::string_view text) {
        create_directories((_root / "content" / path).parent_path());
        WriteFile(_root / "content" / path, text);
    }

    Bakery& Bake() {
        // This destroys the Bakery of the run before, so a test has to copy what it still needs
        // from Baked before it bakes again.
        RunSteps(_bakery.emplace(_root / "content", _root / "cache"));
        return *_bakery;
    }

    const Asset& Baked(std::string_view address, AssetKind kind) {
        for (const Asset& asset : _bakery->Finish()) {
            if (asset.address == address && asset.kind == kind) return asset;
        }
        throw std::runtime_error(
            fmt::format("{} was not baked: {}", address, fmt::join(_bakery->Errors(), "\n")));
    }

    Mesh BakedMesh(std::string_view address) {
        return DecodeMesh(_bakery->Read(Baked(address, AssetKind::Mesh)));
    }

    // As 0xRRGGBBAA, counting from the picture's top left corner.
    uint32_t Pixel(std::string_view address, int x, int y) {
        const Asset& asset = Baked(address, AssetKind::Picture);
        const Texture page = DecodeTexture(_bakery->Read(asset));
        // The place is the picture's top left corner on its page, and a pixel has four bytes. An x
        // or y of -1 reaches the gutter around the picture.
        const uint8_t* at =
            &page.pixels.at(((asset.picture->place[1] + y) * page.width + asset.picture->place[0] + x) * 4);
        return uint32_t{at[0]} << 24 | at[1] << 16 | at[2] << 8 | at[3];
    }

    // The process id keeps test programs that run at the same time out of each other's folder.
    const std::filesystem::path _root = testing::TempDir() + fmt::format("stackmoor-bake-{}", getpid());
    std::optional<Bakery> _bakery;
};

}  // namespace Bake
