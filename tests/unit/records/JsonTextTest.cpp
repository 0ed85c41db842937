// The one reader of JSON text: hostile texts are refused or bounded, and it reads every shipped asset as the
// library's own parser does.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/records/JsonRecord.h"

namespace vorn {
namespace {

// Makes arrays nested depth levels deep: Nested(2) is [[]].
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonText, HostileTextIsRefusedWithItsPlace) {
    struct Case {
        std::string text;
        const char* reason;  // a part of the message; "" when the text is taken
    };
    const Case cases[] = {
        {Nested(300000), "nested deeper than 64"},
        {"{\"a\": " + Nested(65) + "}", "nested deeper than 64"},
        {Nested(64), ""},
        {"\"\xff\xfe\"", "not UTF-8"},
        {"\"\xc0\xaf\"", "not UTF-8"},      // an overlong '/'
        {"\"\xed\xa0\x80\"", "not UTF-8"},  // a surrogate written out
        {R"("\ud800")", "half a surrogate pair"},
        {R"("\udc00\ud800")", "half a surrogate pair"},
        {"\"tab\there\"", "control character"},
        {R"({"a": 1} x)", "after the value"},
        {R"({"a" 1})", "expected ':'"},
        {"[01]", "expected ',' or ']'"},
        {"[1.]", "digit after the decimal point"},
        {"[-]", "not a JSON value"},
        {"", "end of text"},
        {"\n\n  {\"a\": tru}", "line 3, column 9"},
    };
    for (const Case& c : cases) {
        // The longest text has 600000 characters, so the trace shows only the first 40.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        std::optional<nlohmann::json> value = records::ParseJsonText(c.text, &error);
        if (*c.reason == '\0') {
            EXPECT_TRUE(value) << error;
            continue;
        }
        EXPECT_FALSE(value);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // rfind with position 0 can match only at the very start, so the message has to begin with
        // this prefix.
        EXPECT_EQ(error.rfind("parse error at line ", 0), 0u) << error;
    }
}

TEST(JsonText, NumbersPastADoubleReadAsInfinities) {
    // 99999999999999999999 is above the largest unsigned 64-bit value, 18446744073709551615, so it
    // becomes a floating-point number, while the extreme signed and unsigned values stay exact
    // integers. 1e-400 is too small for a double and reads as 0.
    std::optional<nlohmann::json> value = records::ParseJsonText(
        R"([1e400, -1e400, 1e-400, 99999999999999999999, -9223372036854775808, 18446744073709551615,
                                   "\ud83d\ude00", 0.5e1, 0.1e400, -0.0001e315, 1000e-400, 0.0e999])");
    ASSERT_TRUE(value);
    const nlohmann::json& v = *value;
    EXPECT_TRUE(std::isinf(v[0].get<double>()) && v[0].get<double>() > 0);
    EXPECT_TRUE(std::isinf(v[1].get<double>()) && v[1].get<double>() < 0);
    EXPECT_EQ(v[2].get<double>(), 0.0);
    EXPECT_TRUE(v[3].is_number_float());
    EXPECT_EQ(v[4].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(v[5].get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
    // The two escapes are halves of one code point, U+1F600, which takes four bytes in UTF-8.
    EXPECT_EQ(v[6], "\xF0\x9F\x98\x80");
    EXPECT_EQ(v[7].get<double>(), 5.0);
    EXPECT_TRUE(std::isinf(v[8].get<double>()) && v[8].get<double>() > 0) << "a fraction with a large exponent";
    // -0.0001e315 is -1e311, beyond the largest double of about 1.8e308, so digits and exponent
    // have to be weighed together.
    EXPECT_TRUE(std::isinf(v[9].get<double>()) && v[9].get<double>() < 0);
    EXPECT_EQ(v[10].get<double>(), 0.0) << "many digits with a small exponent";
    // Zero stays zero whatever its exponent, so a large exponent alone must not give an infinity.
    EXPECT_EQ(v[11].get<double>(), 0.0);
}

// Every JSON file the game ships reads to the same value as the library's parser makes of it.
TEST(JsonText, ReadsEveryShippedAssetAsTheLibraryDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORN_ASSETS_DIR)) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode leaves line ends as they are, so both parsers get the very bytes of the
        // file.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        std::optional<nlohmann::json> ours = records::ParseJsonText(text, &error);
        ASSERT_TRUE(ours) << entry.path() << ": " << error;
        EXPECT_EQ(*ours, nlohmann::json::parse(text)) << entry.path();
        ++files;
    }
    // With an empty or wrong folder the loop would pass without comparing anything, so the number
    // of files is checked too.
    EXPECT_GT(files, 300);
}

// The JSON members carry the field names as they stand. scale starts at 1, so a value that was
// refused can be told from one read as zero.
struct Reply {
    bool success = false;
    std::string country_code;
    int code = 0;
    float scale = 1;
    std::optional<std::string> name;
    std::vector<int> list;
};
VORN_RECORD(Reply, (), (success, country_code, code, scale, name, list))

struct Outer {
    // Holding the reply one level down gives the error paths a first step, as in inner.code.
    std::optional<Reply> inner;
    std::string note;
};
VORN_RECORD(Outer, (), (inner, note))

