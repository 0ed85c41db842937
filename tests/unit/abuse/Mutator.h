#pragma once
// Spoils a document the ways a disk, an editor or a careless hand would: flipped bits, a cut-off end, a value of
// the wrong type, an absurd number, a missing field. Seeded, so every spoilt document can be made again.
#include <cstdint>
#include <random>
#include <string>

namespace vorn {

class Mutator {
  public:
    enum class Kind { BitFlips, Truncation, WrongType, AbsurdNumber, MissingField };
    static constexpr int kindCount = 5;
    static const char* Name(Kind kind);

    explicit Mutator(std::uint64_t seed) : random(seed) {}

    // A JSON text spoilt one way; structural kinds fall back to bit flips when the text does not parse.
    std::string Json(const std::string& text, Kind kind);
    // An XML record document spoilt one way (the leaves are the fields).
    std::string Xml(const std::string& text, Kind kind);

  private:
    std::string BitFlips(std::string text);
    std::string Truncate(const std::string& text);
    std::string AbsurdNumberText();
    std::size_t Pick(std::size_t count);

    std::mt19937_64 random;
};

}  // namespace vorn
