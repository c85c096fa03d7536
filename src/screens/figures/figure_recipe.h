#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/text/enum.h"
#include "engine/assets/svg_picture.h"

namespace velmora {

class Archive;

VELMORA_ENUM(FigureMovementType, Walk = 0, Fly = 1, Teleport = 2);
VELMORA_ENUM(FigureDeathType, Human = 0, Skeleton = 1, Flying = 2);
VELMORA_ENUM(FigureCustomAnimationType, None = 0, AttackParrot = 1, Blowgun = 2, Voodoo = 3);

// The pieces in one slot, back to front. A single piece may be written without a list.
struct FigurePieces {
  std::vector<std::string> names;

  void Serialize(Archive& a);
};

// What a figure wears, or what a skin changes about it.
struct FigureOutfit {
  std::map<std::string, FigurePieces> slots;
  engine::SvgPalette palette;

  void Fields(Archive& a);
};

struct FigureRecipe : FigureOutfit {
  std::string build = "biped";
  float scale = 1;
  FigureMovementType movement = FigureMovementType::Walk;
  FigureDeathType death = FigureDeathType::Human;
  FigureCustomAnimationType customAnimation = FigureCustomAnimationType::None;
  bool isCrossbow = false;
  // The projectile is the weapon itself.
  bool throwingWeapon = false;
  // The kind of shot; empty for a figure that has none of its own.
  std::string projectile;
  std::map<int, FigureOutfit> skins;

  // A skin that the figure does not have gives its plain outfit.
  FigureOutfit Outfit(int skinId) const;

  void Fields(Archive& a);
};

}  // namespace velmora
