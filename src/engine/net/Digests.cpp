/*
 * Hashes a byte string in one OpenSSL call and spells the digest out as text, with one helper
 * serving both algorithms.
 */
#include "engine/net/Digests.h"

#include <array>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace kerbside::digests {
namespace {

std::string Hex(std::string_view bytes, const EVP_MD* algorithm) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr))
        return {};
    std::string text;
    // Two digits a byte keep leading zeros: 0x0a gives 0a, so MD5 always fills 32 characters.
    for (unsigned i = 0; i < length; ++i) text += fmt::format("{:02x}", digest[i]);
    return text;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Hex(bytes, EVP_md5());
}
std::string Sha1(std::string_view bytes) {
    return Hex(bytes, EVP_sha1());
}

}  // namespace kerbside::digests
