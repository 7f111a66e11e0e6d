// Pictures as they arrive from a server or from the player's own folders.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/image/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kerbside;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<PixelSize> measured = MeasureImage(bytes);
    const std::optional<Bitmap> decoded = DecodeImage(bytes);
    // What the header promises is what is decoded, and nothing beyond the limits.
    if (decoded) {
        if (!measured || measured->width != decoded->Width() ||
            measured->height != decoded->Height()) {
            std::abort();
        }
        if (decoded->Width() > maxImageSide || decoded->Height() > maxImageSide ||
            decoded->Width() * decoded->Height() > maxImagePixels) {
            std::abort();
        }
    }
    return 0;
}
