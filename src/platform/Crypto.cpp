/*
 * Computes the MD5 digest of a text held in memory and writes it as hexadecimal. Md5Hex makes a
 * fresh Md5 for each call, and Digest feeds it the input in 64-byte blocks, then one or two padded
 * tail blocks. Each Block call mixes its bytes into the running state, so blocks must go in order
 * and one object serves for one digest.
 */
#include "platform/Crypto.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace vorn {
namespace {

// MD5 (RFC 1321), written out here: the saved game's checks need nothing else of a cryptography library, whose
// pages would otherwise stay in memory for the whole run.
struct Md5 {
    std::uint32_t state[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

    // Also fast unoptimised and under the sanitizers (saves with very long texts are checked at start): plain
    // arrays, no calls, no instrumentation of this arithmetic on local data.
    __attribute__((no_sanitize("address", "undefined"))) void Block(const unsigned char* block) {
        static constexpr std::uint32_t sines[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        static constexpr unsigned char shifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                                     5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                                     4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                                     6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
        // Which word each step reads.
        static constexpr unsigned char order[64] = {0, 1, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                    1, 6, 11, 0,  5,  10, 15, 4,  9,  14, 3,  8,  13, 2,  7,  12,
                                                    5, 8, 11, 14, 1,  4,  7,  10, 13, 0,  3,  6,  9,  12, 15, 2,
                                                    0, 7, 14, 5,  12, 3,  10, 1,  8,  15, 6,  13, 4,  11, 2,  9};
        std::uint32_t words[16];
        // Words are put together byte by byte, lowest first, so the result does not depend on the
        // machine's byte order or on the alignment of the block.
        for (unsigned i = 0; i < 16; ++i)
            words[i] = std::uint32_t{block[4 * i]} | std::uint32_t{block[4 * i + 1]} << 8u |
                       std::uint32_t{block[4 * i + 2]} << 16u | std::uint32_t{block[4 * i + 3]} << 24u;
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        for (unsigned i = 0; i < 64; ++i) {
            std::uint32_t f = i < 16   ? (b & c) | (~b & d)
                              : i < 32 ? (d & b) | (~d & c)
                              : i < 48 ? b ^ c ^ d
                                       : c ^ (b | ~d);
            // x takes in the old a and an f made from the old b, c and d, so it must be computed
            // before the four values move along.
            std::uint32_t x = a + f + sines[i] + words[order[i]];
            unsigned n = shifts[i];
            a = d;
            d = c;
            c = b;
            // A left rotation by n. The shifts run from 4 to 23, so neither shift count reaches
            // 32, which would be undefined.
            b += (x << n) | (x >> (32u - n));
        }
        // The block's result is added to the state from before it, which is what chains the blocks
        // together.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }

    std::array<unsigned char, 16> Digest(std::string_view bytes) {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        std::size_t whole = bytes.size() / 64 * 64;
        for (std::size_t at = 0; at < whole; at += 64) Block(data + at);
        // The tail, a 1 bit, zeros up to 56 bytes of the last block, then the length in bits, low byte first.
        std::array<unsigned char, 128> tail{};
        std::size_t rest = bytes.size() - whole;
        // An empty view may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (rest) std::memcpy(tail.data(), data + whole, rest);
        tail[rest] = 0x80;
        // The 0x80 byte and the 8 length bytes must both fit after the rest. With 55 bytes left,
        // 0x80 lands at 55 and the length at 56 to 63, so one block is enough; with 56 left, 0x80
        // takes the first length byte's place and a second block is needed.
        std::size_t tailSize = rest < 56 ? 64 : 128;
        std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8u;
        for (unsigned i = 0; i < 8; ++i) tail[tailSize - 8 + i] = static_cast<unsigned char>(bits >> (8u * i));
        for (std::size_t at = 0; at < tailSize; at += 64) Block(tail.data() + at);
        std::array<unsigned char, 16> digest{};
        // Each state word gives four bytes, lowest first: digest[5] is bits 8 to 15 of state[1].
        for (unsigned i = 0; i < 16; ++i) digest[i] = static_cast<unsigned char>(state[i / 4] >> (8u * (i % 4)));
        return digest;
    }
};

}  // namespace

std::string Md5Hex(std::string_view utf8) {
    std::array<unsigned char, 16> digest = Md5().Digest(utf8);
    static constexpr char hex[] = "0123456789abcdef";
    std::string text(32, '0');
    for (unsigned i = 0; i < 16; ++i) {
        // The high half of the byte comes first, so 0x3a is written "3a".
        text[2 * i] = hex[digest[i] >> 4u];
        text[2 * i + 1] = hex[digest[i] & 15u];
    }
    return text;
}

}  // namespace vorn
