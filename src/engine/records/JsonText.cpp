/*
 * Parses JSON text by recursive descent into an nlohmann value, and makes short texts of values
 * and raw bytes for messages. ParseJsonText runs one reader over the text: Document calls Value,
 * which picks a method by the first character and comes back through Object and Array for what
 * they hold. These methods share one position, `at`, and on success leave it just past what they
 * read. A failure records its message and goes up as false through every caller, so reading ends
 * there. JsonPreview goes the other way, from a value to bounded text.
 */
#include "engine/records/JsonText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/text/Unicode.h"

namespace vorn::records {

using text::AppendUtf8;
using text::Utf8SequenceLength;

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Recursive descent; the depth limit bounds the recursion.
class TextReader {
  public:
    explicit TextReader(std::string_view text) : text(text) {}

    bool Document(nlohmann::json& out) {
        // A UTF-8 byte order mark is accepted, but only at the very start.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        // Only white space may follow the value: "1 2" fails here with `at` on the 2.
        return at == text.size() || Fail("unexpected text after the value");
    }

    std::string Error() const { return error; }

  private:
    // The place reported is wherever `at` stands, which is why some methods move it back before
    // they fail. Line and column are counted from the start of the text, so that good input pays
    // nothing for them.
    bool Fail(std::string_view reason) {
        int line = 1, column = 1;
        for (std::size_t i = 0; i < at && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                // Columns count characters, not bytes: the continuation bytes of UTF-8 (10xxxxxx)
                // are passed over, so just after a leading "é" the column is 2.
                column = 1;
            } else if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) {
                ++column;
            }
        }
        error = fmt::format("parse error at line {}, column {}: {}", line, column, reason);
        return false;
    }

    bool More() const { return at < text.size(); }
    bool Next(char c) const { return at < text.size() && text[at] == c; }

    void SkipSpace() {
        while (More() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }

    // depth is the number of arrays and objects around this value; plain values do not raise it.
    bool Value(nlohmann::json& out, int depth) {
        // Reached by empty text and by text that stops after "[" or ":".
        if (!More()) return Fail("unexpected end of text");
        switch (text[at]) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string value;
                if (!String(value)) return false;
                out = std::move(value);
                return true;
            }
            case 't':
                return Word("true", out, true);
            case 'f':
                return Word("false", out, false);
            case 'n':
                return Word("null", out, nullptr);
            default:
                // Anything that starts no other value lands here too, and Number refuses it as
                // "not a JSON value".
                return Number(out);
        }
    }

    // Steps over the closing bracket or quote.
    bool Close() {
        ++at;
        return true;
    }

    // Called before the bracket is stepped over, so the error points at the bracket that went too
    // deep. With a limit of 2, [[1]] would pass and [[[1]]] fail.
    bool Deeper(int depth) {
        return depth <= maxJsonDepth || Fail(fmt::format("nested deeper than {} arrays and objects", maxJsonDepth));
    }

    bool Object(nlohmann::json& out, int depth) {
        if (!Deeper(depth)) return false;
        ++at;
        out = nlohmann::json::object();
        SkipSpace();
        if (Next('}')) return Close();
        while (true) {
            SkipSpace();
            // After a comma the loop comes back here and demands a name, so {"a":1,} fails; the
            // empty object was dealt with before the loop.
            if (!Next('"')) return Fail("expected a member name in quotes");
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (!Next(':')) return Fail("expected ':' after a member name");
            ++at;
            SkipSpace();
            // The member exists before its value is read. A second object under the same name is
            // not merged with the first, because Object starts by resetting its target.
            nlohmann::json& member = out[key];  // a repeated name keeps its last value
            if (!Value(member, depth)) return false;
            SkipSpace();
            if (Next(',')) {
                ++at;
                continue;
            }
            if (Next('}')) return Close();
            return Fail("expected ',' or '}'");
        }
    }

    bool Array(nlohmann::json& out, int depth) {
        if (!Deeper(depth)) return false;
        ++at;
        out = nlohmann::json::array();
        SkipSpace();
        if (Next(']')) return Close();
        while (true) {
            SkipSpace();
            // The element is appended first and filled in place; the array does not grow again
            // until Value returns, so the reference stays good. In "[1,]" the closing bracket
            // reaches Value and is refused.
            if (!Value(out.emplace_back(), depth)) return false;
            SkipSpace();
            if (Next(',')) {
                ++at;
                continue;
            }
            if (Next(']')) return Close();
            return Fail("expected ',' or ']'");
        }
    }

    bool Word(std::string_view word, nlohmann::json& out, nlohmann::json value) {
        // Compares the length of the word and no more: "truex" passes here, and the caller then
        // fails on the x, where it expects a comma, a closing bracket or the end.
        if (text.substr(at, word.size()) != word) return Fail("not a JSON value");
        at += word.size();
        out = std::move(value);
        return true;
    }

    bool Hex4(char32_t& code) {
        // The length is checked once for all four digits, so the loop can index the text without
        // asking More.
        if (at + 4 > text.size()) return Fail("a \\u escape needs four hexadecimal digits");
        code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[at++];
            const int digit = IsDigit(c)             ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return Fail("a \\u escape needs four hexadecimal digits");
            // Each digit moves the earlier ones up four bits: 00E9 ends as 0xE9.
            code = (code << 4) | static_cast<char32_t>(digit);
        }
        return true;
    }

    bool Escape(std::string& out) {
        ++at;  // the backslash
        if (!More()) return Fail("unterminated string");
        const char c = text[at++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out.push_back(c);
                return true;
            case 'b':
                out.push_back('\b');
                return true;
            case 'f':
                out.push_back('\f');
                return true;
            case 'n':
                out.push_back('\n');
                return true;
            case 'r':
                out.push_back('\r');
                return true;
            case 't':
                out.push_back('\t');
                return true;
            case 'u':
                break;
            default:
                // `at` has already passed the letter; stepping back makes the error point at it.
                --at;
                return Fail("unknown escape in a string");
        }
        char32_t code = 0;
        if (!Hex4(code)) return false;
        // A low half with no high half before it. A lone surrogate has no UTF-8 form, so neither
        // half may reach AppendUtf8 by itself.
        if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a \\u escape holds half a surrogate pair");
        if (code >= 0xD800 && code <= 0xDBFF) {
            char32_t low = 0;
            if (text.substr(at, 2) != "\\u") return Fail("a \\u escape holds half a surrogate pair");
            at += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a \\u escape holds half a surrogate pair");
            // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        return true;
    }

    // Appends to out, so callers hand in an empty string. Each round copies a run of plain ASCII
    // in one piece, perhaps an empty one, and then deals with the character that ended it.
    bool String(std::string& out) {
        ++at;  // the opening quote
        while (true) {
            const std::size_t run = at;
            while (More() && text[at] != '"' && text[at] != '\\' && static_cast<unsigned char>(text[at]) >= 0x20 &&
                   static_cast<unsigned char>(text[at]) < 0x80)
                ++at;
            out.append(text.substr(run, at - run));
            if (!More()) return Fail("unterminated string");
            const auto c = static_cast<unsigned char>(text[at]);
            if (c == '"') return Close();
            if (c == '\\') {
                if (!Escape(out)) return false;
            } else if (c < 0x20) {
                return Fail("a control character in a string (write it as an escape)");
            } else {
                // Bytes from 0x80 up are checked and copied a whole sequence at a time, so the
                // finished string holds no broken UTF-8 from the text.
                const std::size_t length = Utf8SequenceLength(text, at);
                if (length == 0) return Fail("bytes in a string that are not UTF-8");
                out.append(text.substr(at, length));
                at += length;
            }
        }
    }

    bool Digits() {
        // Asking for at least one digit is what refuses "1." and "1e".
        if (!More() || !IsDigit(text[at])) return false;
        while (More() && IsDigit(text[at])) ++at;
        return true;
    }

    bool Number(nlohmann::json& out) {
        const std::size_t start = at;
        if (Next('-')) ++at;
        // A leading 0 stands alone: in "012" the number ends after the 0, and the caller fails on
        // the 1.
        if (Next('0')) {
            ++at;
        } else if (!Digits()) {
            at = start;
            return Fail("not a JSON value");
        }
        bool whole = true;
        if (Next('.')) {
            ++at;
            if (!Digits()) return Fail("expected a digit after the decimal point");
            whole = false;
        }
        if (Next('e') || Next('E')) {
            ++at;
            if (Next('+') || Next('-')) ++at;
            if (!Digits()) return Fail("expected a digit in the exponent");
            whole = false;
        }
        const std::string_view token = text.substr(start, at - start);
        const char* first = token.data();
        const char* last = token.data() + token.size();
        // Whole numbers stay exact as integers, signed with a minus sign and unsigned without. The
        // integer branch of Read in JsonRecord.h tells these kinds apart from doubles.
        if (whole) {
            if (token.front() == '-') {
                std::int64_t value = 0;
                if (auto [end, fault] = std::from_chars(first, last, value); fault == std::errc() && end == last) {
                    out = value;
                    return true;
                }
            } else {
                std::uint64_t value = 0;
                if (auto [end, fault] = std::from_chars(first, last, value); fault == std::errc() && end == last) {
                    out = value;
                    return true;
                }
            }
        }
        // Fractions, exponents and whole numbers that do not fit 64 bits end up here:
        // 18446744073709551616 is one past the largest unsigned value and becomes a double.
        double value = 0;
        auto [end, fault] = std::from_chars(first, last, value);
        // from_chars gives the same code for both directions and leaves value unchanged, so the
        // result is chosen here: 1e400 becomes infinity and 1e-400 becomes 0. The infinity is not
        // refused at this point; the number branches of Read do that as out of range.
        if (fault == std::errc::result_out_of_range) {
            // Too large or too small for a double: the power of ten of its first significant digit tells which
            // (0.1e400 is large, 1000e-400 small).
            const bool negative = token.front() == '-';
            value = PowerOfTen(token.substr(negative ? 1 : 0)) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
            if (negative) value = -value;
        } else if (fault != std::errc() || end != last) {
            at = start;
            return Fail("not a number");
        }
        out = value;
        return true;
    }

    // The power of ten of the first digit that is not 0 in a JSON number without its sign; the exponent's own
    // digits are read only as far as they matter.
    static long long PowerOfTen(std::string_view number) {
        const std::size_t e = number.find_first_of("eE");
        const std::string_view mantissa = number.substr(0, e);
        // Without a decimal point, the point counts as standing just after the last digit.
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_of("123456789");
        if (first == std::string_view::npos) return 0;
        // Places count from 0 leftwards of the point and from -1 rightwards. "1000" has first = 0
        // and point = 4, giving 3; "0.1" has first = 2 and point = 1, giving -1.
        long long power =
            first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
        if (e == std::string_view::npos) return power;
        std::string_view exponent = number.substr(e + 1);
        const bool below = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) exponent.remove_prefix(1);
        long long shift = 0;
        // The cap keeps a very long exponent from overflowing shift, and is far beyond what a
        // double can hold.
        for (char digit : exponent) shift = std::min(shift * 10 + (digit - '0'), 1'000'000'000LL);
        // 0.1e400 gives -1 + 400 = 399 and 1000e-400 gives 3 - 400 = -397; the caller looks only
        // at the sign.
        return below ? power - shift : power + shift;
    }

    std::string_view text;
    std::size_t at = 0;
    std::string error;
};

