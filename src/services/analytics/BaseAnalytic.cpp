#include "services/analytics/BaseAnalytic.h"

#include <fmt/format.h>

namespace vorn {

std::string JoinParts(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (const auto& part : parts) joined += part + separator;
    if (!joined.empty()) joined.resize(joined.size() - separator.size());
    return joined;
}

std::string NumberText(double value) {
    // fmt writes the shortest form that reads back exactly, with "." whatever the locale.
    return fmt::format("{}", value);
}

}  // namespace vorn
