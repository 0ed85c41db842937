/*
 * Builds random texts from two sources: the shared game generator for repeatable strings, and
 * secure bytes for the other strings and the GUID digits.
 */
#include "core/RandomCreator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"

namespace vorn {

std::string RandomCreator::RandomString(int length) {
    std::string text;
    // Returns before the cast below, which would turn a negative length into a huge size.
    if (length <= 0) return text;
    text.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        text.push_back(alphabet[static_cast<std::size_t>(GameRandom().Int(0, static_cast<int>(alphabet.size())))]);
    return text;
}

std::string RandomCreator::SecureRandomString(int length) {
    std::string text;
    if (length <= 0) return text;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    if (!SecureRandomBytes(bytes.data(), bytes.size()))
        log::Error("RandomCreator - SecureRandomString - no secure random bytes");
    text.reserve(bytes.size());
    // Byte 200 gives 200 % 62 = 14, the letter "O".
    for (unsigned char b : bytes) text.push_back(alphabet[b % alphabet.size()]);
    return text;
}

std::string RandomCreator::RandomGUID(int length) {
    std::array<unsigned char, 16> bytes{};
    if (!SecureRandomBytes(bytes.data(), bytes.size()))
        log::Error("RandomCreator - RandomGUID - no secure random bytes");
    // Keeps the low four bits and sets the high ones to 4: 0xAB becomes 0x4B, so the digit at
    // index 12 is always "4".
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0Fu) | 0x40u);  // version 4
    // Forces the top two bits to 10: 0xFF becomes 0xBF, so the digit at index 16 is 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3Fu) | 0x80u);  // RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    std::string digits(32, '0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // High half first: byte 0x4B is written as "4" and then "b".
        digits[2 * i] = hex[bytes[i] >> 4u];
        digits[2 * i + 1] = hex[bytes[i] & 15u];
    }
    // Cuts after all 32 digits are written: -5 gives "" and 40 gives all 32.
    digits.resize(static_cast<std::size_t>(std::clamp(length, 0, 32)));
    return digits;
}

}  // namespace vorn
