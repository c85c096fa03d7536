#pragma once

#include "engine/view.h"
#include "game/data/tables/per_enum_data.h"

namespace velmora {

// A list of pictures that an enumeration or an id indexes.
struct SpriteList : std::vector<SpriteRef> {
  // Nothing for an index outside the list.
  template <class Index>
  SpriteRef At(Index index) const {
    return static_cast<size_t>(index) < size() ? (*this)[static_cast<size_t>(index)] : nullptr;
  }
  // The attribute lists addresses; "-" leaves a place empty.
  void Read(Binder& b, std::string_view name);
};

// One picture in each rarity's palette.
struct RaritySprites : PerRarityData<SpriteRef> {
  void Read(Binder& b, std::string_view name);
};

// For code that is no component.
SpriteRef SpriteAt(const std::string& address);

}  // namespace velmora
