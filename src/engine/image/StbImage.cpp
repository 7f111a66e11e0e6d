// The system's picture decoder, compiled here so that its allocations go through DecoderRoom. The
// copy in the system's shared library goes unused, since this one overrides it.
#include "engine/image/DecoderRoom.h"
#include "engine/image/ImageCodec.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_MAX_DIMENSIONS kerbside::maxImageSide
#define STBI_MALLOC(bytes) kerbside::DecoderRoom::Allocate(bytes)
#define STBI_REALLOC(block, bytes) kerbside::DecoderRoom::Reallocate(block, bytes)
#define STBI_FREE(block) kerbside::DecoderRoom::Free(block)
#include <stb/stb_image.h>
