#pragma once
// The XML form of a record tree, the saved-game format:
//
//   <?xml version="1.0" encoding="utf-16"?>
//   <UserData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <privateData>
//       <userId>3f2a...</userId>
//       <email />
//     </privateData>
//     <unlockedFeatures>
//       <Feature>StackedCharacter</Feature>
//     </unlockedFeatures>
//   </UserData>
//
// The declaration names "utf-16" because the document is kept as a string entry of the preference store; the
// bytes are UTF-8 all the same, and reading ignores the declared encoding. One element per field in field
// order, indented two spaces a level; list items are named after their type (records and enumerations by
// their own name, "int", "dateTime", ...); enumeration values by member name; empty strings and lists are
// empty elements; an absent optional is left out; date-times in the XML Schema form (platform/DateTime.h).
//
// Reading fills the fields whose elements are present and leaves every other field as it was, skips elements
// that name no field, and reads a date-time with an offset as the same instant in the device's local time.
#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/Record.h"
#include "engine/records/RecordText.h"

namespace vorn::records {

namespace xml {

void AppendIndent(std::string& out, int depth);
void AppendEmpty(std::string& out, int depth, std::string_view name);
void AppendOpen(std::string& out, int depth, std::string_view name);
void AppendClose(std::string& out, std::string_view name);
void AppendDeclarationAndRoot(std::string& out, std::string_view name);

// The path of element names down to a failing one, kept only while reading.
struct ReadContext {
    std::vector<std::string_view> path;
    std::string error;

    bool Fail(std::string_view reason, std::string_view text);
};

template <class T>
void WriteElement(std::string& out, int depth, std::string_view name, const T& value);

template <class T>
void WriteText(std::string& out, const T& value) {
    if constexpr (HasTextCodec<T>) {
        std::string text;
        TextCodec<T>::Write(value, text);
        AppendXmlText(out, text);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (Enum<T>) {
        std::string_view name = EnumName(value);
        if (name.empty())
            AppendInteger(out, static_cast<std::int64_t>(value));  // not a member: its number, read back alike
        else
            out += name;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        AppendInteger(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendDouble(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendXmlText(out, value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value.AppendTo(out);
    } else {
        static_assert(sizeof(T) == 0, "records: no XML form for this type");
    }
}

template <class T>
void WriteElement(std::string& out, int depth, std::string_view name, const T& value) {
    if constexpr (IsOptional<T>::value) {
        if (value) WriteElement(out, depth, name, *value);
    } else if constexpr (HasTextCodec<T>) {
        AppendOpen(out, depth, name);
        WriteText(out, value);
        AppendClose(out, name);
    } else if constexpr (Record<T>) {
        if constexpr (boost::mp11::mp_empty<Fields<T>>::value) {
            AppendEmpty(out, depth, name);
        } else {
            AppendOpen(out, depth, name);
            ForEachField(value, [&](std::string_view field, const auto& member) {
                WriteElement(out, depth + 1, field, member);
            });
            AppendIndent(out, depth);
            AppendClose(out, name);
        }
    } else if constexpr (IsVector<T>::value) {
        if (value.empty()) {
            AppendEmpty(out, depth, name);
        } else {
            using Item = typename T::value_type;
            AppendOpen(out, depth, name);
            for (const Item& item : value) WriteElement(out, depth + 1, TypeName<Item>(), item);
            AppendIndent(out, depth);
            AppendClose(out, name);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.empty()) {
            AppendEmpty(out, depth, name);
        } else {
            AppendOpen(out, depth, name);
            WriteText(out, value);
            AppendClose(out, name);
        }
    } else {
        static_assert(!IsStringMap<T>::value, "records: maps have no XML form");
        AppendOpen(out, depth, name);
        WriteText(out, value);
        AppendClose(out, name);
    }
}

template <class T>
bool ReadText(std::string_view text, T& value, ReadContext& context) {
    if constexpr (HasTextCodec<T>) {
        return TextCodec<T>::Read(text, value) || context.Fail("malformed value", text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text, value) || context.Fail("not a boolean", text);
    } else if constexpr (Enum<T>) {
        std::string_view trimmed = text;
        while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\n')) trimmed.remove_suffix(1);
        if (EnumFromName(trimmed, value)) return true;
        std::int64_t number = 0;
        if (ParseInteger(trimmed, number)) {
            value = static_cast<T>(number);
            return true;
        }
        return context.Fail("no such member", text);
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        return ParseInteger(text, value) || context.Fail("not an integer", text);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text, value) || context.Fail("not a number", text);
    } else if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(text, value) || context.Fail("not a number", text);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value.assign(text);
        return true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        std::optional<DateTime> parsed = DateTime::Parse(text);
        if (!parsed) return context.Fail("not a date-time", text);
        value = parsed->ToLocal();
        return true;
    } else {
        static_assert(sizeof(T) == 0, "records: no XML form for this type");
    }
}

template <class T>
bool ReadElement(pugi::xml_node node, T& value, ReadContext& context) {
    if constexpr (IsOptional<T>::value) {
        if (!value) value.emplace();
        return ReadElement(node, *value, context);
    } else if constexpr (HasTextCodec<T>) {
        return ReadText(node.child_value(), value, context);
    } else if constexpr (Record<T>) {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view name = child.name();
            bool ok = true;
            bool matched = false;
            boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
                if (matched || name != field.name) return;
                matched = true;
                context.path.push_back(field.name);
                ok = ReadElement(child, value.*field.pointer, context);
                if (ok) context.path.pop_back();
            });
            if (!ok) return false;
        }
        return true;
    } else if constexpr (IsVector<T>::value) {
        using Item = typename T::value_type;
        constexpr std::string_view itemName = TypeName<Item>();
        value.clear();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element || itemName != child.name()) continue;
            Item& item = value.emplace_back();
            context.path.push_back(itemName);
            if (!ReadElement(child, item, context)) return false;
            context.path.pop_back();
        }
        return true;
    } else {
        return ReadText(node.child_value(), value, context);
    }
}