// Cuts `text` to at most `limit` bytes without splitting a UTF-8 sequence.
void CutAt(std::string& text, std::size_t limit) {
    if (text.size() <= limit) return;
    // Moves back while the first byte to be dropped is a continuation byte: "é" cut at 1 becomes
    // empty instead of half a letter. text[cut] exists, because the text is longer than limit.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) --cut;
    text.resize(cut);
}

// The limit is soft here: it is tested before each piece, so out may run past it and JsonPreview
// trims the rest. Its use is to stop the walk early through a large value.
void AppendPreview(const nlohmann::json& value, std::string& out, std::size_t limit, int depth) {
    constexpr int shownDepth = 3;
    if (out.size() > limit) return;
    switch (value.type()) {
        case nlohmann::json::value_t::object: {
            // Three levels are written out and a fourth becomes a mark, so [[[[1]]]] shows as
            // [[[[...]]]]. This also bounds the recursion, however deep the value is.
            if (depth >= shownDepth && !value.empty()) {
                out += "{...}";
                return;
            }
            out.push_back('{');
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (out.size() > limit) break;
                if (!first) out += ", ";
                first = false;
                // Wrapping the key as a value gives it the same quoting, escaping and cutting as
                // any string.
                AppendPreview(nlohmann::json(key), out, limit, depth + 1);
                out += ": ";
                AppendPreview(item, out, limit, depth + 1);
            }
            out.push_back('}');
            return;
        }
        case nlohmann::json::value_t::array: {
            if (depth >= shownDepth && !value.empty()) {
                out += "[...]";
                return;
            }
            out.push_back('[');
            bool first = true;
            for (const nlohmann::json& item : value) {
                if (out.size() > limit) break;
                if (!first) out += ", ";
                first = false;
                AppendPreview(item, out, limit, depth + 1);
            }
            out.push_back(']');
            return;
        }
        case nlohmann::json::value_t::string: {
            std::string shown = value.get_ref<const std::string&>();
            // Cut before dumping, so that at most limit + 1 bytes of a huge string are escaped.
            CutAt(shown, limit + 1);
            // By default dump throws on bytes that are not UTF-8, which a value built in code can
            // hold; a preview for an error message must not fail itself.
            out += nlohmann::json(shown).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
        case nlohmann::json::value_t::number_float: {
            const double number = value.get<double>();
            // dump would write null for these, and the message would hide that the number was too
            // large.
            if (!std::isfinite(number)) {
                out += std::isnan(number) ? "nan" : number > 0 ? "inf" : "-inf";
                return;
            }
            out += value.dump();
            return;
        }
        default:
            out += value.dump();
            return;
    }
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* error) {
    TextReader reader(text);
    nlohmann::json value;
    // On failure the half-filled value is dropped; on success error is left untouched.
    if (reader.Document(value)) return value;
    if (error) *error = reader.Error();
    return std::nullopt;
}

