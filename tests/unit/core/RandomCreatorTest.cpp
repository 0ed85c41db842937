/*
 * Checks the length, alphabet and repeatability of the texts RandomCreator makes. Requests range
 * from empty to longer than a GUID, the shared game generator is reseeded to get the same text
 * twice, and a long secure text is counted letter by letter.
 */
#include <gtest/gtest.h>

#include "core/RandomCreator.h"
#include "platform/Random.h"

namespace vorn {

TEST(RandomCreator, TextsHaveTheirLengthAndAlphabet) {
    EXPECT_EQ(RandomCreator::RandomString(0), "");
    EXPECT_EQ(RandomCreator::SecureRandomString(0), "");
    EXPECT_EQ(RandomCreator::RandomGUID(0), "");
    for (const std::string& text : {RandomCreator::RandomString(500), RandomCreator::SecureRandomString(500)}) {
        ASSERT_EQ(text.size(), 500u);
        EXPECT_EQ(text.find_first_not_of(RandomCreator::alphabet), std::string::npos) << text;
    }
    std::string shortId = RandomCreator::RandomGUID(8);
    EXPECT_EQ(shortId.size(), 8u);
    EXPECT_EQ(shortId.find_first_not_of("0123456789abcdef"), std::string::npos) << shortId;
    std::string guid = RandomCreator::RandomGUID(32);
    ASSERT_EQ(guid.size(), 32u);
    EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << guid;
    EXPECT_EQ(guid[12], '4');  // a version 4 GUID
    EXPECT_NE(guid, RandomCreator::RandomGUID(32));
    // A GUID has 32 hex digits, so a longer request still gives 32.
    EXPECT_EQ(RandomCreator::RandomGUID(40).size(), 32u);
}

TEST(RandomCreator, RandomStringFollowsTheSeededGenerator) {
    GameRandom().Seed(99);
    std::string first = RandomCreator::RandomString(12);
    GameRandom().Seed(99);
    EXPECT_EQ(RandomCreator::RandomString(12), first);
    // The generator is shared, so it is left at a fixed seed rather than partway through the
    // sequence from 99.
    GameRandom().Seed(1);
}

TEST(RandomCreator, SecureStringTakesEachByteModulo62) {
    // Byte values 0..247 cover the alphabet four times and 248..255 add "A" to "H" once more: those eight
    // come up 5 times in 256, the others 4 times.
    std::string text = RandomCreator::SecureRandomString(256 * 1024);
    // Of 262144 characters about 40960 fall in A to H and 221184 elsewhere, so the ratio per
    // letter is near 5120 / 4096 = 1.25. An even pick would give about 1, below the lower bound.
    double low = 0, high = 0;
    for (char c : text) (c >= 'A' && c <= 'H' ? high : low) += 1;
    double ratio = (high / 8) / (low / 54);
    EXPECT_GT(ratio, 1.17);
    EXPECT_LT(ratio, 1.33);
}

}  // namespace vorn
