#pragma once
// Digests.
#include <string>
#include <string_view>

namespace vorn {

// MD5 of the bytes of a UTF-8 text, as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view utf8);

}  // namespace vorn