std::string JsonPreview(const nlohmann::json& value, std::size_t limit) {
    constexpr std::string_view cutMark = "...";
    std::string out;
    AppendPreview(value, out, limit, 0);
    if (out.size() > limit) {
        // Leaves room for the mark: with a limit of 10 at most 7 bytes stay. A limit of 3 or less
        // leaves the mark alone.
        CutAt(out, limit > cutMark.size() ? limit - cutMark.size() : 0);
        out += cutMark;
    }
    return out;
}

std::string ShortText(std::string_view text, std::size_t limit) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(std::min(text.size(), limit) + 32);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, at);
        // A byte that begins no valid sequence uses one byte of input but three of the limit, the
        // size of the replacement character.
        const std::size_t shown = length == 0 ? replacement.size() : length;
        // Stops before a character that does not fit: with a limit of 4, "abcé" keeps "abc", since
        // é needs two bytes.
        if (out.size() + shown > limit) break;
        if (length == 0)
            out += replacement;
        else
            out.append(text.substr(at, length));
        at += length == 0 ? 1 : length;
    }
    // The note comes on top of limit and gives the size of the whole input, not of the part left
    // out.
    if (at < text.size()) out += fmt::format("... ({} bytes in all)", text.size());
    return out;
}

}  // namespace vorn::records
