// The system's picture decoder, compiled here so that libFuzzer can see which of its branches an
// input takes, and the sanitizers what it does with memory. It is the same source as the shared
// library that the game links, which the executable's copy overrides.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
