/*
 * Extracts the host from an absolute URL and converts text to and from percent-encoding. UrlHost()
 * narrows a view step by step, from scheme to authority to host and port, and gives an empty
 * string as soon as a part does not fit. EscapeURL() and UnescapeURL() work byte by byte in a
 * single pass and know nothing of URL structure.
 */
#include "platform/Url.h"

namespace vorn {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool SchemeCharacter(char c, bool first) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

}  // namespace

std::string UrlHost(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || url.substr(colon, 3) != "://") return {};
    for (std::size_t i = 0; i < colon; ++i)
        if (!SchemeCharacter(url[i], i == 0)) return {};
    std::string_view authority = url.substr(colon + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Read differently by different readers: no host at all.
    for (char c : authority)
        if (c == '\\' || static_cast<unsigned char>(c) <= ' ' || c == 127) return {};
    // The user's name and password, if any, end at the authority's last "@".
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host;
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        host = authority.substr(0, close + 1);
        authority.remove_prefix(close + 1);
        if (!authority.empty() && authority.front() != ':') return {};
    } else {
        // For "Host:80" the host is "Host" and ":80" stays behind for the port check. An
        // unbracketed "::1" leaves an empty host and is refused.
        host = authority.substr(0, authority.find(':'));
        authority.remove_prefix(host.size());
    }
    if (host.empty()) return {};
    std::string lower;
    for (char c : host) {
        // Brackets and colons are in the set because a bracketed address passes through here too.
        // "%" and bytes above 127 are refused.
        bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                       c == '[' || c == ']' || c == ':' || (c >= 'A' && c <= 'Z');
        if (!allowed) return {};
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    // What follows the host is a port: digits only.
    if (!authority.empty()) {
        authority.remove_prefix(1);
        for (char c : authority)
            if (c < '0' || c > '9') return {};
    }
    return lower;
}

std::string EscapeURL(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() * 3 / 2);
    for (char c : text) {
        // The shift and mask below need an unsigned value, as char may be signed: byte 0xC3
        // becomes "%C3".
        auto byte = static_cast<unsigned char>(c);
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (unreserved) {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            escaped.push_back(hex[byte >> 4u]);
            escaped.push_back(hex[byte & 15u]);
        }
    }
    return escaped;
}

std::string UnescapeURL(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        int high = -1, low = -1;
        // Both digits must lie inside the text, so a trailing "%4" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            high = HexValue(text[i + 1]);
            low = HexValue(text[i + 2]);
        }
        if (high >= 0 && low >= 0) {
            plain.push_back(static_cast<char>(high * 16 + low));
            // Together with the loop's own step this passes all three characters. Decoded output
            // is not read again: "%2B" gives "+", not a space, and "%2541" gives "%41".
            i += 2;
        } else {
            plain.push_back(text[i] == '+' ? ' ' : text[i]);
        }
    }
    return plain;
}

}  // namespace vorn
