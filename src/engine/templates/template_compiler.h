#pragma once

#include <functional>
#include <string>

#include "engine/templates/template.h"

namespace velmora::engine {

class ComponentRegistry;

// Gives the parsed file of a template address, or null when there is none.
using TemplateSource = std::function<const XmlElement*(const std::string& address)>;

// Expands includes, parameters, slots and overrides, and looks up the components. Throws ContentError.
TemplateRef CompileTemplate(const std::string& address, const XmlElement& root, const ComponentRegistry& components,
                            const TemplateSource& source);

// "GreenButton" -> "green_button"
std::string ToSnakeCase(std::string_view name);

}  // namespace velmora::engine
