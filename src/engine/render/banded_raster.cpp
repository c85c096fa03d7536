/*
 * Turns an SVG source into one surface by rasterising strips of it on several threads and copying
 * them together. Rasterise reads the root tag, asks MakesExactly whether the source may be cut,
 * then hands RasteriseWhole the same source for each band under a root tag rewritten to show that
 * band alone. The threads share the source and the root, which they only read, and a table of
 * surfaces with a slot for each band. The table is read once all of them have ended.
 */
#include "engine/render/banded_raster.h"

#include <SDL_image.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora::engine {
namespace {

// The root's start tag: its size and view, the rest of its attributes as they stand, and where the tag ends.
struct Root {
  size_t start = 0;
  size_t end = 0;
  std::string kept;
  int width = 0;
  int height = 0;
  int view[4] = {};
};

// Takes the text only where the number fills it: "800" passes, while "800px" and "12.5" stop short
// of the end and fail.
bool ReadWhole(std::string_view text, int& value) {
  const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && at == text.data() + text.size();
}

std::optional<Root> ReadRoot(const std::string& svg) {
  Root root;
  root.start = svg.find("<svg");
  if (root.start == svg.npos) return std::nullopt;
  bool hasWidth = false;
  bool hasHeight = false;
  bool hasView = false;
  size_t end = root.start + 4;
  while (true) {
    const size_t nameStart = svg.find_first_not_of(" \t\r\n", end);
    if (nameStart == svg.npos) return std::nullopt;
    if (svg[nameStart] == '>' || svg[nameStart] == '/') {
      // This is the closing character itself, not the place after it, so that the source from here
      // on closes a rewritten tag.
      root.end = nameStart;
      break;
    }
    const size_t equals = svg.find('=', nameStart);
    const size_t open = equals == svg.npos ? svg.npos : svg.find_first_of("\"'", equals);
    // The closing quote must be of the kind that opened the value, as the other kind may stand
    // inside it.
    const size_t close = open == svg.npos ? svg.npos : svg.find(svg[open], open + 1);
    if (close == svg.npos) return std::nullopt;
    const std::string_view name =
        std::string_view(svg).substr(nameStart, svg.find_first_of(" \t\r\n=", nameStart) - nameStart);
    const std::string_view value = std::string_view(svg).substr(open + 1, close - open - 1);
    if (name == "width") {
      hasWidth = ReadWhole(value, root.width);
    } else if (name == "height") {
      hasHeight = ReadWhole(value, root.height);
    } else if (name == "viewBox") {
      size_t at = 0;
      hasView = true;
      for (int& number : root.view) {
        const size_t from = value.find_first_not_of(' ', at);
        const size_t to = from == value.npos ? value.npos : value.find(' ', from);
        if (from == value.npos || !ReadWhole(value.substr(from, to - from), number)) hasView = false;
        // After the last number `at` rests at the end, so a view with too few fails at the next
        // search: "0 0 800" at its fourth. A fifth number is caught after the loop.
        at = to == value.npos ? value.size() : to;
      }
      hasView = hasView && value.find_first_not_of(' ', at) == value.npos;
    } else if (name == "preserveAspectRatio") {
      return std::nullopt;
    } else {
      // Each attribute brings its own leading space, so the whole string can follow the new tag's
      // text directly.
      root.kept.append(" ").append(svg, nameStart, close + 1 - nameStart);
    }
    end = close + 1;
  }
  if (!hasWidth || !hasHeight || !hasView || root.width <= 0 || root.height <= 0) return std::nullopt;
  // One unit of the view is one of the picture's, so that a band's view is its size.
  if (root.view[2] != root.width || root.view[3] != root.height) return std::nullopt;
  return root;
}

// to_chars writes the shortest digits that read back as the same float, with a decimal point
// whatever the locale.
std::string Number(float value) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  return {digits, written.ptr};
}

}  // namespace

SDL_Surface* BandedRaster::RasteriseWhole(const std::string& svg, bool isWide, int longerSide) {
  // The stream reads the string's own memory without a copy, so `svg` must stay alive until the
  // load is done. Passing 0 for the shorter side leaves the library to work it out from the
  // picture's proportions. The surface is the caller's to free, and null if the load failed.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, isWide ? longerSide : 0, isWide ? 0 : longerSide);
  SDL_RWclose(stream);
  return surface;
}

