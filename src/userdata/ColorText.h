#pragma once
// Colours in records are written "#RRGGBB" (opaque) or "#RRGGBBAA".
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/records/Record.h"

namespace vorn::records {

template <>
struct TextCodec<Color> {
    static void Write(const Color& value, std::string& out);
    static bool Read(std::string_view text, Color& value);
};

}  // namespace vorn::records
