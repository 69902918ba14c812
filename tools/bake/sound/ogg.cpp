/*
 * Encodes samples as Ogg Vorbis through libsndfile and returns the file's bytes. EncodeOgg makes a
 * temporary file and lends its descriptor to Encode, then reads back what was written.
 */
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>

#include <sndfile.h>

#include "bake/sound/recording.h"

namespace Bake {
namespace {

constexpr double kStereoQuality = 0.15;  // Music is most of the bytes, and lies in the background.
constexpr double kMonoQuality = 0.4;
constexpr size_t kBlock = 4096;  // The encoder keeps what it is handed on the stack.

void Encode(const Samples& samples, bool isStereo, int descriptor) {
    SF_INFO info{
        .samplerate = kSampleRate, .channels = isStereo ? 2 : 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // The false leaves the descriptor open when sf_close runs, because it belongs to the FILE in
    // EncodeOgg.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> ogg(sf_open_fd(descriptor, SFM_WRITE, &info, false),
                                                            sf_close);
    if (!ogg) throw std::runtime_error(sf_strerror(nullptr));
    double quality = isStereo ? kStereoQuality : kMonoQuality;
    // The quality must be set before the first samples are written.
    sf_command(ogg.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    for (size_t first = 0; first < samples.size(); first += kBlock) {
        std::vector<float> block;
        for (Engine::Vec2 sample :
             std::span(samples).subspan(first, std::min(kBlock, samples.size() - first))) {
            block.push_back(sample.x);
            // Mono takes the left channel alone; Record makes both channels equal for scores that
            // are not music.
            if (isStereo) block.push_back(sample.y);
        }
        // This counts floats and not frames, so a full stereo block is 8192.
        if (sf_write_float(ogg.get(), block.data(), std::ssize(block)) != std::ssize(block)) {
            throw std::runtime_error(sf_strerror(ogg.get()));
        }
    }
}

}  // namespace

std::string EncodeOgg(const Samples& samples, bool isStereo) {
    const std::unique_ptr<FILE, decltype(&fclose)> file(std::tmpfile(), fclose);
    if (!file) throw std::runtime_error("cannot make a temporary file");
    Encode(samples, isStereo, fileno(file.get()));

    // Encode has closed the encoder by now, so its last output is in the file and counts towards
    // the size.
    std::fseek(file.get(), 0, SEEK_END);
    std::string bytes(std::ftell(file.get()), '\0');
    std::rewind(file.get());
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        throw std::runtime_error("cannot read a temporary file");
    }
    return bytes;
}

}  // namespace Bake