bool ParseDocument(pugi::xml_document& document, const char* text, std::size_t size, std::string& error);
bool ParseDocumentInPlace(pugi::xml_document& document, char* text, std::size_t size, std::string& error);

template <class T>
bool ReadRoot(pugi::xml_document& document, T& root, std::string* error) {
    ReadContext context;
    pugi::xml_node element = document.document_element();
    context.path.push_back(element.name());
    if (ReadElement(element, root, context)) return true;
    if (error) *error = std::move(context.error);
    return false;
}

}  // namespace xml

// Appends the document of `root` to `out` (reserve it once and reuse it to write without allocating).
template <Record T>
void AppendXml(const T& root, std::string& out) {
    constexpr std::string_view name = TypeName<T>();
    xml::AppendDeclarationAndRoot(out, name);
    ForEachField(root, [&](std::string_view field, const auto& member) { xml::WriteElement(out, 1, field, member); });
    out += "\n</";
    out += name;
    out += '>';
}

template <Record T>
std::string ToXml(const T& root) {
    std::string out;
    out.reserve(4096);
    AppendXml(root, out);
    return out;
}

// Reads a document into `root`, over what it holds. False on malformed XML or a malformed value; `error` then
// names the element path ("UserData/currencyData/maxHeart: not an integer: 'x'"), and the fields read before
// the fault keep their new values.
template <Record T>
bool FromXml(std::string_view text, T& root, std::string* error = nullptr) {
    pugi::xml_document document;
    std::string parseError;
    if (!xml::ParseDocument(document, text.data(), text.size(), parseError)) {
        if (error) *error = std::move(parseError);
        return false;
    }
    return xml::ReadRoot(document, root, error);
}

// The same, parsing `text` in place: no copy of the document, which is left scrambled.
template <Record T>
bool FromXmlInPlace(std::string& text, T& root, std::string* error = nullptr) {
    pugi::xml_document document;
    std::string parseError;
    if (!xml::ParseDocumentInPlace(document, text.data(), text.size(), parseError)) {
        if (error) *error = std::move(parseError);
        return false;
    }
    return xml::ReadRoot(document, root, error);
}

// A new record (its defaults where the document is silent), or std::nullopt.
template <Record T>
std::optional<T> ParseXml(std::string_view text, std::string* error = nullptr) {
    T root{};
    if (!FromXml(text, root, error)) return std::nullopt;
    return root;
}

}  // namespace vorn::records
