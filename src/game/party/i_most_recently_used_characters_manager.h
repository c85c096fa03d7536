#pragma once

#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

struct CharacterBaseData;

// Remembers, in the save, the kinds of hero that the player used last.
class IMostRecentlyUsedCharactersManager {
 public:
  virtual ~IMostRecentlyUsedCharactersManager() = default;

  virtual void UseCharacterBaseData(const CharacterBaseData& baseData) = 0;
  // Most recent first, without the kinds that this version does not know.
  virtual std::vector<Ref<CharacterBaseData>> MostUsedBaseDatas() = 0;
};

}  // namespace velmora
