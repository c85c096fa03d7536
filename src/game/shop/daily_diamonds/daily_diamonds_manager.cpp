/*
 * Tracks the local player's daily diamonds pack on top of the inherited free item, and answers
 * from it what the mine shows. A player who becomes ready or is replaced passes through
 * `Subscribe`, and a change to a pack through `OnPlayerDailyPackUpdated`; both reread
 * `activePack`, from which pack readiness, character and animation follow. Store products are
 * looked up separately, on request, and cached by id.
 */
#include "game/shop/daily_diamonds/daily_diamonds_manager.h"

#include "core/collections/list_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/player.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/store/in_app_purchase_service.h"

namespace velmora {

namespace DD = GameConsts::DailyDiamonds;

void DailyDiamondsManager::Initialize() {
  FreeDailyItemManager::Initialize();
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &DailyDiamondsManager::Subscribe);
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak(this)](Player& player) {
    if (self) self->Subscribe(player);
  });
}

void DailyDiamondsManager::Dispose() {
  if (const Ref<Player> player = subscribed.Lock())
    player->onPlayerDailyPackUpdated.Remove(this, &DailyDiamondsManager::OnPlayerDailyPackUpdated);
  subscribed = {};
}

// Leaves the earlier player's event first, so only one player at a time drives the pack and a
// repeated call with the same player does not add the handler twice. It does not raise the update
// event.
void DailyDiamondsManager::Subscribe(Player& player) {
  if (const Ref<Player> earlier = subscribed.Lock())
    earlier->onPlayerDailyPackUpdated.Remove(this, &DailyDiamondsManager::OnPlayerDailyPackUpdated);
  subscribed = Weak(&player);
  UpdateActivePack();
  player.onPlayerDailyPackUpdated.Add(this, &DailyDiamondsManager::OnPlayerDailyPackUpdated);
}

Ref<Player> DailyDiamondsManager::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

void DailyDiamondsManager::OnPlayerDailyPackUpdated(const std::string& packId) {
  if (!Contains(DD::ALL_PACK_IDS, packId)) return;
  // Reread before the event is raised, so listeners that ask for `ActivePack` get the new state.
  UpdateActivePack();
  OnDailyDiamondsPackUpdated();
}

void DailyDiamondsManager::UpdateActivePack() {
  const Ref<Player> player = subscribed.Lock();
  const Ref<PlayerRewardsPackData> pack = player ? player->GetDiamondsRewardPack() : nullptr;
  // A pack whose days are all collected counts as no pack, so the keeper goes back to sleep.
  activePack = pack && pack->GetNextRewardTier().tier ? pack : nullptr;
}

// Not const, because asking about the free item may refresh it.
bool DailyDiamondsManager::IsReadyToCollectFromStructure() {
  return IsFreeOrAdItemReadyToCollect() || ArePackDiamondsReadyToCollect();
}

bool DailyDiamondsManager::ArePackDiamondsReadyToCollect() const {
  // The unlock moment itself already counts as come.
  return activePack &&
         (activePack->nextUnlock == 0 || timeProvider->Now() >= LocalTimeFromTimestamp(activePack->nextUnlock));
}

int32_t DailyDiamondsManager::CharacterId() const {
  if (!activePack) return DD::CHARACTER_ID_NO_PACK;
  return activePack->id == DD::PREMIUM_PACK_ID ? DD::CHARACTER_ID_PREMIUM_PACK : DD::CHARACTER_ID_BASIC_PACK;
}

PartyAnimationType DailyDiamondsManager::CharacterAnimationType() const {
  return activePack ? PartyAnimationType::MiningNoEquipment : PartyAnimationType::Sleeping;
}

Task<Ref<IAPBase>> DailyDiamondsManager::GetDailyDiamondsIAP(std::string iapId) {
  const auto cached = packIapIdToItem.find(iapId);
  // A cached null does not count as a hit, so an id that found nothing is looked up again on the
  // next call.
  if (cached != packIapIdToItem.end() && cached->second) co_return cached->second;
  if (!co_await purchases->WaitForCatalogue()) co_return nullptr;
  Ref<IAPBase> item = purchases->Item(iapId);
  if (item && item->ItemType() != PurchaseableItemTypes::DailyDiamondsPack) item = nullptr;
  packIapIdToItem[iapId] = item;
  co_return item;
}

}  // namespace velmora
