// Reads an XML document into a plain tree.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace dwellmix {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    /// All the text within, that of its descendants included, with the line ends of the file.
    std::string innerText;
    std::vector<XmlElement> children;

    /// Null when the element has no such attribute.
    const std::string* Attribute(std::string_view attribute) const;
};

struct XmlDocument {
    /// Whether `<?xml ...?>` comes before the root.
    bool hasDeclaration = false;
    XmlElement root;
};

Result<XmlDocument> ParseXml(std::string_view text);

}  // namespace dwellmix
