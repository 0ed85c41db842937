#pragma once
// The settings of a service manager: a JSON config asset under "configs/services/", named like the manager and
// read once when the manager is made. A missing or faulty asset leaves the record's defaults, with a warning.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/records/JsonRecord.h"
#include "platform/Log.h"

namespace vorn {

template <class T>
T LoadServiceConfig(const std::string& name) {
    std::string path = "configs/services/" + name + ".json";
    std::optional<std::string> text = assets::Read(path);
    if (!text) {
        log::Warning("{} - LoadConfig - No config asset {}", name, path);
        return T{};
    }
    std::string error;
    std::optional<T> parsed = records::ParseJson<T>(*text, &error);
    if (!parsed) {
        log::Warning("{} - LoadConfig - {}: {}", name, path, error);
        return T{};
    }
    return std::move(*parsed);
}

// Configs that come in several kinds are told apart by a member of the config itself. ReadKind reads that
// member (absent: the kind's first value); FillAs makes the config of the kind found and fills it.
template <class Kind>
bool ReadKind(const nlohmann::json& in, const char* member, Kind& kind, std::string& error) {
    if (!in.is_object()) {
        error = "expected an object";
        return false;
    }
    auto it = in.find(member);
    return it == in.end() || records::FromJson(*it, kind, &error);
}

template <class Derived, class Base>
bool FillAs(const nlohmann::json& in, std::shared_ptr<Base>& value, std::string& error) {
    auto config = std::make_shared<Derived>();
    if (!records::FromJson(in, *config, &error)) return false;
    value = std::move(config);
    return true;
}

}  // namespace vorn
