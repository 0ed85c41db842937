#include "engine/records/JsonRecord.h"

namespace vorn::records::json {

bool ReadContext::Fail(std::string_view reason, const nlohmann::json& value) {
    error.clear();
    for (const std::string& step : path) {
        if (!error.empty() && step.front() != '[') error.push_back('.');
        error += step;
    }
    if (error.empty()) error = "(top)";
    error += ": ";
    error += reason;
    std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
    error += ": ";
    error += shown;
    return false;
}

}  // namespace vorn::records::json
