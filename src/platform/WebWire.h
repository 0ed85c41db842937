#pragma once
// The messages between the game and its request process (platform/WebProcess.h), over a local socket. Each message
// is its length (4 bytes) and then its body, whose first byte says what it is:
//   Send    id (4), method (1), loopback only (1), time-out in seconds (8), trusted authorities' file, URL, header
//           count (4), each header's name and value, body                                      game -> process
//   Cancel  id (4)                                                                               game -> process
//   Done    id (4), success (1), status (8), error, reply text                                   process -> game
// Strings are their length (4 bytes) and their bytes; numbers are in this machine's byte order, as both ends are the
// same program. A reader takes a message only whole, checks every length against what may come and every field
// against what it may be, and calls anything else malformed: the end that reads one hangs up.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Web.h"

namespace vorn::wire {

enum class Kind : std::uint8_t { Send = 1, Cancel = 2, Done = 3 };

// A request carries at most this many headers.
constexpr std::size_t maxHeaders = 1000;
// A Done message's error text is cut to this.
constexpr std::size_t maxErrorBytes = 4096;
// The largest message body either way: a request, or a whole reply with its error text; with room for the fields.
constexpr std::size_t maxMessageBytes =
    (Web::maxRequestBytes > Web::maxReplyBytes + maxErrorBytes ? Web::maxRequestBytes
                                                               : Web::maxReplyBytes + maxErrorBytes) +
    4096;

// A header the web layer sends: a name without colon, CR, LF or NUL, a value without CR, LF or NUL.
bool HeaderAllowed(std::string_view name, std::string_view value);
// The rest of what a Send carries: a URL, not empty, without CR, LF or NUL; a time-out from 0 (none) to a day; the
// trusted authorities' file name, at most 4096 bytes and without NUL. The game refuses a request that breaks any of
// these before it is written, as the request process takes a message that does for a fault of the game's.
bool UrlAllowed(std::string_view url);
bool TimeoutAllowed(double seconds);
bool AuthoritiesAllowed(std::string_view file);

// Appends one whole message to `out`.
// `loopbackOnly`: the process follows no redirect and uses no proxy for it (Web::SetLoopbackOnly).
void AppendSend(std::string& out, std::uint32_t id, const WebRequest& request, std::string_view authorities,
                bool loopbackOnly = false);
void AppendCancel(std::string& out, std::uint32_t id);
void AppendDone(std::string& out, std::uint32_t id, const WebResponse& response);
// The size a Send message's body has, to refuse a request too large before it is written.
std::size_t SendBytes(const WebRequest& request, std::string_view authorities);

// Takes the body of the first message off the front of `buffer`: nothing (and `buffer` as it was) until the whole
// message has come, and nothing with `malformed` set for a length of 0 or above maxMessageBytes.
std::optional<std::string> TakeMessage(std::string& buffer, bool& malformed);

// A message from the game, as read by the request process.
struct FromGame {
    Kind kind = Kind::Cancel;
    std::uint32_t id = 0;
    WebRequest request;         // for Send
    std::string authorities;    // for Send: the trusted authorities' file, or empty for the system's
    bool loopbackOnly = false;  // for Send
};
// False when the body is not a well-formed Send or Cancel.
bool ReadFromGame(std::string_view body, FromGame& message);
// False when the body is not a well-formed Done.
bool ReadDone(std::string_view body, std::uint32_t& id, WebResponse& response);

}  // namespace vorn::wire
