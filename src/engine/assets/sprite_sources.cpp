/*
 * Resolves a sprite address by taking it apart from the loosest sign to the tightest: "+" joins
 * pictures, "@" recolours one, and what remains is computed by its folder's composer or read from
 * the art folder. Palettes are read once, at construction, while composers can be added later.
 * Failures are thrown as runtime_error.
 */
#include "engine/assets/sprite_sources.h"
#include "core/text/format.h"

#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <stdexcept>

namespace velmora::engine {

SpriteSources::SpriteSources(std::filesystem::path folder) : artFolder(std::move(folder)) {
  const auto file = artFolder / "palettes.xml";
  if (!std::filesystem::exists(file)) return;
  pugi::xml_document document;
  if (const auto result = document.load_file(file.c_str()); !result) {
    throw std::runtime_error(Format("{0}: {1}", file.string(), result.description()));
  }
  for (const pugi::xml_node element : document.document_element().children("Palette")) {
    SvgPalette& palette = palettes[element.attribute("name").value()];
    // This copies the palette's own name in among the colours, hence the erase after it; no colour
    // can be called "name".
    for (const pugi::xml_attribute color : element.attributes()) palette[color.name()] = color.value();
    palette.erase("name");
  }
}

// `folder` must be a single first segment, as FindComposer looks up just what precedes the first
// '/'. Adding to the same folder again replaces its composer.
void SpriteSources::AddComposer(std::string folder, Composer composer) {
  composers[std::move(folder)] = std::move(composer);
}

std::string SpriteSources::Svg(std::string_view address) const {
  // A plain file is handed over untouched, so that it keeps the attributes of its root.
  const bool isPlain = address.find_first_of("+@") == address.npos && !FindComposer(address);
  return isPlain ? ReadFile(address) : Picture(address).Document();
}

SvgPicture SpriteSources::Picture(std::string_view address) const {
  // Splitting at "+" first makes a palette apply to its own part alone: in "a@epic+b" only a is
  // recoloured. The right side may hold further "+" signs and is resolved by recursion.
  if (const size_t plus = address.find('+'); plus != address.npos) {
    return Picture(address.substr(0, plus)).Add(Picture(address.substr(plus + 1)));
  }
  if (const size_t at = address.find('@'); at != address.npos) {
    const auto palette = palettes.find(address.substr(at + 1));
    if (palette == palettes.end()) throw std::runtime_error(Format("unknown palette in sprite '{0}'", address));
    return Picture(address.substr(0, at)).Recolor(palette->second);
  }
  // An address without '/' is its own folder, and the composer then gets all of it, since npos + 1
  // is 0.
  if (const Composer* composer = FindComposer(address)) return (*composer)(address.substr(address.find('/') + 1));
  return SvgPicture::Parse(ReadFile(address));
}

const SpriteSources::Composer* SpriteSources::FindComposer(std::string_view address) const {
  const auto found = composers.find(address.substr(0, address.find('/')));
  return found == composers.end() ? nullptr : &found->second;
}

std::string SpriteSources::ReadFile(std::string_view address) const {
  std::ifstream file;
  // An absolute path would replace the art folder when joined to it. A refused address leaves the
  // stream unopened and so fails just as a missing file does.
  const bool staysInside = !address.starts_with('/') && address.find("..") == address.npos;
  if (staysInside) file.open(artFolder / Format("{0}.svg", address));
  if (!file.is_open()) throw std::runtime_error(Format("no sprite '{0}'", address));
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace velmora::engine
