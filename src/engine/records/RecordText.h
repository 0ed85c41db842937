#pragma once
// The text forms of record values, shared by the XML and JSON mappers: numbers as in XML Schema (floats in the
// shortest text that reads back to the same value, "NaN", "INF", "-INF"), booleans "true"/"false".
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn::records {

void AppendInteger(std::string& out, std::int64_t value);
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);

// Surrounding XML white space is allowed; anything else malformed gives false.
bool ParseInteger(std::string_view text, int& value);
bool ParseInteger(std::string_view text, std::int64_t& value);
bool ParseFloat(std::string_view text, float& value);
bool ParseDouble(std::string_view text, double& value);
// "true", "false", "1", "0".
bool ParseBool(std::string_view text, bool& value);

// Appends text as XML character data: &, < and > escaped, CR as a reference (so that it survives reading),
// and every character XML 1.0 cannot hold dropped: C0 controls but tab and line feed, U+FFFE, U+FFFF,
// surrogates and bytes that are not UTF-8.
void AppendXmlText(std::string& out, std::string_view text);

}  // namespace vorn::records
