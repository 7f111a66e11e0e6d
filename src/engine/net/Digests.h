#pragma once

#include <string>
#include <string_view>

// In lower-case hexadecimal; empty when the system refuses the algorithm.
namespace kerbside::digests {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);

}  // namespace kerbside::digests
