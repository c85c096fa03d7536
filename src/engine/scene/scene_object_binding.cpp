/*
 * Reads the attributes written on an object's template node into its fields. Placement comes first
 * and is worked out in steps that build on each other: lengths, anchor, pinned edges, pivot, then
 * a plain offset. A placement value that cannot be read is rejected through the binder, and
 * reading goes on.
 */
#include "engine/scene/scene_object.h"
#include "engine/templates/binder.h"

namespace velmora::engine {
namespace {

// "top-left", "bottom", "center" and so on, or two fractions.
std::optional<Vector2> ParsePlace(std::string_view text) {
  // Starting from the centre lets one word set its own axis alone: "top" gives (0.5, 1) and
  // "bottom-left" gives (0, 0).
  Vector2 place{0.5f, 0.5f};
  if (ParseValue(text, place)) return place;
  for (const auto word : SplitAt(text, "-")) {
    if (word == "left" || word == "right") {
      place.x = word == "right" ? 1 : 0;
    } else if (word == "top" || word == "bottom") {
      place.y = word == "top" ? 1 : 0;
    } else if (word != "center") {
      return std::nullopt;
    }
  }
  return place;
}

}  // namespace

void SceneObject::Bind(Binder& b) {
  BindPlacement(b);
  b("active", activeSelf);
  b("rotation", rotation);
  b("scale", scale);
  b("minWidth", rules.minSize.x);
  b("minHeight", rules.minSize.y);
  b("maxWidth", rules.maxSize.x);
  b("maxHeight", rules.maxSize.y);
  b("grow", rules.grow);
  b("aspect", rules.aspect);
  b("floating", rules.floating);
  b("tint", tint);
  // Read after tint, which replaces the whole colour, so that a written alpha wins.
  b("alpha", tint.a);
  b("material", material);
  b("palette", palette);
  b("clip", clips);
  b("blocksTaps", blocksTaps);
  b("keepsPictures", keepsPictures);
  b("interactable", interactable);
  b("hitShape", hitShape);
  b("cullingLayer", cullingLayer);
  b("tag", tag);
  // Keeps the low five bits, so the layer ends up within 0 to 31: 33 becomes 1.
  cullingLayer &= 31;
}

void SceneObject::BindPlacement(Binder& b) {
  BindLength(b, Axis::X, "width");
  BindLength(b, Axis::Y, "height");
  std::optional<Insets> margin;
  b("margin", margin);
  if (const std::string* anchor = b.Raw("anchor")) {
    rules.floating = true;
    if (*anchor == "fill") {
      // Default insets stand in for a missing margin, so that all four edges are pinned below.
      margin = margin.value_or(Insets{});
    } else if (const auto place = ParsePlace(*anchor)) {
      anchorMin = anchorMax = pivot = *place;
    } else {
      b.Reject("anchor");
    }
  }
  std::optional<float> left, top, right, bottom;
  if (margin) std::tie(left, top, right, bottom) = std::tie(margin->left, margin->top, margin->right, margin->bottom);
  b("left", left);
  b("top", top);
  b("right", right);
  b("bottom", bottom);
  Pin(Axis::X, left, right);
  Pin(Axis::Y, bottom, top);
  if (const std::string* written = b.Raw("pivot")) {
    const auto place = ParsePlace(*written);
    if (!place) b.Reject("pivot");
    const Vector2 moved = place.value_or(pivot) - pivot;
    // A stretched object keeps its edges where they were pinned.
    if (anchorMin.x != anchorMax.x) anchoredPosition.x += moved.x * sizeDelta.x;
    // With bottom 10 and top 20, sizeDelta.y is -30 and the position -5; moving the pivot from 0.5
    // to 0 makes that -5 + 15 = 10, still 10 above the parent's bottom edge.
    if (anchorMin.y != anchorMax.y) anchoredPosition.y += moved.y * sizeDelta.y;
    pivot = pivot + moved;
  }
  Vector2 offset{0, 0};
  b("pos", offset);
  b("x", offset.x);
  b("y", offset.y);
  anchoredPosition = anchoredPosition + offset;
}

void SceneObject::BindLength(Binder& b, Axis axis, std::string_view attribute) {
  const std::string* written = b.Raw(attribute);
  if (!written || *written == "auto") return;
  rules.On(axis) = *written == "fit" ? Sizing::Fit : *written == "fill" ? Sizing::Fill : Sizing::Fixed;
  if (rules.On(axis) == Sizing::Fixed && !ParseValue(*written, Along(sizeDelta, axis))) b.Reject(attribute);
}

// One edge puts both anchors and the pivot on its side: right 20 alone gives anchors 1, pivot 1
// and position -20. Two edges stretch the object between them: left 10 and right 20 give sizeDelta
// -30 and position -5.
void SceneObject::Pin(Axis axis, std::optional<float> low, std::optional<float> high) {
  if (!low && !high) return;
  rules.floating = true;
  Along(anchorMin, axis) = low ? 0 : 1;
  Along(anchorMax, axis) = high ? 1 : 0;
  if (low && high) {
    Along(pivot, axis) = 0.5f;
    Along(sizeDelta, axis) = -(*low + *high);
    Along(anchoredPosition, axis) = (*low - *high) / 2;
  } else {
    Along(pivot, axis) = low ? 0 : 1;
    Along(anchoredPosition, axis) = low ? *low : -*high;
  }
}

}  // namespace velmora::engine
