#pragma once
// The JSON form of a record tree, with the field and enumeration names of the XML: a record is an object of
// its fields, a list an array, an enumeration value its member name, a date-time its XML Schema text, an absent
// optional is left out (null reads as absent), a std::map<std::string, V> an object.
//
// Reading fills the fields whose members are present, leaves the others as they were and ignores unknown
// members. A wrong type, a number out of the field's range or an unknown enumeration name is an error that names
// the field's path and quotes the value, shortened ("characters[2].colorType: no such member: \"Pink\"").
// A web reply is read more loosely (ReadReply): there a member that is null, of the wrong type or out of range
// is taken as absent, and the rest is read. Text is read by ParseJsonText (JsonText.h), within its bounds.
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/records/JsonText.h"
#include "engine/records/Record.h"
#include "engine/records/RecordText.h"

namespace vorn::records {

// Specialise for a type with its own JSON form:
//   static void Write(nlohmann::json& out, const T& value);
//   static bool Read(const nlohmann::json& in, T& value, std::string& error);  // error: the reason alone
template <class T>
struct JsonCodec;

template <class T>
concept HasJsonCodec = requires(nlohmann::json& out, const nlohmann::json& in, const T& value, T& target,
                                std::string& error) {
    JsonCodec<T>::Write(out, value);
    { JsonCodec<T>::Read(in, target, error) } -> std::convertible_to<bool>;
};

namespace json {

// The path down to a failing member, kept only while reading.
struct ReadContext {
    std::vector<std::string> path;
    std::string error;
    bool lenient = false;  // a member that fails to read is left as it was (web replies)

