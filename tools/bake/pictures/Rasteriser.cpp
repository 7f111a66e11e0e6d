/*
 * Draws an SVG document into a cairo image with librsvg and returns the PNG bytes in a string. The
 * C libraries' objects are held by Own, so they are released on the error paths too. UseOnlyFont
 * changes fontconfig's state for the whole process, which later drawing of text relies on.
 */
#include "bake/pictures/Rasteriser.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

namespace kerbside::bake {
namespace {

// The release function is not called for null, so a result can be wrapped first and checked
// afterwards.
template <class T, class Release>
auto Own(T* resource, Release release) {
    return std::unique_ptr<T, Release>(resource, release);
}

// Takes over the error, which must not be null. Its message is copied into the exception before
// unwinding frees it.
[[noreturn]] void Fail(const Picture& picture, GError* problem) {
    const auto error = Own(problem, g_error_free);
    throw std::runtime_error(fmt::format("{}: {}", picture.name, error->message));
}

// Cairo hands over the PNG in pieces, and `file` is the string that collects them.
cairo_status_t Append(void* file, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void UseOnlyFont(const std::filesystem::path& font) {
    // A newly created configuration holds no fonts, so the system's own are not found.
    const auto config = Own(FcConfigCreate(), FcConfigDestroy);
    if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(font.c_str()))) {
        throw std::runtime_error(fmt::format("cannot read the font {}", font.string()));
    }
    // Fontconfig keeps its own reference, so the configuration outlives this function.
    FcConfigSetCurrent(config.get());
}

std::string Rasterise(const Picture& picture) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(picture.document.data());
    const auto svg =
        Own(rsvg_handle_new_from_data(bytes, picture.document.size(), &error), g_object_unref);
    if (!svg) Fail(picture, error);

    // An image has whole pixels, so the viewport is rounded to match it: 33.5 design pixels at
    // density 3 make 100.5, which becomes 101.
    const RsvgRectangle viewport{0, 0, std::round(picture.size.x * picture.density),
                                 std::round(picture.size.y * picture.density)};
    const auto surface =
        Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(viewport.width),
                                       static_cast<int>(viewport.height)),
            cairo_surface_destroy);
    // Declared after the surface, so the context is destroyed first.
    const auto context = Own(cairo_create(surface.get()), cairo_destroy);
    if (!rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error)) {
        Fail(picture, error);
    }

    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), Append, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{} cannot be encoded", picture.name));
    }
    return png;
}

}  // namespace kerbside::bake
