/*
 * Packs and unpacks gzip data in memory, with one loop that drives either zlib direction to its
 * end.
 */
#include "platform/storage/gzip.h"

#include <array>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace Platform {
namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;

std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int),
                 int (*end)(z_streamp)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = input.size();
    std::string output;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    // A full chunk means that more output may be waiting. An output of 40000 bytes takes three
    // rounds: 16384, 16384 and 7232. A round that leaves room without reaching Z_STREAM_END means
    // that the input was cut short or is invalid.
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, Z_FINISH);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    } while ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0);
    // Comes before the throw, so that a bad stream frees zlib's state too.
    end(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("Not a whole gzip stream");
    return output;
}

}  // namespace

std::string Gzip(std::string_view data) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    return Pump(stream, data, deflate, deflateEnd);
}

std::string Gunzip(std::string_view packed) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    return Pump(stream, packed, inflate, inflateEnd);
}

}  // namespace Platform
