#pragma once
// URL escaping, and the host a URL names.
#include <string>
#include <string_view>

namespace vorn {

// Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - _ . ~), a space as "%20", so the result
// is safe in a query value, a path segment and a "mailto:" subject or body.
std::string EscapeURL(std::string_view text);
// The reverse; "+" also reads as a space (form encoding). A malformed escape stays as it is.
std::string UnescapeURL(std::string_view text);
// The host of an absolute URL ("scheme://[user@]host[:port][/path][?query][#part]"), lower-cased; an IPv6 address
// keeps its brackets ("[::1]"). Empty when the URL has no scheme, no host, or a host with characters that no
// host name or address has (a percent escape, a backslash, a space), so that a caller that trusts only some
// hosts trusts none of those.
std::string UrlHost(std::string_view url);

}  // namespace vorn
