/*
 * Checks a seeded random generator, the secure byte source and the MD5 text digest by their
 * results alone. The generators get fixed seeds, so a failing draw comes back on the next run,
 * while the secure bytes can only be compared with each other. The digest is held against literal
 * digests and against OpenSSL's EVP_Digest over generated input. The tests share no state and need
 * no order among themselves.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <set>
#include <string>

#include "platform/Crypto.h"
#include "platform/Random.h"

namespace vorn {

TEST(Random, SameSeedRepeatsAndSeedsDiffer) {
    Random a(42), b(42), c(43);
    // Gathered over 100 draws, as two different seeds may well agree in a single one.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
    // Both stand 100 draws past seed 42 here; seeding again must start them from the same state.
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Int(0, 1000), b.Int(0, 1000));
}

TEST(Random, RangesStayInsideAndReachEveryValue) {
    Random random(3);
    std::set<int> seen, seenInclusive;
    for (int i = 0; i < 2000; ++i) {
        // Int leaves its upper end out: -3 to 4 gives the seven values -3 to 3, while
        // IntInclusive(5, 9) gives five.
        int x = random.Int(-3, 4);
        ASSERT_GE(x, -3);
        ASSERT_LT(x, 4);
        seen.insert(x);
        int y = random.IntInclusive(5, 9);
        ASSERT_GE(y, 5);
        ASSERT_LE(y, 9);
        seenInclusive.insert(y);
        // The bounds come high end first, and the result must still lie between them.
        float f = random.Float(2.5f, -1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.5f);
        float unit = random.Float01();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(seenInclusive.size(), 5u);
    EXPECT_EQ(random.Int(5, 5), 5);  // an empty range gives its start
    EXPECT_EQ(random.IntInclusive(5, 5), 5);
    EXPECT_FALSE(random.Chance(0));
    EXPECT_TRUE(random.Chance(1));
}

TEST(Random, SecureBytesAreFilled) {
    // Both start as zeros, so a source that reports success without writing leaves them equal and
    // fails below.
    std::array<unsigned char, 64> first{}, second{};
    ASSERT_TRUE(SecureRandomBytes(first.data(), first.size()));
    ASSERT_TRUE(SecureRandomBytes(second.data(), second.size()));
    EXPECT_NE(first, second);
    EXPECT_TRUE(SecureRandomBytes(nullptr, 0));
}

TEST(Crypto, Md5OfUtf8TextIsLowercaseHex) {
    struct Case {
        const char* text;
        const char* digest;
    };
    for (Case c : {Case{"", "d41d8cd98f00b204e9800998ecf8427e"}, Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                   Case{"string_k3y_salt_<UserData>سلام 🎮", "74560d33034b13dddaa9bd090a97669f"}})
        EXPECT_EQ(Md5Hex(c.text), c.digest) << c.text;
}

// The saved game's checks were made by a cryptography library's MD5: the game's own gives the same digests for
// every length around the block and padding boundaries, and for a long text of every byte value.
TEST(Crypto, Md5MatchesTheDigestsOfTheCryptographyLibrary) {
    auto reference = [](const std::string& bytes) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
        static constexpr char hex[] = "0123456789abcdef";
        std::string text;
        for (unsigned int i = 0; i < length; ++i) text += {hex[digest[i] >> 4u], hex[digest[i] & 15u]};
        return text;
    };
    Random random(7);
    std::string bytes;
    // Comparing before appending covers the empty string too. With its padding, a 55-byte text
    // still fits one 64-byte block and a 56-byte text needs a second.
    for (int size = 0; size <= 300; ++size) {
        EXPECT_EQ(Md5Hex(bytes), reference(bytes)) << size << " bytes";
        bytes += static_cast<char>(random.Int(0, 256));
    }
    std::string longText(1 << 20, '\0');
    for (char& c : longText) c = static_cast<char>(random.Int(0, 256));
    EXPECT_EQ(Md5Hex(longText), reference(longText));
}

}  // namespace vorn
