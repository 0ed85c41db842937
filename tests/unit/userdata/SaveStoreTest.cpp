// The checked preference store and the saved-game document: digests, tampering, one flush, the kept-aside
// document, the integrity setting and the golden form of the document.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Crypto.h"
#include "unit/userdata/UserDataFixture.h"

namespace vorn {
namespace {

// The tests reach the same store at three levels: raw entries through store, checked entries
// through Prefs(), and the whole game through User(). A checked key K takes three raw entries: K,
// K_encryption_check and K_used_key. Editing one of them through store imitates a change made
// outside the program.
class SaveStoreTest : public UserDataTest {
  protected:
    EncryptedPlayerPrefs Prefs() { return EncryptedPlayerPrefs(*store, TestSaveConfigs()); }
    // Opened as binary so that line ends are compared as they are on disk. A file that does not
    // exist reads as an empty string, so a comparison with its text fails instead of throwing.
    static std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SaveStoreTest, EverySaltReadsBackAndTheDigestHasTheDocumentedForm) {
    EncryptedPlayerPrefs prefs = Prefs();
    const SaveConfigs settings = TestSaveConfigs();
    for (int salt = 0; salt < 8; ++salt) {
        prefs.SetString("K", "value " + std::to_string(salt), salt);
        EXPECT_EQ(store->GetInt("K_used_key"), salt);
        // The digest covers the type word, the private key, the chosen salt and the value, so a
        // change to any of them breaks the match. The salt's index is stored next to it, since a
        // reader could not tell otherwise which of the eight was used.
        EXPECT_EQ(
            store->GetString("K_encryption_check"),
            Md5Hex("string_" + settings.privateKey + "_" + settings.keys[salt] + "_value " + std::to_string(salt)));
        EXPECT_EQ(prefs.GetString("K"), "value " + std::to_string(salt));
    }
    prefs.SetFloat("F", 0.5f);
    // No salt was passed, so the test asks the store which one was picked before it rebuilds the
    // digest.
    int salt = store->GetInt("F_used_key");
    // A float enters the digest as a whole number, 500 for 0.5, so its text form cannot affect the
    // match.
    EXPECT_EQ(store->GetString("F_encryption_check"),
              Md5Hex("float_" + settings.privateKey + "_" + settings.keys[salt] + "_500"));
    EXPECT_EQ(prefs.GetFloat("F"), 0.5f);
    prefs.SetInt("I", -42);
    // The fallback differs from the stored value, so a failed check could not pass unnoticed.
    EXPECT_EQ(prefs.GetInt("I", 7), -42);
}

TEST_F(SaveStoreTest, AValueWithoutAMatchingDigestReadsAsAbsent) {
    EncryptedPlayerPrefs prefs = Prefs();
    prefs.SetString("K", "<UserData>original</UserData>", 3);

    store->SetString("K", "<UserData>origina1</UserData>");  // one character edited outside the program
    EXPECT_EQ(prefs.GetString("K", "none"), "none");
    // With the old text back the value reads again: the failed read above removed neither the
    // digest nor the index.
    store->SetString("K", "<UserData>original</UserData>");
    EXPECT_EQ(prefs.GetString("K", "none"), "<UserData>original</UserData>");

    // One past the last salt and one before the first: the index comes from the store, so its
    // range must be checked before it picks a key.
    for (int badSalt : {8, -1}) {
        store->SetInt("K_used_key", badSalt);
        EXPECT_EQ(prefs.GetString("K", "none"), "none") << badSalt;
    }
    store->DeleteKey("K_used_key");  // a missing index counts as 0: the digest was made with salt 3
    EXPECT_EQ(prefs.GetString("K", "none"), "none");

    prefs.SetString("K", "v", 0);
    // A missing digest counts as a failed check, not as a value that needs none.
    store->DeleteKey("K_encryption_check");
    EXPECT_EQ(prefs.GetString("K", "none"), "none");
    prefs.DeleteKey("K");
    EXPECT_FALSE(store->HasKey("K") || store->HasKey("K_encryption_check") || store->HasKey("K_used_key"));
}

// A failed check loses nothing: the document goes to a file of its own, with its digest and salt index, named by
// one warning; the game starts afresh. A later one never takes an earlier one's file.
TEST_F(SaveStoreTest, ATamperedSaveIsSetAsideAndAFreshInstallStarts) {
    User().SaveCurrency(CurrencyType::Coin, 1000);
    std::string userId = User().GetUserId();
    std::string text = store->GetString("UserData");
    // 450 at the start plus 1000 gives the 1450 searched for. If that number were not in the text,
    // replace would throw.
    text.replace(text.find("1450"), 4, "9450");  // the player gives himself coins
    // Both are read before the restart, because the fresh game saves under the same names and
    // replaces them.
    const std::string digest = store->GetString("UserData_encryption_check");
    const int salt = store->GetInt("UserData_used_key");
    store->SetString("UserData", text);
    store->Flush();
    std::vector<std::string> warnings;
    int warningSink = log::AddSink([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });

    Restart();
    EXPECT_EQ(Coins(), 450);
    // A new user id shows that the whole game was started again, not just the coins put back.
    EXPECT_NE(User().GetUserId(), userId);
    EXPECT_TRUE(errors.empty()) << "a failed check is no error";
    const std::filesystem::path first = temp.Path() / "UserData.set-aside-1.txt";
    // The file begins with the digest and the salt index, one to a line, then an empty line and
    // the document as it was, so everything needed to repeat the check stays together.
    EXPECT_EQ(ReadAll(first),
              "UserData_encryption_check: " + digest + "\nUserData_used_key: " + std::to_string(salt) + "\n\n" + text);
    ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find(first.string()), std::string::npos) << warnings[0];

