#pragma once
// The program's one pseudo-random generator, and the cryptographic random source.
// Game code draws only from GameRandom(): the headless player seeds it (--seed), which makes a run repeatable.
// The generator is our own (PCG32 with unbiased range reduction), so a seed gives the same numbers with any
// standard library.
#include <cstddef>
#include <cstdint>

namespace vorn {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // 32 uniform bits.
    std::uint32_t Next();
    // Uniform in [min, maxExclusive); min when the range is empty.
    int Int(int min, int maxExclusive);
    // Uniform in [min, maxInclusive].
    int IntInclusive(int min, int maxInclusive);
    // Uniform in [0, 1).
    float Float01();
    // Uniform in [min, max] (either order).
    float Float(float min, float max);
    // True with probability p (0 never, 1 always).
    bool Chance(float p);

  private:
    // Uniform in [0, bound); bound > 0.
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t state = 0;
    std::uint64_t increment = 0;
};

// The program's one generator; seed 1 until the start-up seeds it.
Random& GameRandom();

// Fills `out` with cryptographically secure bytes (the kernel's getrandom).
// False only when neither source works; `out` is then unspecified.
bool SecureRandomBytes(void* out, std::size_t count);

}  // namespace vorn
