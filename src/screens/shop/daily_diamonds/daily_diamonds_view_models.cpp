/*
 * Answers what the daily diamonds screen and its cards need to know about the packs, and passes
 * collecting on to the shop's collection code. The screen's view model finds a pack's store
 * product asynchronously, then gets the card's model from the provider, which keeps one per pack
 * id. Each card model reads the bought pack from the manager on every question, so it moves
 * between offered, waiting and ready without being told. Initialize and Dispose must be paired,
 * since they add and remove the listener that relays pack updates to the screen.
 */
#include "screens/shop/daily_diamonds/daily_diamonds_view_models.h"

#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/player_reward_lists.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/daily_diamonds/daily_diamonds_collection.h"
#include "game/shop/daily_diamonds/daily_diamonds_manager.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

namespace DD = GameConsts::DailyDiamonds;

namespace {

// A tier's rewards; none past the end.
const std::vector<Ref<PlayerReward>>& TierRewards(const Ref<PlayerRewardsPackData>& pack, size_t index) {
  // Static, because the function returns a reference and the empty result must outlive the call. A
  // reference to real rewards lasts only as long as the pack itself is held.
  static const std::vector<Ref<PlayerReward>> NONE;
  return pack && index < pack->tiers.size() && pack->tiers[index] ? pack->tiers[index]->rewards : NONE;
}

}  // namespace

std::string DailyDiamondsFreeItemViewModel::FreeItemTitle() const { return DD::FREE_DIAMOND_TITLE; }

IFreeDailyItemManager& DailyDiamondsFreeItemViewModel::Manager() { return manager->FreeItemManager(); }

std::string DailyDiamondsFreeItemViewModel::FreeItemAnalyticsId() const { return DD::FREE_DIAMOND_ANALYTICS_ID; }

std::string DailyDiamondsFreeItemViewModel::FreeAdItemAnalyticsId() const { return DD::FREE_AD_DIAMOND_ANALYTICS_ID; }

Ref<PlayerRewardsPackData> DailyDiamondsPackItemViewModel::ActivePack() const {
  const Ref<PlayerRewardsPackData> pack = manager->ActivePack();
  // The manager knows one active pack, while there is a card model for each product. With the
  // basic pack bought, the premium card's model gets null here and so still counts as offered.
  return dailyItem && pack && pack->id == dailyItem->BundleId() ? pack : nullptr;
}

Ref<PlayerRewardsPackData> DailyDiamondsPackItemViewModel::Definition() const {
  return dailyItem ? PlayerRewardsPackData::GetPack(dailyItem->BundleId()) : nullptr;
}

int64_t DailyDiamondsPackItemViewModel::NextUnlock() const {
  const Ref<PlayerRewardsPackData> pack = ActivePack();
  return pack ? LocalSecondsUntilTimestamp(pack->nextUnlock) : 0;
}

// Exactly one of this and IsWaitingToCollect is true for a bought pack at a given time; both are
// false without one. The unlock moment itself counts as ready, provided it is no longer in the
// future.
bool DailyDiamondsPackItemViewModel::IsPackReadyToCollect() const {
  const Ref<PlayerRewardsPackData> pack = ActivePack();
  return pack && !IsInFuture(pack->nextUnlock, *timeProvider);
}

bool DailyDiamondsPackItemViewModel::IsWaitingToCollect() const {
  const Ref<PlayerRewardsPackData> pack = ActivePack();
  return pack && IsInFuture(pack->nextUnlock, *timeProvider);
}

bool DailyDiamondsPackItemViewModel::IsPremiumPack() const {
  return dailyItem && dailyItem->BundleId() == DD::PREMIUM_PACK_ID;
}

void DailyDiamondsPackItemViewModel::GetMoreDiamondsPressedHandler() {
  if (const auto screens = MapScreensManager::NullableInstance()) screens->ShowDiamondsShop();
}

void DailyDiamondsPackItemViewModel::CollectPack() {
  const Ref<PlayerRewardsPackData> pack = ActivePack();
  const Ref<Player> player = manager->LocalPlayer();
  // The overlay grants what it shows: without one the day stays due rather than being spent for nothing.
  const auto presentation = presentations->Get();
  // No separate check of dailyItem is needed for the call below, because ActivePack() is null
  // without it.
  if (!pack || !player || !presentation.IsOk() || !presentation.Value()) return;
  DailyDiamondsCollection::CollectDay(*player, *pack, dailyItem->AnalyticsIdWithFallback(),
                                      {.presentation = *presentation.Value(),
                                       .saves = *saveGameService,
                                       .analytics = *analytics,
                                       .time = *timeProvider});
}

