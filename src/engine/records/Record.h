#pragma once
// Records: plain structs whose one field list serves XML (the saved game), JSON (assets, the headless player)
// and enumeration names.
//
//   struct Currency { CurrencyType type = CurrencyType::Coin; int amount = 0; };
//   VORN_RECORD(Currency, (), (type, amount))           // after the struct, in its namespace
//   enum class CurrencyType { Coin, Heart };
//   VORN_ENUM(CurrencyType, Coin, Heart)
//
// Field types: bool, int, std::int64_t, float, double, std::string, DateTime, described enums, records,
// std::optional of those (absent: the element or member is left out), std::vector of those, and (JSON only)
// std::map<std::string, V>. Fields of base records come first. A field list lists the fields in declaration
// order: that is the element order of the XML.
//
// Other types join by specialising records::TextCodec<T> (XML text and JSON string) or records::JsonCodec<T>.
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/DateTime.h"

#define VORN_RECORD(Type, Bases, Members)                                          \
    BOOST_DESCRIBE_STRUCT(Type, Bases, Members)                                    \
    [[maybe_unused]] inline constexpr std::string_view VornTypeName(const Type*) { \
        return #Type;                                                              \
    }

#define VORN_ENUM(Type, ...)                                                       \
    BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)                                         \
    [[maybe_unused]] inline constexpr std::string_view VornTypeName(const Type*) { \
        return #Type;                                                              \
    }

namespace vorn::records {

// Specialise for a type that reads and writes as one text (XML element text, JSON string):
//   static void Write(const T& value, std::string& out);
//   static bool Read(std::string_view text, T& value);  // false: malformed
template <class T>
struct TextCodec;

template <class T>
concept HasTextCodec = requires(const T& value, T& target, std::string& out, std::string_view text) {
    TextCodec<T>::Write(value, out);
    { TextCodec<T>::Read(text, target) } -> std::convertible_to<bool>;
};

template <class T>
concept Enum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

template <class T>
concept Record = std::is_class_v<T> && boost::describe::has_describe_members<T>::value;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

// The fields of a record (its bases' first), as Boost.Describe member descriptors.
template <Record T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// Calls visit(name, field) for each field, in order.
template <class T, class Visit>
requires Record<std::remove_const_t<T>>
void ForEachField(T& record, Visit&& visit) {
    boost::mp11::mp_for_each<Fields<std::remove_const_t<T>>>(
        [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

// The name a type goes by: a record's or enumeration's own, else the XML Schema name ("int", "dateTime").
// These name list items in the XML.
template <class T>
constexpr std::string_view TypeName() {
    if constexpr (Record<T> || Enum<T>)
        return VornTypeName(static_cast<const T*>(nullptr));
    else if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, DateTime>)
        return "dateTime";
    else
        static_assert(sizeof(T) == 0, "records: this type has no name; describe it or give it a TextCodec");
}

// The member name of an enumeration value; "" when the value is no member.
template <Enum E>
std::string_view EnumName(E value) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (name.empty() && member.value == value) name = member.name;
    });
    return name;
}

// The value of a member name (exact match); false when no member has it.
template <Enum E>
bool EnumFromName(std::string_view name, E& value) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (!found && name == member.name) {
            value = member.value;
            found = true;
        }
    });
    return found;
}

// Every member of an enumeration, in declaration order.
template <Enum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto member) { values.push_back(member.value); });
    return values;
}

}  // namespace vorn::records
