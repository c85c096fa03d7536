#pragma once

#include "core/di/inject.h"
#include "game/party/i_most_recently_used_characters_manager.h"

namespace velmora {

class ILocalPlayerProvider;

// Works on the saved list itself, so it follows whichever player is local.
class MostRecentlyUsedCharactersManager final : public IMostRecentlyUsedCharactersManager {
 public:
  static constexpr size_t CAPACITY = 20;

  void UseCharacterBaseData(const CharacterBaseData& baseData) override;
  std::vector<Ref<CharacterBaseData>> MostUsedBaseDatas() override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
