/*
 * Turns requests, cancels and replies into length-prefixed byte messages and back, checking
 * lengths and values on the way in. The Append functions write their fields between Open and
 * Close; on the receiving side TakeMessage cuts one whole body out of a stream buffer, and
 * ReadFromGame or ReadDone walks it with a Reader. Both ends must name the same fields in the same
 * order and widths, since nothing in the bytes tells one field from another. No state is kept
 * between calls: unfinished bytes stay in the caller's buffer.
 */
#include "platform/WebWire.h"

#include <cmath>
#include <cstring>

namespace vorn::wire {
namespace {

// An authorities' file name is at most this many bytes.
constexpr std::size_t kMaxPathBytes = 4096;
// The longest a request's time-out may be: a day.
constexpr double kMaxTimeoutSeconds = 86400;

// The width written is that of the argument's type, so callers cast wherever a field needs a fixed
// size.
template <typename Number>
void Put(std::string& out, Number value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

void PutText(std::string& out, std::string_view text) {
    Put(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
}

// Opens a message: its length, filled in by Close.
std::size_t Open(std::string& out, Kind kind) {
    // An offset, not a pointer: later appends may move the string's storage, and earlier messages
    // may already stand before this one.
    std::size_t at = out.size();
    Put(out, std::uint32_t{0});
    Put(out, static_cast<std::uint8_t>(kind));
    return at;
}

void Close(std::string& out, std::size_t at) {
    // The length leaves out its own 4 bytes: a Cancel appended to an empty string takes 9 bytes
    // and stores 5.
    auto length = static_cast<std::uint32_t>(out.size() - at - sizeof(std::uint32_t));
    std::memcpy(out.data() + at, &length, sizeof length);
}

// Reads fields off the front of a body; once anything is out of place every later read fails too.
class Reader {
  public:
    explicit Reader(std::string_view body) : rest(body) {}

    template <typename Number>
    bool Get(Number& value) {
        if (!ok || rest.size() < sizeof value) return ok = false;
        std::memcpy(&value, rest.data(), sizeof value);
        rest.remove_prefix(sizeof value);
        return true;
    }
    bool GetText(std::string& text, std::size_t limit) {
        std::uint32_t length = 0;
        // The length comes from the other end, so it must pass both the limit and the bytes left
        // before anything is copied.
        if (!Get(length) || length > limit || length > rest.size()) return ok = false;
        text.assign(rest.data(), length);
        rest.remove_prefix(length);
        return true;
    }
    // True when every read succeeded and nothing is left over.
    bool Done() const { return ok && rest.empty(); }

  private:
    std::string_view rest;
    bool ok = true;
};

// The explicit length 3 keeps the NUL in the search set; a plain literal would end at it.
bool HasBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

// The request process joins name and value with a colon into one header line, so a colon in the
// name would move the split and a line break could begin another header.
bool HeaderAllowed(std::string_view name, std::string_view value) {
    return !name.empty() && !HasBreak(name) && !HasBreak(value) && name.find(':') == std::string_view::npos;
}

bool UrlAllowed(std::string_view url) {
    return !url.empty() && !HasBreak(url);
}

// The upper bound also keeps the request process's conversion to milliseconds within a long: 86400
// seconds give 86400000.
bool TimeoutAllowed(double seconds) {
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxTimeoutSeconds;
}

bool AuthoritiesAllowed(std::string_view file) {
    return file.size() <= kMaxPathBytes && file.find('\0') == std::string_view::npos;
}

// Must follow AppendSend field by field. The length prefix is not counted: a 10-byte URL with no
// authorities, headers or body comes to 15 + 4 + 14 + 4 + 4 = 41.
std::size_t SendBytes(const WebRequest& request, std::string_view authorities) {
    constexpr std::size_t text = sizeof(std::uint32_t);
    std::size_t bytes =
        1 + 4 + 1 + 1 + 8 + text + authorities.size() + text + request.url.size() + 4 + text + request.body.size();
    for (const auto& [name, value] : request.headers) bytes += 2 * text + name.size() + value.size();
    return bytes;
}

void AppendSend(std::string& out, std::uint32_t id, const WebRequest& request, std::string_view authorities,
                bool loopbackOnly) {
    std::size_t at = Open(out, Kind::Send);
    Put(out, id);
    Put(out, static_cast<std::uint8_t>(request.method == WebRequest::Method::Post ? 1 : 0));
    Put(out, static_cast<std::uint8_t>(loopbackOnly ? 1 : 0));
    Put(out, request.timeoutSeconds);
    PutText(out, authorities);
    PutText(out, request.url);
    Put(out, static_cast<std::uint32_t>(request.headers.size()));
    for (const auto& [name, value] : request.headers) {
        PutText(out, name);
        PutText(out, value);
    }
    PutText(out, request.body);
    Close(out, at);
}

void AppendCancel(std::string& out, std::uint32_t id) {
    std::size_t at = Open(out, Kind::Cancel);
    Put(out, id);
    Close(out, at);
}

void AppendDone(std::string& out, std::uint32_t id, const WebResponse& response) {
    std::size_t at = Open(out, Kind::Done);
    Put(out, id);
    Put(out, static_cast<std::uint8_t>(response.success ? 1 : 0));
    Put(out, static_cast<std::int64_t>(response.status));
    // ReadDone refuses a longer error, so without the cut the whole answer would be lost.
    PutText(out, std::string_view(response.error).substr(0, maxErrorBytes));
    PutText(out, response.text);
    Close(out, at);
}

std::optional<std::string> TakeMessage(std::string& buffer, bool& malformed) {
    std::uint32_t length = 0;
    if (buffer.size() < sizeof length) return std::nullopt;
    std::memcpy(&length, buffer.data(), sizeof length);
    // Checked before the body has arrived, so a bad length is refused at once instead of letting
    // the buffer grow towards it.
    if (length == 0 || length > maxMessageBytes) {
        malformed = true;
        return std::nullopt;
    }
    if (buffer.size() - sizeof length < length) return std::nullopt;
    std::string body = buffer.substr(sizeof length, length);
    // With 12 bytes buffered and a length of 5, 9 bytes go and 3 stay as the start of the next
    // message.
    buffer.erase(0, sizeof length + length);
    return body;
}

bool ReadFromGame(std::string_view body, FromGame& message) {
    Reader reader(body);
    std::uint8_t kind = 0;
    if (!reader.Get(kind) || !reader.Get(message.id)) return false;
    message.kind = static_cast<Kind>(kind);
    if (message.kind == Kind::Cancel) return reader.Done();
    if (message.kind != Kind::Send) return false;
    std::uint8_t method = 2, loopbackOnly = 2;
    std::uint32_t headers = 0;
    WebRequest& request = message.request;
    if (!reader.Get(method) || !reader.Get(loopbackOnly) || !reader.Get(request.timeoutSeconds) ||
        !reader.GetText(message.authorities, kMaxPathBytes) || !reader.GetText(request.url, Web::maxRequestBytes) ||
        !reader.Get(headers))
        return false;
    if (method > 1 || loopbackOnly > 1 || !TimeoutAllowed(request.timeoutSeconds) || headers > maxHeaders ||
        !UrlAllowed(request.url) || !AuthoritiesAllowed(message.authorities))
        return false;
    request.method = method == 1 ? WebRequest::Method::Post : WebRequest::Method::Get;
    message.loopbackOnly = loopbackOnly == 1;
    // The count has passed the maxHeaders check by now; resizing on the raw value could ask for
    // billions of entries.
    request.headers.resize(headers);
    for (auto& [name, value] : request.headers)
        if (!reader.GetText(name, Web::maxRequestBytes) || !reader.GetText(value, Web::maxRequestBytes) ||
            !HeaderAllowed(name, value))
            return false;
    return reader.GetText(request.body, Web::maxRequestBytes) && reader.Done();
}

// On false, id and response may be partly filled, so they count only after true.
bool ReadDone(std::string_view body, std::uint32_t& id, WebResponse& response) {
    Reader reader(body);
    std::uint8_t kind = 0, success = 2;
    std::int64_t status = -1;
    if (!reader.Get(kind) || kind != static_cast<std::uint8_t>(Kind::Done) || !reader.Get(id) || !reader.Get(success) ||
        !reader.Get(status) || !reader.GetText(response.error, maxErrorBytes) ||
        !reader.GetText(response.text, Web::maxReplyBytes) || !reader.Done())
        return false;
    // An answer is a success without a reason, or a failure with one; a status is three digits or none.
    if (success > 1 || status < 0 || status > 999 || (success == 1) != response.error.empty()) return false;
    response.success = success == 1;
    response.status = static_cast<long>(status);
    return true;
}

}  // namespace vorn::wire
