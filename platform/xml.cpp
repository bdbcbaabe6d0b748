/*
 * Parses the text with pugixml, then copies the result into plain structs that own their strings,
 * so that nothing of the parser outlives ParseXml. Malformed text and excessive depth both come
 * back as a Failure.
 */
#include "platform/xml.h"

#include <fmt/core.h>

#include <pugixml.hpp>

namespace dwellmix {
namespace {

// The root counts as depth 1, so 64 nested elements pass and a 65th fails, which bounds the
// recursion of Convert.
constexpr int kMaxDepth = 64;

/// False when the element is nested too deeply.
bool Convert(const pugi::xml_node& node, XmlElement& element, int depth) {
    if (depth > kMaxDepth) return false;
    element.name = node.name();
    for (const auto& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) {
            if (!Convert(child, element.children.emplace_back(), depth + 1)) return false;
            // The child is complete by now, so text joins in document order: <a>x<b>y</b>z</a>
            // gives "xyz" for a.
            element.innerText += element.children.back().innerText;
        } else {
            element.innerText += child.value();
        }
    }
    return true;
}

}  // namespace

const std::string* XmlElement::Attribute(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

Result<XmlDocument> ParseXml(std::string_view text) {
    // pugixml drops the declaration by default, and parse_eol would turn each CR LF into LF.
    constexpr unsigned kOptions = (pugi::parse_default | pugi::parse_declaration) & ~pugi::parse_eol;
    pugi::xml_document parsed;
    if (const auto result = parsed.load_buffer(text.data(), text.size(), kOptions); !result) {
        return Failure{fmt::format("the XML is malformed at byte {}: {}", result.offset, result.description())};
    }
    XmlDocument document{.hasDeclaration = parsed.first_child().type() == pugi::node_declaration};
    if (!Convert(parsed.document_element(), document.root, 1)) return Failure{"the XML is nested too deeply"};
    return document;
}

}  // namespace dwellmix
