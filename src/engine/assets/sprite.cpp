/*
 * Parses an SVG once, in the constructor, for its size, view box, pivot, borders, colour names and
 * flatness, and throws ContentError where these can't be had. The parsed tree is then dropped, and
 * Recolored and ShowingPart edit the source as text, so what they don't replace stays as written.
 * A caller that wants both runs Recolored first and hands its result to ShowingPart, which takes
 * size and view from this sprite and not from the text it is given.
 */
#include "engine/assets/sprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/assets/xml_file.h"
#include "engine/templates/values.h"

namespace velmora::engine {
namespace {

constexpr std::string_view VARIABLE_START = "var(--";

struct ColorVariable {
  size_t start;
  size_t end;
  std::string name;
  std::string fallback;
};

// The first closing bracket ends the variable, and `end` lies one past it, so that a search can go
// on from there. With no variable left, `start` is npos, the search for the bracket fails too, and
// one test covers both.
std::optional<ColorVariable> NextVariable(std::string_view svg, size_t from) {
  const size_t start = svg.find(VARIABLE_START, from);
  const size_t close = svg.find(')', start);
  if (close == svg.npos) return std::nullopt;
  const auto words = SplitWords(svg.substr(start + VARIABLE_START.size(), close - start - VARIABLE_START.size()));
  return ColorVariable{start, close + 1, std::string(words.empty() ? "" : words[0]),
                       std::string(words.size() > 1 ? words[1] : "none")};
}

// A missing attribute gives an empty list, which callers take as "not set"; one that is there but
// malformed, or of another count, throws.
std::vector<float> Numbers(const XmlElement& root, std::string_view attribute, size_t count) {
  std::vector<float> numbers;
  const std::string* text = root.Find(attribute);
  if (text && (!ParseNumbers(*text, numbers) || numbers.size() != count)) {
    throw ContentError(root.place.Describe(std::string(attribute) + " needs " + std::to_string(count) + " numbers"));
  }
  return numbers;
}

}  // namespace

Sprite::Sprite(std::string address, std::string source, const std::string& file)
    : address(std::move(address)), svg(std::move(source)), identity(std::hash<std::string>()(svg)) {
  const XmlElement root = ParseXml(svg, file);
  // Text that is no number reads as 0, which the check below turns away; written with the negation
  // outside, it turns away NaN too.
  size = {std::strtof(root.Get("width").c_str(), nullptr), std::strtof(root.Get("height").c_str(), nullptr)};
  if (root.tag != "svg" || !(size.x > 0 && size.y > 0)) {
    throw ContentError(root.place.Describe("a sprite needs an <svg> root with a width and a height"));
  }
  view = {{0, 0}, size};
  canShowPart = true;
  if (const auto box = Numbers(root, "viewBox", 4); !box.empty()) {
    if (box[0] < 0 || box[1] < 0) {
      // A view box that starts below zero has the source's origin inside it, and that point
      // becomes the pivot, with y turned to count from the bottom. For "-10 -30 20 40" it is 10 /
      // 20 = 0.5 across and 1 - 30 / 40 = 0.25 up.
      const Vector2 origin{-box[0] / box[2], 1 + box[1] / box[3]};
      if (Rect{{0, 0}, {1, 1}}.Contains(origin)) pivot = origin;
    }
    view = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    // A box of another shape is laid in the middle of the picture; a part of it would then not be where it seems.
    canShowPart = box[2] > 0 && box[3] > 0 && std::abs(box[2] / box[3] - size.x / size.y) <= 0.001f * size.x / size.y;
  }
  if (const auto slice = Numbers(root, "data-slice", 4); !slice.empty()) {
    borders = {slice[0], slice[1], slice[2], slice[3]};
  }
  for (auto variable = NextVariable(svg, 0); variable; variable = NextVariable(svg, variable->end)) {
    if (std::ranges::find(colorNames, variable->name) == colorNames.end()) colorNames.push_back(variable->name);
  }
  const auto onlyOf = [](const XmlElement& element, std::initializer_list<std::string_view> names) {
    return std::ranges::all_of(element.attributes, [&](const XmlAttribute& attribute) {
      return std::ranges::find(names, attribute.name) != names.end();
    });
  };
  // Flat is claimed only when nothing could vary the colour: an attribute outside these lists,
  // such as a transform or rounded corners, rules it out, and the rectangle must match the view
  // exactly.
  if (root.children.size() == 1 && colorNames.empty() && !IsSliced() &&
      onlyOf(root, {"xmlns", "viewBox", "width", "height"})) {
    const XmlElement& only = root.children[0];
    const auto number = [&only](std::string_view name) { return std::strtof(only.Get(name, "0").c_str(), nullptr); };
    const std::string fill = only.Get("fill");
    isFlat = only.tag == "rect" && only.children.empty() &&
             onlyOf(only, {"x", "y", "width", "height", "fill", "fill-opacity"}) && number("x") == view.min.x &&
             number("y") == view.min.y && number("width") == view.Width() && number("height") == view.Height() &&
             fill.size() == 7 && fill[0] == '#';
  }
}

// Puts the pivot at the origin: 100 by 50 at 0.01 units per pixel, with a centred pivot, runs from
// (-0.5, -0.25) to (0.5, 0.25).
Rect Sprite::Bounds(float unitsPerPixel) const {
  const Vector2 scaled = size * unitsPerPixel;
  const Vector2 corner = -scaled * pivot;
  return {corner, corner + scaled};
}

std::string Sprite::ShowingPart(const std::string& source, const Rect& part) const {
  // The root's own start tag, which gives the size and the view: those three are written anew, the rest kept.
  const size_t start = source.find("<svg");
  if (start == source.npos) return source;
  size_t end = start + 4;
  std::string kept;
  // Each pass takes one attribute and jumps past its closing quote, so a '/' or '>' within a value
  // doesn't end the tag. An unclosed value gives the source back unchanged.
  while (end < source.size() && source[end] != '>' && source[end] != '/') {
    const size_t nameStart = source.find_first_not_of(" \t\r\n", end);
    if (nameStart == source.npos || source[nameStart] == '>' || source[nameStart] == '/') {
      end = nameStart == source.npos ? source.size() : nameStart;
      break;
    }
    const size_t equals = source.find('=', nameStart);
    const size_t open = equals == source.npos ? source.npos : source.find_first_of("\"'", equals);
    const size_t close = open == source.npos ? source.npos : source.find(source[open], open + 1);
    if (close == source.npos) return source;
    const std::string_view name =
        std::string_view(source).substr(nameStart, source.find_first_of(" \t\r\n=", nameStart) - nameStart);
    if (name != "width" && name != "height" && name != "viewBox") {
      kept.append(" ").append(source, nameStart, close + 1 - nameStart);
    }
    end = close + 1;
  }
  // For a size of 100 by 50 and a view of 200 by 100 from the origin, the right half is shown at
  // 50 by 50 with the view box "100 0 100 100".
  const Vector2 shown = size * part.Size();
  const Rect box{view.At(part.min), view.At(part.max)};
  std::string tag = "<svg";
  const auto add = [&tag](const char* before, float value) {
    char digits[32];
    // to_chars ignores the locale, so a decimal comma can't get into the view box.
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    tag.append(before).append(digits, written.ptr);
  };
  add(" width=\"", shown.x);
  add("\" height=\"", shown.y);
  add("\" viewBox=\"", box.min.x);
  add(" ", box.min.y);
  add(" ", box.Width());
  add(" ", box.Height());
  tag += '"';
  // `end` stands at the '>' or '/' of the tag, so a self-closed root stays closed.
  return source.substr(0, start) + tag + kept + source.substr(end);
}

// `copied` is both how far the source is copied and where the search resumes, so a colour filled
// in is not searched for variables itself. `colorOf` is asked at each occurrence, not once per
// name.
std::string Sprite::Recolored(const std::function<std::string(const std::string&)>& colorOf) const {
  std::string result;
  size_t copied = 0;
  while (const auto variable = NextVariable(svg, copied)) {
    const std::string color = colorOf(variable->name);
    result.append(svg, copied, variable->start - copied).append(color.empty() ? variable->fallback : color);
    copied = variable->end;
  }
  return result.append(svg, copied);
}

}  // namespace velmora::engine