    // Another document written under another setting: a second file, the first untouched.
    EncryptedPlayerPrefs(*store, SaveConfigs{"zyxwvutsrqponmlkjihgfedcba9", TestSaveConfigs().keys})
        .SetString("UserData", "<UserData/>", 2);
    // The entries just written agree with each other and use the same salts; only the private key
    // differs. That alone must make the document fail its check.
    store->Flush();
    Restart();
    EXPECT_NE(ReadAll(first).find(text), std::string::npos) << "an earlier copy is never overwritten";
    EXPECT_NE(ReadAll(temp.Path() / "UserData.set-aside-2.txt").find("<UserData/>"), std::string::npos);
    // A third start with nothing tampered: were the fresh game's own save to fail its check,
    // another file would appear.
    Restart();
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "UserData.set-aside-3.txt")) << "the fresh game reads";
    log::RemoveSink(warningSink);
}

TEST_F(SaveStoreTest, DocumentDigestAndSaltReachTheDiskInOneFlush) {
    // Leaves a complete set of entries on disk for the failed flush to fall back on.
    User().SaveUserName("before");
    store->SetPageLimitForTest(4);  // the disk is full: the next flush fails as a whole
    std::shared_ptr<UserData> large = User().GetUserData();
    // 64 KiB makes the document larger than the page limit allows, so the next save cannot be
    // written.
    large->privateData.email = std::string(64 * 1024, 'x');
    User().SaveUserData(*large);
    {
        // A second store opened on the same file shows what has reached the disk, whatever the
        // first still holds in memory. The block closes it before the next save.
        PreferenceStore onDisk(temp.Path() / "preferences.db");
        std::shared_ptr<UserData> tree = SaveManager(onDisk, TestSaveConfigs()).Load<UserData>("UserData");
        // Had just one or two of the entries been written, the digest would not match and the load
        // would give null.
        ASSERT_TRUE(tree) << "the file holds the three entries of the earlier save, which still agree";
        EXPECT_EQ(tree->publicData.username, "before");
    }
    // 0 lifts the limit. The save that follows must work, so a failed flush may not leave the
    // store unusable.
    store->SetPageLimitForTest(0);
    User().SaveUserName("after");
    Restart();
    EXPECT_EQ(User().GetUserName(), "after");
}

