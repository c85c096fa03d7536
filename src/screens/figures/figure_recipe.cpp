/*
 * Reads and writes figure recipes and lays a skin over its figure's plain outfit.
 */
#include "screens/figures/figure_recipe.h"

#include "core/json/archive.h"

namespace velmora {
namespace {

constexpr const char* SLOTS[] = {"head",  "face", "hair", "hat",    "body",   "arms",
                                 "hands", "legs", "back", "weapon", "offhand"};

}  // namespace

void FigurePieces::Serialize(Archive& a) {
  if (a.IsReading() && a.IsText()) {
    names.resize(1);
    a.Value(names.front());
  } else {
    a.Value(names);
  }
}

void FigureOutfit::Fields(Archive& a) {
  for (const char* slot : SLOTS) {
    // A slot is touched only if it is present: an empty entry made here would count as a skin's
    // own and hide the figure's pieces in Outfit.
    if (a.IsReading() ? a.Has(slot) : slots.contains(slot)) a(slot, slots[slot]);
  }
  a("palette", palette);
}

FigureOutfit FigureRecipe::Outfit(int skinId) const {
  const auto skin = skins.find(skinId);
  FigureOutfit outfit = skin == skins.end() ? FigureOutfit() : skin->second;
  // `insert` leaves the skin's entries alone, so a skin's "hat" replaces the figure's whole hat
  // list while the slots it does not name carry over.
  outfit.slots.insert(slots.begin(), slots.end());
  outfit.palette.insert(palette.begin(), palette.end());
  return outfit;
}

void FigureRecipe::Fields(Archive& a) {
  FigureOutfit::Fields(a);
  a("build", build);
  a("scale", scale);
  a("movement", movement);
  a("death", death);
  a("customAnimation", customAnimation);
  a("isCrossbow", isCrossbow);
  a("throwingWeapon", throwingWeapon);
  a("projectile", projectile);
  a("skins", skins);
}

}  // namespace velmora
