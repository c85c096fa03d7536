#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct CharacterBaseData;

struct KnownSkinData {
  int32_t skinId = 0;
  bool wasRevealed = false;

  KnownSkinData() = default;
  explicit KnownSkinData(int32_t skinId) : skinId(skinId) {}

  void Fields(Archive& a);
};

// An entry of the book of heroes.
struct KnownHeroData {
  // The hero's base id.
  int32_t id = 0;
  // The highest level at which the player has seen the hero.
  int32_t level = 0;
  bool isOwned = false;
  bool wasRevealed = false;
  int32_t defeatedCount = 0;
  int32_t rescuedCount = 0;
  std::vector<Ref<KnownSkinData>> skins;

  KnownHeroData() = default;
  KnownHeroData(int32_t id, int32_t level, bool isOwned) : id(id), level(level), isOwned(isOwned) {}

  Ref<CharacterBaseData> BaseData() const;
  bool ShouldCharacterBeKnown() const;

  void Fields(Archive& a);
};

}  // namespace velmora
