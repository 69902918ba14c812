/*
 * Draws SVG text with librsvg and Cairo into a texture, and packs textures as PNG or as a data
 * URI. The texture holds red, green, blue and alpha with the colours multiplied by alpha, as Cairo
 * leaves them, and the PNG encoder relies on that when it divides alpha out again.
 */
#include "bake/svg/raster.h"

#include <cstring>
#include <memory>

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

namespace Bake {
namespace {

template <class T, class Release>
auto Owned(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

[[noreturn]] void Fail(const Source& svg, GError* error) {
    constexpr std::string_view kLine = "on line ";
    const std::string what = Owned(error, g_error_free)->message;
    const size_t at = what.find(kLine);
    svg.Fail(at == what.npos ? 1 : std::atoi(&what[at + kLine.size()]), what.substr(0, what.find('\n')));
}

}  // namespace

Texture Rasterise(const Source& svg, glm::ivec2 pixels) {
    GError* error = nullptr;
    // The stream reads the text in place without copying it, so the source must outlive it.
    const auto stream = Owned(
        g_memory_input_stream_new_from_data(svg.text.data(), std::ssize(svg.text), nullptr), g_object_unref);
    // Unlimited, because embedded pictures make very long attributes.
    const auto handle = Owned(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!handle) Fail(svg, error);

    Texture picture{.width = pixels.x, .height = pixels.y};
    picture.pixels.resize(pixels.x * pixels.y * 4);
    // Cairo draws straight into the texture's own bytes, which start out transparent. The vector
    // must not be resized while the surface is in use.
    const auto surface = Owned(cairo_image_surface_create_for_data(picture.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                   pixels.x, pixels.y, pixels.x * 4),
                               cairo_surface_destroy);
    const auto canvas = Owned(cairo_create(surface.get()), cairo_destroy);
    RsvgRectangle viewport{0, 0, double(pixels.x), double(pixels.y)};
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height)) {
        // The document is laid out at its own size and the canvas stretched: 100 by 50 drawn to
        // 200 by 100 is scaled by 2 each way.
        cairo_scale(canvas.get(), pixels.x / viewport.width, pixels.y / viewport.height);
    }
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) Fail(svg, error);
    // Cairo may hold drawing back, so it has to be flushed before the bytes are touched directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps blue first.
    for (size_t i = 0; i < picture.pixels.size(); i += 4) std::swap(picture.pixels[i], picture.pixels[i + 2]);
    return picture;
}

std::string EncodePng(const Texture& picture) {
    std::vector<uint8_t> straight = picture.pixels;
    for (size_t i = 0; i < straight.size(); i += 4) {
        const int alpha = straight[i + 3];
        // PNG wants colours that are not multiplied by alpha: 64 at alpha 128 becomes 127. Fully
        // transparent pixels are skipped, which avoids dividing by 0.
        for (size_t c = i; c < i + 3 && alpha > 0; c++)
            straight[c] = std::min(255, straight[c] * 255 / alpha);
    }
    std::string png;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, picture.width, picture.height, 4, straight.data(), 0);
    return png;
}

std::string DataUri(const Texture& picture) {
    const std::string png = EncodePng(picture);
    const auto text = Owned(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return std::string("data:image/png;base64,") + text.get();
}

}  // namespace Bake