TEST(JsonText, OutOfRangeNumbersAreTheirMembersError) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The text reader accepts these numbers; they are refused when they meet their field. 1e300
    // fits a double but not a float, whose largest value is about 3.4e38. The twenty nines have
    // already become a double, so the message prints them as 1e+20.
    for (const Case& c : {
             Case{R"({"code": 1e400})", "inner.code: integer out of range: inf"},
             Case{R"({"code": -1e400})", "inner.code: integer out of range: -inf"},
             Case{R"({"code": 99999999999999999999})", "inner.code: integer out of range: 1e+20"},
             Case{R"({"scale": 1e400})", "inner.scale: number out of range: inf"},
             Case{R"({"scale": 1e300})", "inner.scale: number out of range: 1e+300"},
             Case{R"({"list": [1, 1e400]})", "inner.list[1]: integer out of range: inf"},
         }) {
        std::string error;
        EXPECT_FALSE(records::ParseJson<Outer>(std::string(R"({"note": "n", "inner": )") + c.text + "}", &error))
            << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(JsonText, AMessageQuotesABadValueShortened) {
    std::string error;
    // The object, the array in note and Nested(60) make 62 levels, under the limit of 64. The text
    // therefore parses, and the fault is the field's: an array where a string belongs.
    const std::string huge = R"({"note": [")" + std::string(1 << 20, 'x') + R"(", )" + Nested(60) + "]}";
    EXPECT_FALSE(records::ParseJson<Outer>(huge, &error));
    EXPECT_LT(error.size(), 120u) << error;
    EXPECT_EQ(error.rfind("note: expected a string: [\"xxx", 0), 0u) << error;
    // The preview opens four levels, the object and three arrays, and puts three dots in place of
    // what lies deeper.
    EXPECT_EQ(records::JsonPreview(nlohmann::json::parse(R"({"a": [[[[1]]]], "b": "\u00e9\u00e9"})")),
              R"({"a": [[[...]]], "b": "éé"})");
    // Cut inside a two-byte letter, the preview ends before it.
    std::string letters;
    for (int i = 0; i < 50; ++i) letters += "\xc3\xa9";
    const std::string cut = records::JsonPreview(nlohmann::json(letters), 10);
    EXPECT_LE(cut.size(), 10u);
    EXPECT_NO_THROW(nlohmann::json(cut).dump()) << "a cut letter would be bytes that are not UTF-8";
    // The byte 0xff cannot occur in UTF-8 and becomes U+FFFD, three bytes long. The literal is
    // split because c and d are hexadecimal digits and would be taken into the escape.
    EXPECT_EQ(records::ShortText("ab\xff"
                                 "cd",
                                 100),
              "ab\xEF\xBF\xBD"
              "cd");
    // The limit of 10 counts only the text that is kept; the dots and the full size come on top.
    EXPECT_EQ(records::ShortText(std::string(50, 'z'), 10), "zzzzzzzzzz... (50 bytes in all)");
}

TEST(JsonText, AReplyTakesWhatItCanRead) {
    struct Case {
        const char* text;
        Reply expected;
    };
    // A value that cannot be read costs only its own member: in the second text success and both
    // numbers keep their defaults, yet the country is taken. A list with one bad element is
    // dropped whole, so [1, "x"] leaves it empty. 2147483648 is one above the int maximum, so code
    // stays 0.
    const Case cases[] = {
        {R"({"success": true, "country_code": null, "code": 7})", {true, "", 7, 1, {}, {}}},
        {R"({"success": "yes", "country_code": "IR", "code": 1e400, "scale": 1e400})", {false, "IR", 0, 1, {}, {}}},
        {R"({"success": true, "country_code": 5, "name": 3, "list": [1, "x"]})", {true, "", 0, 1, {}, {}}},
        {R"({"success": true, "name": null, "list": [1, 2], "extra": {"deep": [[[1]]]}})",
         {true, "", 0, 1, {}, {1, 2}}},
        {R"({"code": 2147483648, "name": "n"})", {false, "", 0, 1, "n", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<nlohmann::json> tree = records::ParseJsonText(c.text);
        ASSERT_TRUE(tree);
        Reply reply;
        ASSERT_TRUE(records::ReadReply(*tree, reply));
        EXPECT_EQ(reply.success, c.expected.success);
        EXPECT_EQ(reply.country_code, c.expected.country_code);
        EXPECT_EQ(reply.code, c.expected.code);
        EXPECT_EQ(reply.scale, c.expected.scale);
        EXPECT_EQ(reply.name, c.expected.name);
        EXPECT_EQ(reply.list, c.expected.list);
    }
    // Inside a member record the same holds; only a reply that is no object at all is refused.
    Outer outer;
    // The string "7" is not converted to a number, so code keeps 0 while success beside it is
    // still taken.
    ASSERT_TRUE(
        records::ReadReply(*records::ParseJsonText(R"({"inner": {"code": "7", "success": true}, "note": 1})"), outer));
    ASSERT_TRUE(outer.inner);
    EXPECT_TRUE(outer.inner->success);
    EXPECT_EQ(outer.inner->code, 0);
    EXPECT_EQ(outer.note, "");
    std::string error;
    EXPECT_FALSE(records::ReadReply(nlohmann::json::array({1}), outer, &error));
    EXPECT_EQ(error, "(top): expected an object: [1]");
}

}  // namespace
}  // namespace vorn
