/*
 * Holds the parts of XML reading and writing that do not depend on the record type; the templates
 * in the header walk the fields and call them. The writers append markup straight to the output
 * string, with names unescaped, while the parse functions fill a pugixml document and pass its
 * result through one shared check.
 */
#include "engine/records/XmlRecord.h"

namespace vorn::records::xml {
namespace {

// Whitespace-only text survives when it is an element's only child (a string of spaces), and indentation
// between elements is dropped.
constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

bool Check(const pugi::xml_parse_result& result, pugi::xml_document& document, std::string& error) {
    if (!result) {
        error = std::string("malformed XML at byte ") + std::to_string(result.offset) + ": " + result.description();
        return false;
    }
    if (!document.document_element()) {
        error = "the XML has no root element";
        return false;
    }
    return true;
}

}  // namespace

// The line break comes before the spaces, so each element starts its own line and nothing trails
// the last one. AppendClose adds no indent: a text value must be followed directly by its end tag,
// and containers call this first.
void AppendIndent(std::string& out, int depth) {
    out.push_back('\n');
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void AppendEmpty(std::string& out, int depth, std::string_view name) {
    AppendIndent(out, depth);
    out.push_back('<');
    out += name;
    out += " />";
}

void AppendOpen(std::string& out, int depth, std::string_view name) {
    AppendIndent(out, depth);
    out.push_back('<');
    out += name;
    out.push_back('>');
}

void AppendClose(std::string& out, std::string_view name) {
    out += "</";
    out += name;
    out.push_back('>');
}

void AppendDeclarationAndRoot(std::string& out, std::string_view name) {
    out += "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<";
    out += name;
    out +=
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">";
}

// Always returns false, so a reader can write "parse || Fail". The path still leads to the failing
// element because readers pop a name only after success.
bool ReadContext::Fail(std::string_view reason, std::string_view text) {
    error.clear();
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i) error.push_back('/');
        error += path[i];
    }
    error += ": ";
    error += reason;
    error += ": '";
    error += text.substr(0, 80);
    error += "'";
    return false;
}

bool ParseDocument(pugi::xml_document& document, const char* text, std::size_t size, std::string& error) {
    // The declaration may name "utf-16"; the bytes are UTF-8 whatever it says.
    return Check(document.load_buffer(text, size, parseOptions, pugi::encoding_utf8), document, error);
}

// The nodes point into the caller's buffer, so it must stay alive and unchanged for as long as the
// document is used.
bool ParseDocumentInPlace(pugi::xml_document& document, char* text, std::size_t size, std::string& error) {
    return Check(document.load_buffer_inplace(text, size, parseOptions, pugi::encoding_utf8), document, error);
}

}  // namespace vorn::records::xml
