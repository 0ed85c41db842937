#pragma once
// Random texts: readable strings (default player names), secure strings (secret-like identifiers) and
// hexadecimal identifiers cut from a random GUID.
#include <string>
#include <string_view>

namespace vorn {

class RandomCreator {
  public:
    // The 62 letters and digits, in this order.
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    // `length` characters drawn uniformly from the alphabet with the program's shared generator (seeded by
    // --seed, so repeatable). A negative length gives "".
    static std::string RandomString(int length);
    // `length` secure random bytes, each byte b giving alphabet[b % 62]: "A" to "H" come up slightly more often
    // (5 in 256) than the others (4 in 256).
    static std::string SecureRandomString(int length);
    // The first `length` (0 to 32, clamped) of the 32 lowercase hexadecimal digits of a new random (version 4)
    // GUID. Drawn from the secure source, so identifiers differ between runs even with the same seed.
    static std::string RandomGUID(int length);
};

}  // namespace vorn
