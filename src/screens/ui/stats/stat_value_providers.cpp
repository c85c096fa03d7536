#include "screens/ui/stats/stat_value_providers.h"

#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void EvoItemTextValueProvider::Initialize() {
  // A new player starts with no hero chosen.
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak(this)](Player&) {
    if (self) self->SetCharacterBaseId(0);
  });
}

int32_t EvoItemTextValueProvider::Amount() const {
  const auto player = localPlayerProvider->LocalPlayer();
  return player && characterBaseId >= 1 ? player->GetEvoItemBalance(characterBaseId) : 0;
}

void EvoItemTextValueProvider::SetCharacterBaseId(int32_t baseId) {
  characterBaseId = baseId;
  onValueChanged(true);
}

void HeroSoulsTextValueProvider::Initialize() {
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak(this)](Player&) {
    if (self) self->SetRank(0);
  });
}

int32_t HeroSoulsTextValueProvider::Amount() const {
  const auto player = localPlayerProvider->LocalPlayer();
  if (!player) return 0;
  const auto souls = [&](int32_t soulRank) {
    const auto item = player->GetInventoryReference(ConsumableItemSystem::HeroSoulItemIdForRank(soulRank),
                                                    PurchaseableItemTypes::HeroSoul);
    return item ? item->itemAmount : 0;
  };
  if (rank >= 1 && rank <= MAX_SOUL_RANK) return souls(rank);
  int32_t total = 0;
  for (int32_t soulRank = 1; soulRank <= MAX_SOUL_RANK; ++soulRank) total += souls(soulRank);
  return total;
}

void HeroSoulsTextValueProvider::SetRank(int32_t value) {
  rank = value;
  onValueChanged(true);
}

}  // namespace velmora
