/*
 * Turns the local player's treasury data into the shop's chest cells and carries a press through
 * to opened rewards. A press enters at AttemptBuyShopItem and, unless refused, leads to a
 * confirmation event, straight to CompletePurchase, or to a rewarded video whose result returns
 * through AdViewResultHandler. Faction, level and items are read anew on each call; only the
 * chests for the odds are cached, and they are rebuilt when the faction or level differs. A
 * second, separate view model picks and shuffles a tavern's heroes for the orb display.
 */
#include "screens/shop/chest_shop/chests_shop_panel_view_model.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "core/signals/signal_bus.h"
#include "game/data/data_loader.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/rewards/generation/chests/chest_rewards_provider.h"
#include "game/save/chests/player_chest.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/home_signals.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/summons/tavern_type_extensions.h"
#include "game/shop/treasury/shop_chests.h"
#include "screens/shop/shop/shop_item.h"

namespace velmora {

namespace {

constexpr char ALREADY_PURCHASED[] = "Pressed an already purchased item - shouldn't happen";

}  // namespace

// Null without a local player or treasury data, and the readers below turn that into a neutral
// answer such as ChestFaction::All, an empty title or index 0. The pointer is a plain view into
// the player's data, so it is fetched for each use and not kept.
PlayerTreasuryData* ChestsShopPanelViewModel::TreasuryData() const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  return player ? player->Data().treasuryData.Get() : nullptr;
}

ChestFaction ChestsShopPanelViewModel::GetChestFaction() const {
  const PlayerTreasuryData* treasury = TreasuryData();
  return treasury ? treasury->ActiveFaction() : ChestFaction::All;
}

bool ChestsShopPanelViewModel::ShowSpecialOverlay() const {
  const PlayerTreasuryData* treasury = TreasuryData();
  return treasury && treasury->isSpecial;
}

std::string ChestsShopPanelViewModel::SpecialOverlayText() const {
  const PlayerTreasuryData* treasury = TreasuryData();
  return treasury ? treasury->specialTitle : std::string();
}

std::pair<int32_t, int32_t> ChestsShopPanelViewModel::ChestLevelAndXp() const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  return player ? player->ChestLevelsManager()->ChestLevelAndTotalXp(GetChestFaction()) : std::pair{0, 0};
}

bool ChestsShopPanelViewModel::IsAdReady() const { return adsManager->IsAdReady(IAdsManager::PLACEMENT_FREE_CHEST); }

std::optional<TavernType> ChestsShopPanelViewModel::PossibleOrbsTavern() const {
  // Chests of every faction, as they are until a tavern has been visited, come from no tavern of their own.
  const ChestFaction faction = GetChestFaction();
  if (faction == ChestFaction::All) return std::nullopt;
  return GetTavernType(faction);
}

// An index without an item leaves the cell and its badge as they were.
void ChestsShopPanelViewModel::InitItemAtIndex(ShopItem& shopItem, int32_t index, SceneObject* badge) {
  const PlayerTreasuryData* treasury = TreasuryData();
  const Ref<PlayerFortItemData> item = treasury ? treasury->GetItemByIndex(index) : nullptr;
  if (!item) return;
  shopItem.Init(item);
  // One answer drives both the cell and the badge, so a free chest that can't be taken right now
  // shows as purchased and without a badge.
  const bool canPurchase = item->CanPurchase(IsAdReady());
  shopItem.SetPurchased(!canPurchase, false);
  if (badge) badge->SetActive(canPurchase && item->IsFree());
}

// Compares addresses, not contents: a different object describing the same chest does not count as
// the shop's.
bool ChestsShopPanelViewModel::IsShopItem(const PlayerFortItemData& item) const {
  const PlayerTreasuryData* treasury = TreasuryData();
  if (!treasury) return false;
  for (int32_t i = 0; i < treasury->ItemCount(); ++i) {
    if (treasury->GetItemByIndex(i).Get() == &item) return true;
  }
  return false;
}

void ChestsShopPanelViewModel::AttemptBuyShopItem(const Ref<PlayerFortItemData>& item) {
  // Asked again at the press, because the advert's readiness may have changed since the cell was
  // drawn.
  if (!item || !item->CanPurchase(IsAdReady())) {
    VortisanLogger::LogError(ALREADY_PURCHASED);
    return;
  }
  analytics->ReportItemClicked(item->PurchaseDisplayName());
  // A paid chest goes no further than the event here; the purchase happens when CompletePurchase
  // is called for it.
  if (!item->IsFree()) {
    OnShowConfirmation(item);
    return;
  }
  if (item->TimesPurchased() == 0) {
    CompletePurchase(item, false);
    return;
  }
  // The second free chest is the advert's.
  currentChestInfoData = item;
  // The video may end after this view model is gone, so the callback holds it weakly and then does
  // nothing.
  const Weak<ChestsShopPanelViewModel> self(this);
  adsManager->ShowRewardedVideo(IAdsManager::PLACEMENT_FREE_CHEST, [self](AdsResult result) {
    if (self) self->AdViewResultHandler(result);
  });
}

