#include "platform/Crypto.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/Log.h"

namespace vorn {

std::string Md5Hex(std::string_view utf8) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(utf8.data(), utf8.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16) {
        log::Error("Md5Hex - digest failed");
        return {};
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string text(32, '0');
    for (unsigned int i = 0; i < 16; ++i) {
        text[2 * i] = hex[digest[i] >> 4u];
        text[2 * i + 1] = hex[digest[i] & 15u];
    }
    return text;
}

}  // namespace vorn
