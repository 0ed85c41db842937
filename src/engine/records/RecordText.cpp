/*
 * Converts numbers, booleans and strings to the text used in record files, and numbers and
 * booleans back. The parsers trim XML white space, then accept the whole remaining text or refuse
 * it, and write to the target only on success. The Append functions add to the end of the caller's
 * string without clearing it, so one buffer can take a whole document. Both float widths share the
 * same templates, which handle NaN and the infinities by name before using the standard
 * conversions.
 */
#include "engine/records/RecordText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/text/Unicode.h"

namespace vorn::records {
namespace {

std::string_view TrimSpace(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    text = TrimSpace(text);
    // from_chars takes neither leading white space nor a leading plus, so both have to go before
    // it runs.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    T parsed{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first character it cannot use: "12x" yields 12 with end at the x,
    // and the second test refuses that. A value too large for T sets error, so 3000000000 fails
    // for int but reads as std::int64_t.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

template <class T>
bool ParseReal(std::string_view text, T& value) {
    text = TrimSpace(text);
    if (text == "NaN") {
        value = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (text == "INF" || text == "+INF") {
        value = std::numeric_limits<T>::infinity();
        return true;
    }
    if (text == "-INF") {
        value = -std::numeric_limits<T>::infinity();
        return true;
    }
    // from_chars also takes "nan" and "inf", which XML Schema does not; those are malformed here.
    for (char c : text)
        if (c == 'n' || c == 'N' || c == 'i' || c == 'I') return false;
    return ParseWhole(text, value);
}

// Keep T the caller's own type: to_chars writes the fewest digits that read back to that type, so
// 0.1f gives 0.1, while the same value widened to double would give 0.10000000149011612.
template <class T>
void AppendReal(std::string& out, T value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value > 0 ? "INF" : "-INF";
    } else {
        // The longest shortest-form double, such as -2.2250738585072014e-308, has 24 characters,
        // so the conversion always fits and error needs no test.
        char buffer[32];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, end);
    }
}

}  // namespace

void AppendInteger(std::string& out, std::int64_t value) {
    // The longest value, -9223372036854775808, has 20 characters.
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void AppendFloat(std::string& out, float value) {
    AppendReal(out, value);
}

void AppendDouble(std::string& out, double value) {
    AppendReal(out, value);
}

bool ParseInteger(std::string_view text, int& value) {
    return ParseWhole(text, value);
}

bool ParseInteger(std::string_view text, std::int64_t& value) {
    return ParseWhole(text, value);
}

bool ParseFloat(std::string_view text, float& value) {
    return ParseReal(text, value);
}

bool ParseDouble(std::string_view text, double& value) {
    return ParseReal(text, value);
}

bool ParseBool(std::string_view text, bool& value) {
    text = TrimSpace(text);
    if (text == "true" || text == "1") {
        value = true;
    } else if (text == "false" || text == "0") {
        value = false;
    } else {
        return false;
    }
    return true;
}

void AppendXmlText(std::string& out, std::string_view text) {
    // Bytes are compared unsigned: where char is signed, a byte from 0x80 up would be negative,
    // pass the c < 0x80 test below and be dropped as a control.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // The common case: a run of plain printable ASCII goes over in one append.
        std::size_t run = i;
        while (run < size && bytes[run] >= 0x20 && bytes[run] < 0x80 && bytes[run] != '&' && bytes[run] != '<' &&
               bytes[run] != '>')
            ++run;
        out.append(text.data() + i, run - i);
        i = run;
        if (i >= size) break;
        unsigned char c = bytes[i];
        if (c < 0x80) {
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else if (c == '\r')
                out += "&#xD;";
            else if (c == '\t' || c == '\n')
                out.push_back(static_cast<char>(c));
            ++i;  // other controls are dropped
            continue;
        }
        // A UTF-8 sequence: kept whole when well formed and allowed in XML, else its first byte is dropped.
        char32_t code = 0;
        const std::size_t length = vorn::text::Utf8SequenceLength(text, i, &code);
        const bool valid = length != 0 && code != 0xFFFE && code != 0xFFFF;
        if (valid) {
            out.append(text.data() + i, length);
            i += length;
        } else {
            // Stepping one byte, not a guessed length, lets the scan pick up again at the next
            // valid character.
            ++i;
        }
    }
}

}  // namespace vorn::records
