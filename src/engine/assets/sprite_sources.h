#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/svg_picture.h"

namespace velmora::engine {

// Turns a sprite's address into SVG text. An address is a file of the art folder ("icons/items/key"), a picture in a
// named palette ("icons/chests/closed@epic"), a computed picture ("portraits/Rowan"), or several joined by "+".
class SpriteSources {
 public:
  // Is given the address without its folder.
  using Composer = std::function<SvgPicture(std::string_view name)>;

  explicit SpriteSources(std::filesystem::path artFolder);

  // Addresses in `folder` are from now on computed and not read.
  void AddComposer(std::string folder, Composer composer);

  // Both throw when a file or palette does not exist.
  std::string Svg(std::string_view address) const;
  SvgPicture Picture(std::string_view address) const;

 private:
  const Composer* FindComposer(std::string_view address) const;
  std::string ReadFile(std::string_view address) const;

  std::filesystem::path artFolder;
  std::map<std::string, SvgPalette, std::less<>> palettes;
  std::map<std::string, Composer, std::less<>> composers;
};

}  // namespace velmora::engine