    bool Fail(std::string_view reason, const nlohmann::json& value);
};

template <class T>
void Write(nlohmann::json& out, const T& value) {
    if constexpr (HasJsonCodec<T>) {
        JsonCodec<T>::Write(out, value);
    } else if constexpr (HasTextCodec<T>) {
        std::string text;
        TextCodec<T>::Write(value, text);
        out = std::move(text);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            Write(out, *value);
        else
            out = nullptr;
    } else if constexpr (Record<T>) {
        out = nlohmann::json::object();
        ForEachField(value, [&](std::string_view name, const auto& member) {
            using Member = std::remove_cvref_t<decltype(member)>;
            if constexpr (IsOptional<Member>::value)
                if (!member) return;
            Write(out[std::string(name)], member);
        });
    } else if constexpr (IsVector<T>::value) {
        out = nlohmann::json::array();
        for (const auto& item : value) Write(out.emplace_back(), item);
    } else if constexpr (IsStringMap<T>::value) {
        out = nlohmann::json::object();
        for (const auto& [key, item] : value) Write(out[key], item);
    } else if constexpr (Enum<T>) {
        std::string_view name = EnumName(value);
        if (name.empty())
            out = static_cast<std::int64_t>(value);
        else
            out = name;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out = value.ToString();
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
                         std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
        out = value;
    } else {
        static_assert(sizeof(T) == 0, "records: no JSON form for this type");
    }
}

template <class T>
bool Read(const nlohmann::json& in, T& value, ReadContext& context) {
    if constexpr (HasJsonCodec<T>) {
        std::string reason;
        return JsonCodec<T>::Read(in, value, reason) || context.Fail(reason, in);
    } else if constexpr (HasTextCodec<T>) {
        if (!in.is_string()) return context.Fail("expected a string", in);
        return TextCodec<T>::Read(in.get_ref<const std::string&>(), value) || context.Fail("malformed value", in);
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        if (!value) value.emplace();
        return Read(in, *value, context);
    } else if constexpr (Record<T>) {
        if (!in.is_object()) return context.Fail("expected an object", in);
        bool ok = true;
        boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
            if (!ok) return;
            auto it = in.find(field.name);
            if (it == in.end()) return;
            const std::size_t depth = context.path.size();
            context.path.emplace_back(field.name);
            using Member = std::remove_cvref_t<decltype(value.*field.pointer)>;
            if constexpr (std::is_copy_constructible_v<Member>) {
                if (context.lenient) {
                    Member member = value.*field.pointer;
                    if (Read(*it, member, context)) value.*field.pointer = std::move(member);
                    context.path.resize(depth);
                    return;
                }
            }
            ok = Read(*it, value.*field.pointer, context);
            if (ok) context.path.pop_back();
        });
        return ok;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) return context.Fail("expected an array", in);
        value.clear();
        value.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            context.path.push_back("[" + std::to_string(i) + "]");
            if (!Read(in[i], value.emplace_back(), context)) return false;
            context.path.pop_back();
        }
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!in.is_object()) return context.Fail("expected an object", in);
        value.clear();
        for (const auto& [key, item] : in.items()) {
            context.path.push_back(key);
            if (!Read(item, value[key], context)) return false;
            context.path.pop_back();
        }
        return true;
    } else if constexpr (Enum<T>) {
        if (in.is_string()) {
            return EnumFromName(in.get_ref<const std::string&>(), value) || context.Fail("no such member", in);
        }
        if (in.is_number_integer()) {
            int number = 0;
            if (!Read(in, number, context)) return false;
            // A number stands for the member of that value; one that names none is as wrong as an unknown name.
            if (EnumName(static_cast<T>(number)).empty()) return context.Fail("no such member", in);
            value = static_cast<T>(number);
            return true;
        }
        return context.Fail("expected a member name", in);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!in.is_string()) return context.Fail("expected a date-time text", in);
        std::optional<DateTime> parsed = DateTime::Parse(in.get_ref<const std::string&>());
        if (!parsed) return context.Fail("not a date-time", in);
        value = parsed->ToLocal();
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return context.Fail("expected true or false", in);
        value = in.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        if (in.is_number_unsigned()) {
            auto number = in.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return context.Fail("integer out of range", in);
            value = static_cast<T>(number);
            return true;
        }
        if (in.is_number_float()) {
            // A whole number too large for 64 bits reads as a double: past the field's range, that is the fault.
            const double number = in.get<double>();
            const bool beyond =
                !std::isfinite(number) || std::abs(number) > static_cast<double>(std::numeric_limits<T>::max());
            return context.Fail(beyond ? "integer out of range" : "expected an integer", in);
        }
        if (!in.is_number_integer()) return context.Fail("expected an integer", in);
        auto number = in.get<std::int64_t>();
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            return context.Fail("integer out of range", in);
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!in.is_number()) return context.Fail("expected a number", in);
        const double number = in.get<double>();
        if (!std::isfinite(number) || std::abs(number) > static_cast<double>(std::numeric_limits<T>::max()))
            return context.Fail("number out of range", in);
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) return context.Fail("expected a string", in);
        value = in.get_ref<const std::string&>();
        return true;
    } else {
        static_assert(sizeof(T) == 0, "records: no JSON form for this type");
    }
}

}  // namespace json

template <class T>
nlohmann::json ToJson(const T& value) {
    nlohmann::json out;
    json::Write(out, value);
    return out;
}

// Reads `in` into `value`, over what it holds. False on a fault; `error` then names the path and the reason.
template <class T>
bool FromJson(const nlohmann::json& in, T& value, std::string* error = nullptr) {
    json::ReadContext context;
    if (json::Read(in, value, context)) return true;
    if (error) *error = std::move(context.error);
    return false;
}

// Reads a web reply into `value`: as FromJson, except that a member that is null, of the wrong type or out of
// range is left as it was. False only when `in` itself is not of the value's kind (not an object for a record).
template <class T>
bool ReadReply(const nlohmann::json& in, T& value, std::string* error = nullptr) {
    json::ReadContext context;
    context.lenient = true;
    if (json::Read(in, value, context)) return true;
    if (error) *error = std::move(context.error);
    return false;
}

// Parses JSON text into a new value (its defaults where the text is silent), or std::nullopt.
template <class T>
std::optional<T> ParseJson(std::string_view text, std::string* error = nullptr) {
    std::optional<nlohmann::json> in = ParseJsonText(text, error);
    if (!in) return std::nullopt;
    T value{};
    if (!FromJson(*in, value, error)) return std::nullopt;
    return value;
}

}  // namespace vorn::records