bool BandedRaster::MakesExactly(const std::string& svg) {
  const auto root = ReadRoot(svg);
  if (!root) return false;
  // Whatever would turn, round or outline a box gives it an edge that is neither upright nor level.
  for (const char* word : {"transform", "stroke", "rx", "ry", "pattern", "style"}) {
    // The words are sought anywhere in the source, not just as attributes, so an id such as
    // "entry" refuses the picture for its "ry". That costs only the speed of bands.
    if (svg.find(word) != svg.npos) return false;
  }
  for (size_t at = svg.find('<'); at != svg.npos; at = svg.find('<', at + 1)) {
    std::string_view name = std::string_view(svg).substr(at + 1);
    // Closing tags are held to the same list as opening ones. A comment reads as a name that is
    // not on it, and so refuses the picture.
    if (name.starts_with('/')) name.remove_prefix(1);
    if (name.starts_with("?xml")) continue;
    name = name.substr(0, name.find_first_of(" \t\r\n/>"));
    if (name != "svg" && name != "rect" && name != "defs" && name != "linearGradient" && name != "stop") return false;
    // A gradient colours a pixel by where it lies, which a band moves: only one that changes along the bands, not
    // across them, takes its colours from what the band leaves as it was (a tall picture's bands being columns, a
    // wide one's rows).
    if (name == "linearGradient" && svg[at + 1] != '/') {
      const std::string_view tag = std::string_view(svg).substr(at, svg.find('>', at) - at);
      const auto attribute = [&tag](std::string_view wanted) -> std::optional<std::string_view> {
        const size_t found = tag.find(" " + std::string(wanted) + "=\"");
        if (found == tag.npos) return std::nullopt;
        // The three characters skipped are the space before the name, the equals sign and the
        // opening quote.
        const size_t from = found + wanted.size() + 3;
        return tag.substr(from, tag.find('"', from) - from);
      };
      const bool isWide = root->width >= root->height;
      const auto first = attribute(isWide ? "y1" : "x1");
      // Equal ends across the bands mean that the colour does not change that way. They are
      // compared as text, so "0" against "0.0" refuses, as does either one missing.
      if (attribute("gradientUnits") != "userSpaceOnUse" || !first || first != attribute(isWide ? "y2" : "x2")) {
        return false;
      }
    }
  }
  return true;
}

SDL_Surface* BandedRaster::Rasterise(const std::string& svg, int longerSide, int bands) {
  const auto root = ReadRoot(svg);
  if (!root || bands < 2 || !MakesExactly(svg)) return nullptr;
  const bool isWide = root->width >= root->height;
  // As the library works out the picture's scale and size.
  const float scale = static_cast<float>(longerSide) / static_cast<float>(isWide ? root->width : root->height);
  const int width = static_cast<int>(std::ceil(static_cast<float>(root->width) * scale));
  const int height = static_cast<int>(std::ceil(static_cast<float>(root->height) * scale));
  // The bands run across the shorter side: rows of a wide picture, columns of a tall one.
  const int across = isWide ? height : width;
  // No band may be left without a pixel, so a picture 3 pixels across is made in 3 bands at most.
  bands = std::min(bands, across);
  std::vector<SDL_Surface*> made(static_cast<size_t>(bands), nullptr);
  const auto band = [&](int index) {
    // Each band ends where the next begins, so rounding leaves neither gap nor overlap: 675 rows
    // in 4 bands split at 168, 337 and 506. The copying below must use the same sum.
    const int first = across * index / bands;
    const int last = across * (index + 1) / bands;
    const float from = static_cast<float>(first) / scale;
    // The last band takes what remains of the view, since its last row may have been rounded up
    // and the row count would then reach past the picture's edge.
    const float length = index + 1 == bands ? static_cast<float>(isWide ? root->height : root->width) - from
                                            : static_cast<float>(last - first) / scale;
    std::string tag = "<svg";
    if (isWide) {
      tag += " width=\"" + std::to_string(root->width) + "\" height=\"" + Number(length) + "\" viewBox=\"" +
             std::to_string(root->view[0]) + " " + Number(static_cast<float>(root->view[1]) + from) + " " +
             std::to_string(root->width) + " " + Number(length) + "\"";
    } else {
      tag += " width=\"" + Number(length) + "\" height=\"" + std::to_string(root->height) + "\" viewBox=\"" +
             Number(static_cast<float>(root->view[0]) + from) + " " + std::to_string(root->view[1]) + " " +
             Number(length) + " " + std::to_string(root->height) + "\"";
    }
    // All the shapes go into every band's source; the narrowed view alone decides which of them
    // show.
    const std::string source = svg.substr(0, root->start) + tag + root->kept + svg.substr(root->end);
    // Each thread writes its own slot of a table sized beforehand, so no lock is needed.
    made[static_cast<size_t>(index)] = RasteriseWhole(source, isWide, longerSide);
  };
  {
    // Leaving this block joins the threads, so the table is complete below it. The calling thread
    // makes the first band itself, hence one helper fewer than there are bands.
    std::vector<std::jthread> helping;
    helping.reserve(static_cast<size_t>(bands - 1));
    for (int index = 1; index < bands; ++index) helping.emplace_back(band, index);
    band(0);
  }
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (int index = 0; index < bands && whole; ++index) {
    SDL_Surface* part = made[static_cast<size_t>(index)];
    const int first = across * index / bands;
    const int count = across * (index + 1) / bands - first;
    // A band may come out with a row or column too many from rounding up, and only `count` of them
    // are copied. One too few, a failed load or another pixel format gives up the whole picture.
    const bool fits = part && part->format->format == SDL_PIXELFORMAT_RGBA32 &&
                      (isWide ? part->w == width && part->h >= count : part->h == height && part->w >= count);
    if (!fits) {
      SDL_FreeSurface(whole);
      whole = nullptr;
      break;
    }
    for (int y = 0; y < (isWide ? count : height); ++y) {
      const auto* row = static_cast<const char*>(part->pixels) + static_cast<ptrdiff_t>(y) * part->pitch;
      char* to = static_cast<char*>(whole->pixels) + static_cast<ptrdiff_t>(isWide ? first + y : y) * whole->pitch +
                 (isWide ? 0 : first * 4);
      std::memcpy(to, row, static_cast<size_t>(isWide ? width : count) * 4);
    }
  }
  // The parts are freed on failure too, also when the whole surface could not be made; the surface
  // returned is the caller's.
  for (SDL_Surface* part : made) {
    if (part) SDL_FreeSurface(part);
  }
  return whole;
}

}  // namespace velmora::engine
