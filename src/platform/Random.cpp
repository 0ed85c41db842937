/*
 * Produces repeatable pseudo-random numbers from one 64-bit state, and separately fetches secure
 * bytes from the kernel. The range, float and chance draws build on Next(), which advances the
 * state, so results depend on the seed and on the order and number of calls. SecureRandomBytes()
 * shares nothing with that state.
 */
#include "platform/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <climits>

#include "platform/Log.h"

namespace vorn {

void Random::Seed(std::uint64_t seed) {
    state = 0;
    // An odd increment lets the state pass through all 2^64 values before it repeats.
    increment = (seed << 1u) | 1u;
    Next();
    state += seed ^ 0x853c49e6748fea9bULL;
    Next();
}

std::uint32_t Random::Next() {
    std::uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // With rotation 0 the mask turns a left shift by 32, undefined for 32 bits, into 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Lemire's multiply-and-reject: no modulo bias.
    std::uint64_t product = std::uint64_t{Next()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // This is 2^32 mod bound: for bound 6 it is 4, so low values 0 to 3 are redrawn.
        std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t{Next()} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32u);
}

int Random::Int(int min, int maxExclusive) {
    // An empty range uses up no draw.
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

int Random::IntInclusive(int min, int maxInclusive) {
    if (maxInclusive <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - min) + 1;
    if (span > UINT32_MAX) return static_cast<int>(Next());  // the whole int range
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(static_cast<std::uint32_t>(span)));
}

float Random::Float01() {
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216, below 1.
    return static_cast<float>(Next() >> 8u) * (1.0f / 16777216.0f);
}

float Random::Float(float min, float max) {
    // 24 bits over the closed interval, so both ends can come up.
    float t = static_cast<float>(Next() >> 8u) * (1.0f / 16777215.0f);
    return min + (max - min) * t;
}

bool Random::Chance(float p) {
    if (p <= 0) return false;
    if (p >= 1) return true;
    return Float01() < p;
}

Random& GameRandom() {
    static Random random(1);
    return random;
}

bool SecureRandomBytes(void* out, std::size_t count) {
    if (count == 0) return true;
    auto* bytes = static_cast<unsigned char*>(out);
    std::size_t done = 0;
    while (done < count) {
        // getrandom may return fewer bytes than asked for, so the loop continues from `done`.
        ssize_t got = getrandom(bytes + done, count - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            log::Error("SecureRandomBytes - no secure random source");
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace vorn
