/*
 * Checks the XML form of a saved tree: the exact text written, the round trip of awkward values,
 * and the reading of incomplete or faulty documents. ParseXml returns an optional record, while
 * FromXmlInPlace fills a record it is given; both report faults through an error text. Reading
 * turns date-times into local time, so the fixture sets the device clock to a fixed offset for the
 * length of each test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/records/XmlRecord.h"
#include "unit/records/SampleRecords.h"

namespace vorn {
namespace {

using namespace sample;

// Makes a date-time on the full hour, with the offset in minutes. The parts must form a valid
// date, because the optional is dereferenced unchecked.
DateTime At(int y, int mo, int d, int h, int offset) {
    return *DateTime::FromLocal(y, mo, d, h, 0, 0, offset);
}

class XmlRecordTest : public testing::Test {
  protected:
    // Local time is Tehran's while these run, so a read date-time comes back at +03:30.
    XmlRecordTest() {
        SetDeviceClock(std::make_unique<VirtualClock>(WallTime(std::chrono::seconds(1'800'000'000)), 210));
    }
    // The clock is shared by the whole process, so tests that run later need the system's clock
    // back.
    ~XmlRecordTest() override { SetDeviceClock(std::make_unique<SystemClock>()); }
};

TEST_F(XmlRecordTest, WritesTheSavedGameForm) {
    SaveTree tree;
    tree.player.userId = "3f2a";
    tree.player.language = "fa-IR";
    tree.player.ratio = 0.1;
    tree.wallet.reloadHeartTime = At(2027, 1, 10, 10, 210);
    // Widened to a double, 0.01f is about 0.00999999978, so it has to be formatted as a float to
    // come out as 0.01.
    tree.wallet.reloadHeartMinutes = 0.01f;
    tree.wallet.currencies = {{CurrencyType::Heart, 5}, {CurrencyType::Coin, 450}};
    tree.unlockedFeatures = {Feature::StackedCharacter};
    // A default date-time has no offset and is written without one.
    tree.rivals = {{"Sara", 3, {DateTime()}}};
    // Empty texts, lists and records become self-closing elements. List items are named after
    // their type and not after the field, such as Currency inside currencies, or dateTime for a
    // date-time.
    EXPECT_EQ(records::ToXml(tree), R"(<?xml version="1.0" encoding="utf-16"?>
<SaveTree xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <player>
    <userId>3f2a</userId>
    <username />
    <language>fa-IR</language>
    <bigNumber>0</bigNumber>
    <ratio>0.1</ratio>
  </player>
  <wallet>
    <reloadHeartTime>2027-01-10T10:00:00+03:30</reloadHeartTime>
    <isInfinityHeart>false</isInfinityHeart>
    <maxHeart>5</maxHeart>
    <reloadHeartMinutes>0.01</reloadHeartMinutes>
    <currencies>
      <Currency>
        <type>Heart</type>
        <amount>5</amount>
      </Currency>
      <Currency>
        <type>Coin</type>
        <amount>450</amount>
      </Currency>
    </currencies>
  </wallet>
  <unlockedFeatures>
    <Feature>StackedCharacter</Feature>
  </unlockedFeatures>
  <playedLevelIds />
  <tasks />
  <rivals>
    <Rival>
      <userName>Sara</userName>
      <avatarId>3</avatarId>
      <winLevelTimes>
        <dateTime>0001-01-01T00:00:00</dateTime>
      </winLevelTimes>
    </Rival>
  </rivals>
  <nothing />
  <level>1</level>
</SaveTree>)");
}

TEST_F(XmlRecordTest, RoundTripsEveryKindOfValue) {
    SaveTree tree;
    // Contains the characters that XML reserves and the end mark of a CDATA section, which come
    // back unchanged only if they are escaped.
    tree.player.userId = "<id attr=\"1\"> & 'x' ]]>";
    tree.player.username = "نام‌کاربر 🎮 Guest_aB3";
    // An optional that is present but empty must not come back as absent.
    tree.player.language = "";
    tree.player.bigNumber = -9'000'000'000'000;
    // One third has no short decimal form, so the exact comparison below fails if the writer
    // rounds to a few digits.
    tree.player.ratio = 1.0 / 3;
    tree.wallet.reloadHeartTime = At(2027, 1, 10, 10, 210) + std::chrono::microseconds(1);
    tree.wallet.isInfinityHeart = true;
    tree.wallet.reloadHeartMinutes = 0.3f;
    tree.wallet.currencies = {{CurrencyType::Heart, -1}};
    // 9 is no member of Feature, yet the list must come back equal, so a value without a name has
    // to be written in a form that can be read again.
    tree.unlockedFeatures = {Feature::DirtyCharacter, Feature::None, static_cast<Feature>(9)};
    tree.playedLevelIds = {3, -2, 0};
    tree.tasks = {{1, 2, TaskState::Done}};
    // The name is two spaces, which a reader that drops text made only of white space would lose.
    tree.rivals = {{"  ", 2, {At(2027, 1, 1, 0, 210), DateTime()}}};
    tree.level = -3;

    std::string error;
    std::optional<SaveTree> back = records::ParseXml<SaveTree>(records::ToXml(tree), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->player.userId, tree.player.userId);
    EXPECT_EQ(back->player.username, tree.player.username);
    EXPECT_EQ(back->player.language, "");
    EXPECT_EQ(back->player.bigNumber, tree.player.bigNumber);
    EXPECT_EQ(back->player.ratio, tree.player.ratio);
    EXPECT_EQ(back->wallet.reloadHeartTime.ToString(), tree.wallet.reloadHeartTime.ToString());
    EXPECT_TRUE(back->wallet.isInfinityHeart);
    EXPECT_EQ(back->wallet.reloadHeartMinutes, 0.3f);
    ASSERT_EQ(back->wallet.currencies.size(), 1u);
    EXPECT_EQ(back->wallet.currencies[0].type, CurrencyType::Heart);
    EXPECT_EQ(back->wallet.currencies[0].amount, -1);
    EXPECT_EQ(back->unlockedFeatures, tree.unlockedFeatures);
    EXPECT_EQ(back->playedLevelIds, tree.playedLevelIds);
    ASSERT_EQ(back->tasks.size(), 1u);
    EXPECT_EQ(back->tasks[0].state, TaskState::Done);
    ASSERT_EQ(back->rivals.size(), 1u);
    EXPECT_EQ(back->rivals[0].userName, "  ");
    ASSERT_EQ(back->rivals[0].winLevelTimes.size(), 2u);
    EXPECT_TRUE(back->rivals[0].winLevelTimes[1].IsDefault());
    // A value without an offset must stay without one, although date-times with an offset are
    // converted to the device's.
    EXPECT_FALSE(back->rivals[0].winLevelTimes[1].HasOffset());
    EXPECT_EQ(back->level, -3);

    // The in-place reader gets a string of its own that nothing uses afterwards. Its result is
    // compared with that of ParseXml by writing both out again.
    std::string copy = records::ToXml(tree);
    SaveTree inPlace;
    ASSERT_TRUE(records::FromXmlInPlace(copy, inPlace, &error)) << error;
    EXPECT_EQ(records::ToXml(inPlace), records::ToXml(*back));
}

TEST_F(XmlRecordTest, TextXmlCannotHoldIsDroppedAndLineBreaksSurvive) {
    Player player;
    // The control characters 0x01 and 0x1f, the non-character U+FFFE (EF BF BE), the lone lead
    // byte C3 and the surrogate written as ED A0 80 are dropped. XML readers turn a plain CR LF
    // into LF, so the carriage return survives only if it is written as a character reference.
    player.username = std::string(
                          "a\x01"
                          "b\r\nc\td\x1f") +
                      "\xEF\xBF\xBE" + "\xC3" + "e\xED\xA0\x80" + "f";
    std::string xml = records::ToXml(player);
    EXPECT_EQ(xml.find('\x01'), std::string::npos);
    std::optional<Player> back = records::ParseXml<Player>(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->username, "ab\r\nc\tdef");
}

TEST_F(XmlRecordTest, ReadingKeepsDefaultsForMissingFieldsAndSkipsUnknownOnes) {
    // An older document: no wallet maximum, a field this build does not know, a date in another offset.
    const char* text = R"(<?xml version="1.0" encoding="utf-16"?>
<SaveTree xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <retired><deep>1</deep></retired>
  <wallet>
    <reloadHeartTime>2027-01-10T08:00:00+01:00</reloadHeartTime>
    <currencies><Currency><amount>7</amount></Currency><Other /></currencies>
  </wallet>
  <level>12</level>
</SaveTree>)";
    std::string error;
    std::optional<SaveTree> tree = records::ParseXml<SaveTree>(text, &error);
    ASSERT_TRUE(tree) << error;
    EXPECT_EQ(tree->level, 12);
    EXPECT_EQ(tree->wallet.maxHeart, 5);
    EXPECT_EQ(tree->wallet.reloadHeartMinutes, 30);
    // 08:00 at +01:00 is 07:00 UTC, which is 10:30 at +03:30.
    EXPECT_EQ(tree->wallet.reloadHeartTime.ToString(), "2027-01-10T10:30:00+03:30");  // same instant, local
    // The element Other is not named after the item type, so it is skipped and adds no item.
    ASSERT_EQ(tree->wallet.currencies.size(), 1u);
    EXPECT_EQ(tree->wallet.currencies[0].type, CurrencyType::Coin);
    EXPECT_EQ(tree->wallet.currencies[0].amount, 7);
    // With no player element at all, the optional stays absent and does not become an empty text.
    EXPECT_FALSE(tree->player.language);
}

TEST_F(XmlRecordTest, FaultsNameTheElementPath) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The path lists element names from the root. A list item appears by its type name without an
    // index, so unlike the JSON path tasks[1].state it does not tell which item was at fault.
    for (const Case& c : {
             Case{"<SaveTree><wallet><maxHeart>five</maxHeart></wallet></SaveTree>",
                  "SaveTree/wallet/maxHeart: not an integer: 'five'"},
             Case{"<SaveTree><tasks><TaskData><state>Lost</state></TaskData></tasks></SaveTree>",
                  "SaveTree/tasks/TaskData/state: no such member: 'Lost'"},
             Case{"<SaveTree><wallet><reloadHeartTime>soon</reloadHeartTime></wallet></SaveTree>",
                  "SaveTree/wallet/reloadHeartTime: not a date-time: 'soon'"},
             Case{"<SaveTree><level>1</SaveTree>", "malformed XML"},
             Case{"", "malformed XML"},
         }) {
        std::string error;
        EXPECT_FALSE(records::ParseXml<SaveTree>(c.text, &error)) << c.text;
        // Only the start is compared, so a message may go on with details after the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

}  // namespace
}  // namespace vorn
