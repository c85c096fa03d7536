/*
 * Turns the text settings of a palette button into the painting asset that the editor applies on a
 * tap. Bind fills the settings, OnCreated builds the asset from them once, and Select hands the
 * brush to the editor.
 */
#include "screens/map_editing/map_editor_brush.h"

#include <stdexcept>

#include "core/text/string_functions.h"
#include "game/maps/editing/map_painting.h"
#include "screens/map_editing/map_editor.h"

namespace velmora {

namespace {

// Throws for a name outside the enum, with the value and the enum's type in the message, so that a
// mistyped palette setting can be found.
template <typename Enum>
Enum Named(const std::string& value) {
  const auto parsed = ParseEnum<Enum>(value);
  if (!parsed)
    throw std::invalid_argument("the brush's value '" + value + "' is no " +
                                std::string(DescribeEnum(Enum{}).TypeName()));
  return *parsed;
}

// Reads a range with both ends included: "0-3" gives {0, 3}, and a single "5" gives {5, 5}.
std::pair<int32_t, int32_t> Pictures(const std::string& value) {
  const auto parts = Split(value, '-');
  const auto first = ParseInt(parts.front());
  const auto last = parts.size() > 1 ? ParseInt(parts.back()) : first;
  if (!first || !last) throw std::invalid_argument("the brush's pictures '" + value + "' are no range");
  return {*first, *last};
}

}  // namespace

void MapEditorBrush::Bind(Binder& b) {
  Component::Bind(b);
  b("editor", editor);
  b("kind", kind);
  b("label", name);
  b.Optional("value", value);
  b.Optional("overlayType", overlayType);
  b.Optional("marker", marker);
  b("Select", &MapEditorBrush::Select);
}

// The kind decides how the value is read, so a value must fit its kind or this throws. A marker
// brush gets no asset, which is why the editor handles markers before it asks for one.
void MapEditorBrush::OnCreated() {
  using Type = OverworldTerrainOverlayType;
  switch (kind) {
    case Kind::Terrain:
      asset = std::make_shared<OverworldMapTileTerrainEditor>(Named<OverworldTerrainBaseType>(value));
      break;
    case Kind::Decoration: {
      const auto [first, last] = Pictures(value);
      asset = std::make_shared<OverworldMapTileOverlayEditor>(Type::Decorations, first, last);
      break;
    }
    case Kind::Path:
      // A path has one picture, so only the first number of a range counts.
      asset = std::make_shared<OverworldMapTilePathEditor>(Pictures(value).first);
      break;
    case Kind::Blocking: {
      const auto [first, last] = Pictures(value);
      asset = std::make_shared<OverworldMapTileBlockingEditor>(
          overlayType.empty() ? Type::Blocking : Named<Type>(overlayType), first, last);
      break;
    }
    case Kind::Structure:
      asset = std::make_shared<OverworldMapTileStructureEditor>(Named<OverworldObject>(value));
      break;
    case Kind::Vehicle:
      asset = std::make_shared<OverworldMapTileVehicleEditor>(Named<OverworldVehicleType>(value));
      break;
    case Kind::Erase:
      asset = std::make_shared<OverworldMapTileEraser>();
      break;
    case Kind::Marker:
      break;
  }
}

void MapEditorBrush::Select() { editor->SetBrush(*this); }

}  // namespace velmora