TEST_F(SaveStoreTest, ADocumentThatPassesItsCheckButDoesNotParseIsSetAside) {
    const std::string broken = "<UserData><privateData><level>7</privateData>";
    // The level element is never closed. Writing the text through the checked store gives it a
    // correct digest, so the parser is what has to refuse it.
    Prefs().SetString("UserData", broken, 5);
    store->Flush();

    Restart();
    const std::filesystem::path aside = temp.Path() / "UserData.set-aside-1.txt";
    ASSERT_FALSE(errors.empty());
    // This is logged as an error, whereas a failed check gives a warning; the message names the
    // file in both cases.
    EXPECT_NE(errors.back().find(aside.string()), std::string::npos) << errors.back();
    EXPECT_NE(ReadAll(aside).find("UserData_used_key: 5\n\n" + broken), std::string::npos) << ReadAll(aside);
    EXPECT_EQ(User().GetLevel(), 1) << "it reads as no saved game, and the start-up builds a first-run tree";
}

TEST_F(SaveStoreTest, TheIntegritySettingIsCheckedAndASaveReadsOnlyUnderItsOwnSetting) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*spoil)(SaveConfigs&);
    };
    const Case cases[] = {
        {"short key", [](SaveConfigs& s) { s.privateKey.pop_back(); }},
        {"upper-case key", [](SaveConfigs& s) { s.privateKey[0] = 'A'; }},
        {"seven salts", [](SaveConfigs& s) { s.keys.pop_back(); }},
        {"short salt", [](SaveConfigs& s) { s.keys[2] = "12345678"; }},
        {"long salt", [](SaveConfigs& s) { s.keys[5] = "1234567890123456"; }},
    };
    for (const Case& c : cases) {
        // A new copy each time, so a case has one fault and cannot pass because of an earlier one.
        // The result of the check is empty for a good setting and holds the reason otherwise.
        SaveConfigs settings = TestSaveConfigs();
        c.spoil(settings);
        EXPECT_FALSE(ValidateSaveConfigs(settings).empty()) << c.name;
    }
    // The setting that ships is held to the same check, so a bad edit of that file fails here.
    std::optional<std::string> shipped = assets::Read("configs/SaveConfigs.json");
    ASSERT_TRUE(shipped);
    std::optional<SaveConfigs> shippedSettings = records::ParseJson<SaveConfigs>(*shipped);
    ASSERT_TRUE(shippedSettings);
    EXPECT_EQ(ValidateSaveConfigs(*shippedSettings), "");

    User().SaveCurrency(CurrencyType::Coin, 5);
    // The old manager has to go so that the new one opens the same store under the shipped
    // setting. The document itself is intact, but its digest was made with another key, so it
    // reads as absent.
    UserManager::Destroy();
    User().UseSaveStore(*store, *shippedSettings);
    EXPECT_EQ(User().GetUserData(), nullptr) << "written under another setting";
}

TEST_F(SaveStoreTest, ATreeFromBeforeASaveStaysAliveAndTheNextReadHasTheChange) {
    std::shared_ptr<UserData> before = User().GetUserData();
    User().SaveCurrency(CurrencyType::Coin, 10);
    // Two saves without a read in between: the second must build on the first and not on the tree
    // read before both, or the result would be 455 instead of 465.
    User().SaveCurrency(CurrencyType::Coin, 5);
    std::shared_ptr<UserData> after = User().GetUserData();
    EXPECT_NE(before, after);
    EXPECT_EQ(before->currencyData.currencies[1].amount, 450) << "the old tree is out of date, not freed";
    EXPECT_EQ(after->currencyData.currencies[1].amount, 465) << "both saves are in the store";
    EXPECT_EQ(User().GetUserData(), after) << "no save in between: no new parse";
}