void ChestsShopPanelViewModel::AdViewResultHandler(AdsResult result) {
  // Takes the pending item out of the field whatever the result, so a failed or skipped advert
  // leaves nothing behind. The local reference also keeps the item alive while CompletePurchase,
  // which receives it by reference, clears that field.
  const Ref<PlayerFortItemData> item = std::exchange(currentChestInfoData, nullptr);
  if (result == AdsResult::RewardPlayer && item) {
    CompletePurchase(item, true);
    return;
  }
  // Whether another advert is ready may have changed with this one.
  OnRefreshRequired();
}

void ChestsShopPanelViewModel::CompletePurchase(const Ref<PlayerFortItemData>& item, bool isFromAd) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player || !item) return;
  const ShopChests::Opened opened = ShopChests::Buy(*player, *item);
  // The view shows them, and the presentation keeps them as earned until they are collected; the count and the
  // earned rewards are saved together.
  if (opened.chest) OnRewardReceived(opened.chest, opened.rewards, opened.isFreeChest, isFromAd);
  saveGameService->RequestSaveGame(true);
  OnRefreshRequired();
  projectSignalBus->Fire(ShopChestPurchasedSignal{});
  currentChestInfoData = nullptr;
}

void ChestsShopPanelViewModel::OnDisplayedHandler() {
  // Dropping an earlier subscription first keeps it to one when the panel is displayed twice
  // without being hidden, so a finished animation refreshes the panel once.
  signalBus->TryUnsubscribe<VictoryAnimationCompletedSignal>(this,
                                                             &ChestsShopPanelViewModel::VictoryAnimationCompleted);
  signalBus->Subscribe<VictoryAnimationCompletedSignal>(this, &ChestsShopPanelViewModel::VictoryAnimationCompleted);
}

void ChestsShopPanelViewModel::OnHideHandler() {
  signalBus->TryUnsubscribe<VictoryAnimationCompletedSignal>(this,
                                                             &ChestsShopPanelViewModel::VictoryAnimationCompleted);
}

const std::array<Ref<PlayerChest>, ChestsShopPanelViewModel::CHEST_RARITIES>&
ChestsShopPanelViewModel::ChestsForInfo() {
  const ChestFaction faction = GetChestFaction();
  const int32_t level = ChestLevelAndXp().first;
  // Both keys start empty, so the first call always builds the chests. The result is a reference
  // to the cached array, whose entries are replaced when a later call finds another faction or
  // level.
  if (currentChestInfoFaction == faction && currentChestInfoLevel == level) return chestsForInfo;
  currentChestInfoFaction = faction;
  currentChestInfoLevel = level;
  // The index runs over both arrays, so the rarity order must not hold more entries than
  // CHEST_RARITIES.
  for (size_t i = 0; i < OBJECT_RARITY_ORDER.size(); ++i)
    chestsForInfo[i] = MakeRef<PlayerChest>(OBJECT_RARITY_ORDER[i], level, faction);
  return chestsForInfo;
}

size_t ChestsShopPanelViewModel::ChestInfoStartIndex() const {
  const PlayerTreasuryData* treasury = TreasuryData();
  const Ref<PlayerFortItemData> first = treasury && treasury->ItemCount() > 0 ? treasury->GetItemByIndex(0) : nullptr;
  if (!first) return 0;
  // The position matches the one in ChestsForInfo, which follows the same order: if the first
  // chest's rarity stands third, the result is 2. A rarity outside the order falls back to 0.
  const auto found = std::ranges::find(OBJECT_RARITY_ORDER, first->ConsumableItem().rarity);
  return found == OBJECT_RARITY_ORDER.end() ? 0 : static_cast<size_t>(found - OBJECT_RARITY_ORDER.begin());
}

void FactionOrbDisplayViewModel::Init(TavernType type) {
  // Asking for the same tavern again keeps the shuffled order and raises no refresh, so the heroes
  // don't change places.
  if (tavernType == type) return;
  tavernType = type;
  const ChestFaction faction = GetChestFaction(type);
  charsToDisplay.clear();
  for (const Ref<CharacterBaseData>& hero : DataLoader::GetAvailableCharactersForChests()) {
    if (hero && AreCharacterOrbsRelevantForChest(*hero, faction)) charsToDisplay.push_back(hero);
  }
  Shuffle(charsToDisplay);
  OnRefreshRequired();
}

}  // namespace velmora
