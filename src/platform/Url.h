#pragma once
// URL escaping.
#include <string>
#include <string_view>

namespace vorn {

// Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - _ . ~), a space as "%20", so the result
// is safe in a query value, a path segment and a "mailto:" subject or body.
std::string EscapeURL(std::string_view text);
// The reverse; "+" also reads as a space (form encoding). A malformed escape stays as it is.
std::string UnescapeURL(std::string_view text);

}  // namespace vorn
