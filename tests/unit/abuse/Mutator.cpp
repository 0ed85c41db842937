/*
 * Damages a text in one seeded way and returns the result; the input is left as it was. Bit flips
 * and truncation work on the raw bytes, while the other kinds find the values of the document,
 * pick one and change or remove it. When there is nothing to pick, they fall back to bit flips.
 * All choices draw from one generator through Pick, so a result depends on the seed and on the
 * calls made before it: a new draw, or a changed order of draws, changes what each seed produces.
 */
#include "abuse/Mutator.h"

#include <nlohmann/json.hpp>
#include <regex>
#include <vector>

namespace vorn {
namespace {

// Every value of a JSON tree, by pointer.
void Collect(nlohmann::json& node, const nlohmann::json::json_pointer& at,
             std::vector<nlohmann::json::json_pointer>& out) {
    // The node itself goes in before its children, so the root is in the list too, as the empty
    // pointer.
    out.push_back(at);
    if (node.is_object())
        for (auto& [key, value] : node.items()) Collect(value, at / key, out);
    else if (node.is_array())
        for (std::size_t i = 0; i < node.size(); ++i) Collect(node[i], at / i, out);
}

}  // namespace

// The names are used in reports and test names. The empty string is for a value outside the enum.
const char* Mutator::Name(Kind kind) {
    switch (kind) {
        case Kind::BitFlips:
            return "bit flips";
        case Kind::Truncation:
            return "truncation";
        case Kind::WrongType:
            return "wrong type";
        case Kind::AbsurdNumber:
            return "absurd number";
        case Kind::MissingField:
            return "missing field";
    }
    return "";
}

// An index from 0 to count - 1. Zero is handled apart because count - 1 would wrap round to the
// largest size_t; the 0 it returns is then no valid index.
std::size_t Mutator::Pick(std::size_t count) {
    return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

std::string Mutator::BitFlips(std::string text) {
    if (text.empty()) return text;
    // One to eight flips, each at a freshly drawn byte and bit. The length stays the same. Two
    // flips may hit the same bit and cancel out, so the text can come back unchanged.
    for (std::size_t n = 1 + Pick(8); n > 0; --n) text[Pick(text.size())] ^= static_cast<char>(1 << Pick(8));
    return text;
}

std::string Mutator::Truncate(const std::string& text) {
    // Pick stays below the size, so a text that is not empty loses at least its last character and
    // may lose everything.
    return text.substr(0, Pick(text.size()));
}

std::string Mutator::AbsurdNumberText() {
    // Each is a valid JSON number, which Json() relies on when it parses the choice. The one with
    // twenty digits is too big for a 64-bit integer.
    static const char* kNumbers[] = {
        "-1", "-2147483648", "2147483647", "99999999999999999999", "-99999", "1e308", "-1e308", "0", "3.5", "-0.5"};
    return kNumbers[Pick(std::size(kNumbers))];
}

std::string Mutator::Json(const std::string& text, Kind kind) {
    if (kind == Kind::BitFlips) return BitFlips(text);
    if (kind == Kind::Truncation) return Truncate(text);
    // The last argument turns exceptions off; a text that does not parse gives a discarded value
    // instead.
    nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded()) return BitFlips(text);
    std::vector<nlohmann::json::json_pointer> nodes;
    Collect(tree, nlohmann::json::json_pointer(), nodes);
    std::vector<nlohmann::json::json_pointer> chosen;
    for (const auto& at : nodes) {
        const nlohmann::json& node = tree[at];
        // The root is left out for the other kinds: it has no parent to be removed from.
        if (kind == Kind::AbsurdNumber ? node.is_number() : !at.empty()) chosen.push_back(at);
    }
    // Reached by a document such as {}, or by one without numbers when a number is wanted.
    if (chosen.empty()) return BitFlips(text);
    const nlohmann::json::json_pointer at = chosen[Pick(chosen.size())];
    if (kind == Kind::AbsurdNumber) {
        tree[at] = nlohmann::json::parse(AbsurdNumberText());
    } else if (kind == Kind::WrongType) {
        // Drawn without regard to the old value, so a number may also be replaced by another
        // number.
        static const nlohmann::json kOthers[] = {"text",
                                                 7,
                                                 -3.5,
                                                 true,
                                                 nullptr,
                                                 nlohmann::json::array(),
                                                 nlohmann::json::object(),
                                                 nlohmann::json::array({1, "x"})};
        tree[at] = kOthers[Pick(std::size(kOthers))];
    } else {  // missing field: the member or item is removed
        // An object's member is erased by key and an array's item by position, so the items after
        // it move up by one.
        nlohmann::json& parent = tree[at.parent_pointer()];
        if (parent.is_object())
            parent.erase(at.back());
        else
            parent.erase(parent.begin() + static_cast<long>(std::stoul(at.back())));
    }
    return tree.dump(2);
}

std::string Mutator::Xml(const std::string& text, Kind kind) {
    if (kind == Kind::BitFlips) return BitFlips(text);
    if (kind == Kind::Truncation) return Truncate(text);
    // The leaves: <name>text</name> or <name />.
    static const std::regex leaf(R"(<([A-Za-z]+)>([^<]*)</\1>|<([A-Za-z]+) ?/>)");
    std::vector<std::pair<std::size_t, std::size_t>> leaves;
    // Elements with children do not match, since the text between the tags may not contain "<".
    for (auto it = std::sregex_iterator(text.begin(), text.end(), leaf); it != std::sregex_iterator(); ++it)
        leaves.push_back({static_cast<std::size_t>(it->position()), static_cast<std::size_t>(it->length())});
    if (leaves.empty()) return BitFlips(text);
    const auto [from, length] = leaves[Pick(leaves.size())];
    std::string element = text.substr(from, length);
    std::smatch parts;
    // Matched again on the element alone to get at its name: group 1 for <level>6</level>, group 3
    // for <level />.
    std::regex_match(element, parts, leaf);
    const std::string name = parts[1].matched ? parts[1].str() : parts[3].str();
    std::string replaced;
    if (kind == Kind::MissingField) {
        replaced = "";
    } else if (kind == Kind::AbsurdNumber) {
        // <level>6</level> may become <level>-1</level>; an element without text gets an opening
        // and a closing tag.
        replaced = "<" + name + ">" + AbsurdNumberText() + "</" + name + ">";
    } else {
        // Each of these leaves the XML well formed, so the reader gets as far as the field instead
        // of failing on the markup.
        static const char* kOthers[] = {"text",      "",   "true", "12abc", "<a><b>1</b></a>", "2027-13-45T99:99:99",
                                        "&amp;&lt;", "NaN"};
        replaced = "<" + name + ">" + kOthers[Pick(std::size(kOthers))] + "</" + name + ">";
    }
    // Everything outside the chosen element stays byte for byte, unlike Json(), which writes the
    // whole tree anew.
    return text.substr(0, from) + replaced + text.substr(from + length);
}

}  // namespace vorn