// Names that must survive a restart unchanged, and names that lose only what XML cannot hold or what is past
// the name field's length.
TEST_F(SaveStoreTest, NoUserNameCanMakeTheSavedGameUnreadable) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    // The length limit of 16 counts characters, not bytes: the Persian name has 13 characters in
    // 26 bytes and is kept whole. The name with tabs and line ends is exactly 16 long, and its
    // carriage return must be escaped, since an XML reader turns a bare one into a line feed. In
    // the "bad" case the bytes dropped are invalid UTF-8, the code point U+FFFE and a lone
    // surrogate; the spaces around them remain. The NUL is added as a char because a literal would
    // end there.
    const Case cases[] = {
        {"<b>Rostam</b> &", "<b>Rostam</b> &"},
        {"\"Sohrab\" 'x' ]]>", "\"Sohrab\" 'x' ]]>"},
        {"<!-- --><![CDATA[", "<!-- --><![CDATA"},  // 17 characters: the last is past the field's length
        {"سهراب\u200cپور ۱۲۳", "سهراب\u200cپور ۱۲۳"},
        {"Star \U0001F31F\U0001F3AE", "Star \U0001F31F\U0001F3AE"},
        {" spaced\tname\nl\r\n", " spaced\tname\nl\r\n"},
        {std::string("bell\x07nul") + '\0' + "end\x1B", "bellnulend"},
        {"bad \xFF\xFE utf8 \xEF\xBF\xBE \xED\xA0\x80!", "bad  utf8  !"},
        {std::string(1 << 20, 'n'), std::string(16, 'n')},
    };
    // An unreadable document would start a fresh game with a new id, so an unchanged id shows that
    // the save was read.
    std::string userId = User().GetUserId();
    for (const Case& c : cases) {
        User().SaveUserName(c.typed);
        Restart();
        EXPECT_EQ(User().GetUserId(), userId) << "the saved game still reads";
        EXPECT_EQ(User().GetUserName(), c.kept);
    }
}

// The document of a fixed tree, field by field, against the file that older saved games were written in.
TEST_F(SaveStoreTest, TheDocumentHasTheGoldenForm) {
    UserData tree;
    tree.privateData = {"0123456789abcdef0123456789abcdef", "AbC123", "", 12};
    tree.unlockedData.menuState = true;
    tree.unlockedData.unlockedFeatures = {Feature::StackedCharacter, Feature::DirtyCharacter};
    tree.unlockedData.unlockedBooster = {{Booster::Timer, 3, 30}};
    // The default DateTime must be written in a form that reads back as the default, which is
    // checked at the end.
    tree.currencyData = {At(10, 30), false, DateTime{}, 5, 30, {{CurrencyType::Heart, 4}, {CurrencyType::Coin, 1234}}};
    // The name holds characters that XML must escape, and the 250 milliseconds show whether the
    // fraction of a second survives.
    tree.publicData = {"01234567", "Guest_<&>", At(9, 15, 7) + std::chrono::milliseconds(250), 3};
    tree.preferredData = {std::string("fa-IR"), 1, 0.01f, true, false, 2, At(10, 0, 0, 11)};
    tree.battlePassData.currentTier = 1;
    tree.battlePassData.freeClaimedId = {1, 2};
    tree.ancientClimbData.players = {{"رقیب", 4, {At(11, 0), At(12, 0)}, 1}};
    tree.questData.questTypes = {
        {QuestType::Daily, At(10, 0, 0, 11), 20, QuestStep::Nune, {{QuestType::Daily, 3, 1, TaskState::Lock}}}};
    std::string text = SaveManager::Serialize(tree);

    // Read as binary and compared as one string, so a change in member order, number form,
    // escaping or line ends fails.
    std::ifstream golden(std::string(VORN_TEST_DATA) + "/userdata/UserData.golden.xml", std::ios::binary);
    ASSERT_TRUE(golden);
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(text, expected.str());

    std::shared_ptr<UserData> back = SaveManager::Deserialize<UserData>(text);
    ASSERT_TRUE(back);
    // Writing the tree again catches a member that is written but not read back, without comparing
    // the members one by one.
    EXPECT_EQ(SaveManager::Serialize(*back), text) << "reads back to the same document";
    EXPECT_TRUE(back->currencyData.infinityHeartTime.IsDefault());
    // An empty list must come back empty, not as a list with one blank entry.
    EXPECT_TRUE(back->infinityGameData.playedLevelIds.empty());
    EXPECT_EQ(back->publicData.createDate, tree.publicData.createDate);
}

}  // namespace
}  // namespace vorn