std::string DailyDiamondsPackItemViewModel::ResolvePackTitleText() const {
  const Ref<PlayerRewardsPackData> pack = ActivePack();
  // An offered pack is titled by its product, while a bought one is titled by the reward that
  // comes next.
  if (!pack) return dailyItem ? DD::PackTitleText(dailyItem->BundleId()) : "";
  const auto [tier, day] = pack->GetNextRewardTier();
  if (tier && tier->days == PlayerRewardsTier::INSTANT) return DD::INSTANT_DIAMONDS;
  // The instant tier is left out of the total, so the counter runs over the daily tiers alone:
  // with day 3 and 30 such tiers the text is built from 3 and 30.
  return DD::DaysCounterText(day, pack->GetTiersCountWithoutInstant());
}

int32_t DailyDiamondsPackItemViewModel::GetCurrentTierRewardsAmount() const {
  const Ref<PlayerRewardsPackData> pack = ActivePack();
  const auto next = pack ? pack->GetNextRewardTier().tier : nullptr;
  return next ? PlayerRewardExtensionMethods::FirstAmount(next->rewards) : 0;
}

// Reads the product's definition, not the player's pack, so an offer can show its amounts before
// anything is bought. Tier 0 is the payment at purchase and tier 1 stands for the days after it; a
// missing tier has no rewards to count.
int32_t DailyDiamondsPackItemViewModel::GetSecondTierRewardsAmount() const {
  return PlayerRewardExtensionMethods::FirstAmount(TierRewards(Definition(), 1));
}

int32_t DailyDiamondsPackItemViewModel::GetInitialRewardsAmount() const {
  return PlayerRewardExtensionMethods::FirstAmount(TierRewards(Definition(), 0));
}

Ref<IDailyDiamondsPackItemViewModel> DailyDiamondsPackItemViewModelProvider::GetPackModelByPackId(
    const std::string& packId, const Ref<IAPBase>& dailyItem) {
  // The lookup inserts an empty entry for a new id, which is then filled in place through the
  // reference. On later calls the given product is ignored and the model keeps its first one.
  Ref<DailyDiamondsPackItemViewModel>& model = packItemViewModelCache[packId];
  if (!model) model = container->Create<DailyDiamondsPackItemViewModel>(dailyItem);
  return model;
}

void DailyDiamondsScreenViewModel::Initialize() {
  manager->OnDailyDiamondsPackUpdated.Add(this, &DailyDiamondsScreenViewModel::PackUpdated);
}

void DailyDiamondsScreenViewModel::Dispose() {
  manager->OnDailyDiamondsPackUpdated.Remove(this, &DailyDiamondsScreenViewModel::PackUpdated);
}

bool DailyDiamondsScreenViewModel::IsPackActive() const { return static_cast<bool>(manager->ActivePack()); }

int32_t DailyDiamondsScreenViewModel::CharacterId() const { return manager->CharacterId(); }

PartyAnimationType DailyDiamondsScreenViewModel::CharacterAnimationType() const {
  return manager->CharacterAnimationType();
}

std::string DailyDiamondsScreenViewModel::ActivePackId() const {
  const Ref<PlayerRewardsPackData> pack = manager->ActivePack();
  if (!pack) VortisanLogger::LogError("Active pack is null on initializing active pack - shouldn't happen");
  return pack ? pack->id : "";
}

Task<Ref<IDailyDiamondsPackItemViewModel>> DailyDiamondsScreenViewModel::PackModel(std::string packId) {
  // The store's answer may come after the screen's view model is gone, so it is checked through a
  // weak reference before the provider is touched. The pack id is taken by value so that it lives
  // in the coroutine across the wait.
  const Weak<DailyDiamondsScreenViewModel> self(this);
  const Ref<IAPBase> item = co_await manager->GetDailyDiamondsIAP(packId);
  if (!item || !self) co_return nullptr;
  co_return provider->GetPackModelByPackId(packId, item);
}

}  // namespace velmora
