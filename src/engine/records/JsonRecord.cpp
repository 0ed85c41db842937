/*
 * Builds the error text from the path that the readers left in the context, and returns false so
 * that they can return the call itself.
 */
#include "engine/records/JsonRecord.h"

namespace vorn::records::json {

bool ReadContext::Fail(std::string_view reason, const nlohmann::json& value) {
    error.clear();
    for (const std::string& step : path) {
        if (!error.empty() && step.front() != '[') error.push_back('.');
        error += step;
    }
    // An empty path means that the outermost value failed.
    if (error.empty()) error = "(top)";
    error += ": ";
    error += reason;
    error += ": ";
    error += JsonPreview(value);
    return false;
}

}  // namespace vorn::records::json
