/*
 * Drives the get-more dialogs: for each kind of thing a player may want more of, it works out
 * which sources apply right now and routes a tap on one of them. Some view models are first told
 * their subject; then the rows are rebuilt from the state of the player, offers and unlocks.
 * Generators may also keep what they found, such as a summon, a campaign area or an episode, and
 * the click handler reads it back, so rows have to be generated before a click is handled. Sources
 * without a case of their own go on to GetMoreGenericViewModel.
 */
#include "screens/get_more/get_more_view_models.h"

#include <array>

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/campaigns/random_area.h"
#include "game/data/consts/character_consts.h"
#include "game/data/consts/get_more_consts.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/heroes/character.h"
#include "game/heroes/evolution_item_data.h"
#include "game/heroes/progression/level_up_items.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/areas/random_area_data.h"
#include "game/party/party_query.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "game/progress/story/stage_progress.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/save/chests/player_chest.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_tavern_data.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/offers/offer.h"
#include "game/shop/offers/offers_unlock_conditions.h"
#include "game/shop/offers/offers_view_model.h"
#include "game/shop/seasonal_brews/seasonal_brew_packs_manager.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/player_summon_manager.h"
#include "game/shop/summons/summon_currency_helper.h"
#include "game/shop/summons/summon_definitions.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "screens/get_more/get_more_sources.h"
#include "screens/get_more/get_more_sprites_provider.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/shop/tomes_exchange/i_exchange_tomes_ui_controller.h"
#include "screens/ui/avatars/character_training_bar.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

namespace {

using namespace GameConsts::GetMore;

// Stops at the first reward that passes the test. Null rewards are skipped, so the test can take a
// reference, and an offer without rewards gives false.
bool HoldsReward(const Offer& offer, const std::function<bool(const PlayerReward&)>& test) {
  for (const Ref<PlayerReward>& reward : offer.AllRewards()) {
    if (reward && test(*reward)) return true;
  }
  return false;
}

}  // namespace

// Chests.

GetMoreChestsViewModel::GetMoreChestsViewModel()
    : GetMoreGenericViewModel(GetMoreViewType::Chests, {CHESTS_TITLE, CHESTS_DESCRIPTION}) {}

void GetMoreChestsViewModel::GenerateListItemViewModels() {
  ClearList();
  std::vector<GetMoreGenericListItemViewModel> rows;
  // ChestFaction::All asks for chests of every faction; the orbs dialog calls the same provider
  // with the one faction of its hero.
  chestsProvider->AddItemViewModels(rows, ChestFaction::All);
  AddGetMoreItemsViewModels(std::move(rows));
}

bool GetMoreChestsViewModel::HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) {
  if (const auto screens = Screens()) screens->HidePopups();
  ReportGetMoreSuggestionClicked(type);
  // The provider goes first, and the base handler runs only if the provider returns false, so a
  // click is not handled twice.
  return chestsProvider->HandleGetMoreClicked(type, payload) ||
         GetMoreGenericViewModel::HandleGetMoreClick(type, payload);
}

int32_t GetMoreChestsViewModel::AnalyticsItemsCount() const { return playerChestManager->ChestCount(); }

// Orbs.

void GetMoreOrbsViewModel::SetCharacter(Ref<Character> hero, bool specific) {
  character = std::move(hero);
  // The flag matters only when the rank-up altar is opened: set, the altar gets this very copy of
  // the hero; clear, it gets the most ranked duplicate.
  isSpecificCharacter = specific;
}

GetMoreOrbsViewModel::GetMoreOrbsViewModel() : GetMoreGenericViewModel(GetMoreViewType::Orbs, {.title = ORBS_TITLE}) {}

std::string GetMoreOrbsViewModel::Description() const {
  // The description may be asked for with no hero set, in which case the name is left empty.
  return ORBS_CHARACTER_DESCRIPTION(character ? character->BaseData().displayName : "");
}

int32_t GetMoreOrbsViewModel::ItemId() const { return character ? character->BaseId() : -1; }

std::optional<SpriteAddressLocator::Address> GetMoreOrbsViewModel::GetMainSpriteAddress(const std::string& id) const {
  if (!character) return std::nullopt;
  return SpriteAddressLocator::EvoItemByCharBase(character->BaseData(), id);
}

int32_t GetMoreOrbsViewModel::AnalyticsItemsCount() const {
  const Ref<Player> player = LocalPlayer();
  // The balance is looked up by the hero's base id, so all copies of a hero share one count. With
  // no player or no hero it is 0.
  return player && character ? player->GetEvoItemBalance(character->BaseId()) : 0;
}

// Rows are added in the order of the blocks below. Everything a click depends on is cleared before
// the first early return, so a list that comes out empty cannot lead to a summon or campaign found
// for a previous hero.
void GetMoreOrbsViewModel::GenerateListItemViewModels() {
  ClearList();
  summonInstanceFound = nullptr;
  campaignArea = nullptr;
  chestFaction.reset();
  const Ref<Player> player = LocalPlayer();
  if (!character || !player) return;
  const CharacterBaseData& hero = character->BaseData();
  const std::optional<OrbType> orbType = hero.CharacterOrbType();
  // A hero without an orb type ends here with no rows, not even the altar or an offer.
  if (!orbType) return;
  chestFaction = AbstractPlayerChest::ChestFactionForOrbArea(*hero.PrimaryOrbArea());

  // The rank-up altar, while a copy of the hero can still rise.
  if (unlockConditionsManager->IsUnlocked(UnlockItemType::RankUpAltar) &&
      PartyQuery::DoesCharacterExistById(player->AllCharacters(), *character, [](const Character& copy) {
        return copy.Rank() < GameConsts::Characters::MAX_RANK;
      })) {
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::Sacrifice, ITEM_TITLE_RANK_UP_ALTAR));
  }
  AddOrbsOfferSource(*player);
  // The tavern's supplies.
  GoldSystem::RefreshTavernDataIfNeeded(*player, false);
  // The tavern is read only after the refresh above, so the row reflects the stock that the
  // refresh leaves behind.
  if (const Ref<PlayerTavernData>& tavern = player->Data().tavernData) {
    for (const auto& purchase : tavern->availableTavernPurchases) {
      // A purchase matches by the hero's base id. One match is enough, and the break keeps a
      // second one from adding the same row again.
      if (purchase && purchase->itemID == hero.id) {
        AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::ShopOrbs));
        break;
      }
    }
  }
  AddSummonSource();
  // Each stage becomes its own row, made by the provider that also receives the click on it, in
  // HandleGetMoreClick.
  for (const StageAndDifficulty& stage : heroStagesManager->GetAllHeroStagesForCharacter(hero.id))
    AddGetMoreItemViewModel(completeStageProvider->CreateViewModel(stage));
  AddGetMoreItemsViewModels(TryCreateLiveEventViewModels(RewardType::evoItem, hero.id));
  // This row is about a chest the player already holds, so it depends on the chest manager and not
  // on what the shop below has for sale.
  if (chestFaction && playerChestManager->HasChestOfFaction(*chestFaction)) {
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(
        GetMoreSourceType::Treasury,
        Format(ITEM_UNLOCK_CHEST_FACTION, AbstractPlayerChest::ChestDisplayName(*chestFaction))));
  }
  const Ref<PlayerTreasuryData>& shop = player->Data().treasuryData;
  // The chest shop row needs all of these together: a tavern or arena hero, a known chest faction,
  // treasury data, that same faction being the active one, and something left to buy. The null
  // test on shop has to stay ahead of the calls on it.
  if ((*orbType == OrbType::LocalTavern || *orbType == OrbType::Arena) && chestFaction && shop &&
      shop->ActiveFaction() == *chestFaction && shop->HasItemsForPurchase()) {
    // One flag picks both the source type and the title, so the row's text and its click target
    // cannot disagree. An item ready to collect makes it the free variant.
    const bool free = static_cast<bool>(shop->AvailableItemToCollect());
    AddGetMoreItemViewModel(
        GetMoreGenericListItemViewModel(free ? GetMoreSourceType::ChestShopFree : GetMoreSourceType::ChestShop,
                                        Format(free ? ITEM_TITLE_CHEST_SHOP_FREE : ITEM_TITLE_CHEST_SHOP_BUY,
                                               AbstractPlayerChest::ChestDisplayName(*chestFaction))));
  }
  // Tournaments are offered only to a player who has visited at least one arena.
  if (*orbType == OrbType::Arena && !player->Data().visitedArenas.empty())
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::Tournaments));
  AddCampaignSource();
  // The provider fills a local list, which is then moved over in one go; without a chest faction
  // there is nothing to ask it for.
  if (chestFaction) {
    std::vector<GetMoreGenericListItemViewModel> rows;
    chestsProvider->AddItemViewModels(rows, *chestFaction);
    AddGetMoreItemsViewModels(std::move(rows));
  }
  // The guild campaign is a source for heroes of the Hive faction alone, and only once guilds are
  // unlocked.
  if (hero.faction == CharacterFaction::Hive && player->Data().AreGuildsUnlocked())
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::GuildCampaign));
}

// A hero's upgrade first, then the authored offers, then the generated ones. In each, the first of the lowest tier at
// or above the least that the player has not bought yet, or else the first of the highest tier below it.
Ref<Offer> GetMoreOrbsViewModel::SelectOrbsOffer(const std::vector<Ref<Offer>>& offers, int32_t heroId,
                                                 int32_t minimumTier) {
  // An offer qualifies only through an evoItem reward with the hero's id; the same id on another
  // reward type does not count.
  const auto holdsOrbs = [heroId](const Offer& offer) {
    return HoldsReward(offer, [heroId](const PlayerReward& reward) {
      return reward.rewardType == RewardType::evoItem && reward.itemId == heroId;
    });
  };
  // The order of this array is the priority. A generated hero upgrade matches the first and the
  // last entry, which is harmless because the first one with a match ends the search.
  const std::array<std::function<bool(const OfferData&)>, 3> pools = {
      [](const OfferData& data) { return data.IsHeroUpgrade(); },
      [](const OfferData& data) { return !data.wasGenerated; },
      [](const OfferData& data) { return data.wasGenerated; }};
  for (const auto& inPool : pools) {
    Ref<Offer> best;
    for (const Ref<Offer>& offer : offers) {
      // The null test comes first because the two checks after it dereference the offer.
      if (!offer || !inPool(offer->Data()) || !holdsOrbs(*offer)) continue;
      // With minimumTier 3 and tiers 1, 2, 5, 4 in that order: 1 is taken as the first, 2 replaces
      // it as the higher one below 3, 5 replaces 2 because it reaches the minimum, and 4 replaces
      // 5 as the lower one that still does. Both comparisons between tiers are strict, so among
      // equals the earlier offer stays.
      if (!best || (best->Tier() < minimumTier && offer->Tier() > best->Tier()) ||
          (best->Tier() >= minimumTier && offer->Tier() >= minimumTier && offer->Tier() < best->Tier())) {
        best = offer;
      }
    }
    // A match in this pool wins even if a later pool holds an offer with a better fitting tier.
    if (best) return best;
  }
  return nullptr;
}

// The offer with the hero's orbs that suits the player's spending.
void GetMoreOrbsViewModel::AddOrbsOfferSource(const Player& player) {
  // Cleared ahead of the early return, so that locked offers do not leave the suggestion of an
  // earlier list in place.
  suggestedOffer = nullptr;
  if (!offersViewModel || !offersUnlockConditions->AreOffersUnlocked()) return;
  // The least tier is one above the player's offerTier: an offerTier of 2 asks for 3 or more, and
  // settles for the highest below 3 if there is none. The caller has already made sure that
  // character is set.
  suggestedOffer =
      SelectOrbsOffer(offersViewModel->GetPlayerOffers(false), character->BaseId(), player.Data().offerTier + 1);
  if (suggestedOffer) {
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::ShopOffer, ITEM_TITLE_SPECIAL_OFFER));
  }
}

// Finds the summon with the best chance at the hero's orbs. It relies on
// GenerateListItemViewModels having cleared summonInstanceFound, since it does not do so itself.
void GetMoreOrbsViewModel::AddSummonSource() {
  float best = 0;
  for (const Ref<SummonInstanceData>& summon : playerSummonManager->SummonsData()) {
    if (!summon->config) continue;
    const auto entries = playerSummonManager->GetAllRewardProbabilities(*summon);
    const int32_t total = PlayerSummonManager::SumTotalWeights(entries);
    // Skips a summon with no weight at all, which would otherwise mean dividing by zero.
    if (total <= 0) continue;
    for (const auto& entry : entries) {
      const PlayerReward& reward = *entry->playerReward;
      if (reward.rewardType != RewardType::evoItem || reward.itemId != character->BaseId()) continue;
      // Weights are comparable only within one summon, so each is divided by its total: 5 of 200
      // is 0.025 and loses to 3 of 100, which is 0.03. Several matching entries in one summon are
      // not added up; the best single one counts.
      const float chance = static_cast<float>(entry->weight) / static_cast<float>(total);
      // Since best starts at 0 and the comparison is strict, an entry of weight 0 is not picked,
      // and on a tie the earlier summon stays.
      if (chance > best) {
        best = chance;
        summonInstanceFound = summon;
      }
    }
  }
  if (summonInstanceFound) AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::Summon));
}

// Adds at most one campaign row. The player is used without a null test because the sole caller
// here has already returned if there is none.
void GetMoreOrbsViewModel::AddCampaignSource() {
  const Ref<Player> player = LocalPlayer();
  // Arena heroes and special event heroes get no campaign row. The manager is tested here because
  // RandomAreasManager is called on the player just below.
  if (!player->HasRandomAreasManager() || character->IsPvpCharacter() || character->IsSpecialEventCharacter()) return;
  const int32_t areaId = PlayerRandomAreasManager::AreaIdForFaction(character->Faction());
  PlayerRandomAreasManager& areas = player->RandomAreasManager();
  if (!areas.IsAreaUnlocked(areaId)) return;
  for (const Ref<RandomArea>& area : areas.UnlockedAreas()) {
    // Areas are matched by their base map, not by position in the list, and one without data is
    // passed over.
    if (!area->data || area->data->baseMapId != areaId) continue;
    // Kept so that a click opens the very area named in the row.
    campaignArea = area;
    AddGetMoreItemViewModel(
        GetMoreGenericListItemViewModel(GetMoreSourceType::Campaign, area->data->areaName + " " + "campaign"));
    return;
  }
}

// The hero's card and the scenes it may have been opened over: the army, the campaigns and the altars.
void GetMoreOrbsViewModel::HideHeroPopups() const {
  if (const auto screens = Screens()) screens->HideCharacterCard();
  partyMgmtUIController->Hide();
  campaignsUIController->Hide();
  altarsUIController->Hide();
}

bool GetMoreOrbsViewModel::HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) {
  // Reported before any check, so a click that finds nothing to open is counted too.
  ReportGetMoreSuggestionClicked(type);
  const auto screens = Screens();
  switch (type) {
    case GetMoreSourceType::Campaign:
      // Returning false here ends the handling: neither the chests provider nor the base class
      // gets a try. The check precedes HideHeroPopups, so the popups stay up when there is no area
      // to show.
      if (!campaignArea) return false;
      HideHeroPopups();
      (void)campaignsUIController->ShowCampaignTileMap(campaignArea, campaignArea->GetCampaign());
      return true;
    case GetMoreSourceType::Summon:
      // Both the summon and the screens are checked before anything closes, so a click that cannot
      // be served leaves the player where they were.
      if (!summonInstanceFound || !screens) return false;
      CloseAllScreens();
      screens->ShowTavern(summonInstanceFound);
      return true;
    case GetMoreSourceType::Sacrifice: {
      HideHeroPopups();
      Ref<Character> target = character;
      if (!isSpecificCharacter) {
        // Without a player the target stays the hero the dialog was opened for. PartyQuery is
        // given the whole collection, since the dialog's own copy need not be the most ranked one.
        if (const Ref<Player> player = LocalPlayer())
          target = PartyQuery::GetMostRankedDuplicate(player->AllCharacters(), *character);
      }
      // The altar is opened through a signal and not by a direct call, so the hero has to travel
      // inside it.
      projectContextSignalBus->Fire(AltarOpenSignal(AltarType::RankUp, target));
      return true;
    }
    case GetMoreSourceType::GuildCampaign:
      if (!screens) return false;
      screens->ShowGuildEventsTab();
      return true;
    case GetMoreSourceType::ShopOffer:
      ShowSuggestedOffer();
      return true;
    case GetMoreSourceType::CompleteStage:
      // If the provider does not take the payload, the click leaves the switch and is offered to
      // the chests provider and then to the base class.
      if (completeStageProvider->HandleClick(payload)) return true;
      break;
    default:
      break;
  }
  return chestsProvider->HandleGetMoreClicked(type, payload) ||
         GetMoreGenericViewModel::HandleGetMoreClick(type, payload);
}

// Brews.

void GetMoreSummonTokensViewModel::SetCurrency(SummonCurrency currency) {
  // The currency and its item record are set together, because the texts and offers use the record
  // while the counts and the switch over sources use the currency.
  summonCurrency = currency;
  consumableItemData = DataLoader::GetAnyInventoryItemData(PurchaseableItemTypes::Collectible,
                                                           summonCurrencyHelper->ConvertToItemId(currency));
}

GetMoreSummonTokensViewModel::GetMoreSummonTokensViewModel()
    : GetMoreGenericViewModel(GetMoreViewType::SummonTokens, {.title = SUMMONS_TITLE}) {}

std::string GetMoreSummonTokensViewModel::Description() const {
  // The record can be null, for instance before SetCurrency has run, and the title is then built
  // with an empty name.
  return GameConsts::Summon::GET_MORE_SUMMON_TITLE(consumableItemData ? consumableItemData->itemName : "");
}

// The summons' own picture of the brew; the season's brew is drawn as its season's summon.
engine::SpriteRef GetMoreSummonTokensViewModel::MainSprite() const {
  // The currency's numeric value doubles as the icon index, so renumbering SummonCurrency would
  // change the pictures. The seasonal brew is the exception and takes its index from the season.
  int32_t index = static_cast<int32_t>(summonCurrency);
  if (summonCurrency == SummonCurrency::SEASONAL) {
    const Ref<Season> season = seasonManager->CurrentSeason();
    // Icon 0 is used when no season is running or when its config names no summon.
    index = season && season->Config().summonConfig ? season->Config().summonConfig->iconSpriteIndex : 0;
  }
  return SpriteAt(summonDefinitions->SafelyGetIcon(index));
}

std::string GetMoreSummonTokensViewModel::AnalyticsTypeName() const {
  return summonCurrencyHelper->GetAnalyticsName(summonCurrency);
}

int32_t GetMoreSummonTokensViewModel::AnalyticsItemsCount() const {
  return playerSummonManager->GetCurrencyCount(summonCurrency);
}

void GetMoreSummonTokensViewModel::GenerateListItemViewModels() {
  ClearList();
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  PlayerSideQuestManager& quests = player->SideQuestManager();
  const auto add = [this](GetMoreSourceType type) { AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(type)); };
  // The manager is tested first because && stops there, and RandomAreasManager is not called for a
  // player without one.
  const bool campaigns = player->HasRandomAreasManager() && player->RandomAreasManager().CountUnlockedCampaigns() > 0;
  const bool guildStages = player->Data().GetGuildStagesCount(true) > 0;
  // An id of 0 means there is no item record, and the offer search below is then skipped.
  const int32_t brewId = consumableItemData ? consumableItemData->itemID : 0;
  if (brewId != 0 && SelectBestShopOffer([brewId](const Offer& offer) {
        return HoldsReward(offer, [brewId](const PlayerReward& reward) {
          // The item type is compared along with the id, so an item of another type that happens
          // to share the id does not make the offer count.
          return reward.rewardType == RewardType::item && reward.ItemType() == PurchaseableItemTypes::Collectible &&
                 reward.itemId == brewId;
        });
      })) {
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::ShopOffer, ITEM_TITLE_SPECIAL_OFFER));
  }
  switch (summonCurrency) {
    case SummonCurrency::COMMON:
    case SummonCurrency::UNCOMMON:
      // The two brews share their story, campaign and guild rows and differ above them. An
      // UNCOMMON brew with weekly quests open, one campaign unlocked and no guild stages gives
      // Shop, WeeklyQuests, StoryEpisode and Campaign, in that order; COMMON would skip Shop and
      // look at the daily quests instead.
      if (summonCurrency == SummonCurrency::UNCOMMON) add(GetMoreSourceType::Shop);
      if (summonCurrency == SummonCurrency::COMMON ? quests.HasUncompletedDailyQuests()
                                                   : quests.HasUncompletedWeeklyQuests()) {
        add(summonCurrency == SummonCurrency::COMMON ? GetMoreSourceType::DailyQuests
                                                     : GetMoreSourceType::WeeklyQuests);
      }
      add(GetMoreSourceType::StoryEpisode);
      if (campaigns) add(GetMoreSourceType::Campaign);
      if (guildStages) add(GetMoreSourceType::GuildEpisode);
      break;
    case SummonCurrency::ARENA:
      add(GetMoreSourceType::Shop);
      // The shop row is unconditional for this currency, but the arena row waits until the player
      // has visited an arena.
      if (!player->Data().visitedArenas.empty()) add(GetMoreSourceType::Arena);
      break;
    case SummonCurrency::HALLOWEEN:
    case SummonCurrency::CHRISTMAS:
    case SummonCurrency::VALOR:
      add(GetMoreSourceType::Shop);
      break;
    case SummonCurrency::PREMIUM:
      // Monthly quests are the one source specific to this currency, so once they are done only
      // offers and live events can fill the list.
      if (quests.HasUncompletedMonthlyQuests()) add(GetMoreSourceType::MonthlyQuests);
      break;
    case SummonCurrency::SEASONAL:
      // The packs are offered only after they have loaded. A missing season config or an empty
      // sprite address passes an empty sprite, which stands for the kind's own picture.
      if (seasonalBrewPacksManager->LoadedSuccessfully()) {
        const SeasonConfig* season = seasonalBrewPacksManager->GetSeasonConfig();
        AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::SeasonalBrewPacks, std::nullopt,
                                                                season && !season->uiConfig.brewPackSprite.empty()
                                                                    ? SpriteAt(season->uiConfig.brewPackSprite)
                                                                    : engine::SpriteRef{}));
      }
      // Both kinds of seasonal quest lead to the same row, so either one being open is enough and
      // the row appears once.
      if (quests.HasUncompletedSeasonalQuests() || quests.HasUncompletedSeasonalDailyQuests())
        add(GetMoreSourceType::SeasonalQuests);
      break;
  }
  // Live events come last for all currencies and need the record for its id.
  if (consumableItemData)
    AddGetMoreItemsViewModels(TryCreateLiveEventViewModels(RewardType::item, consumableItemData->itemID));
}

bool GetMoreSummonTokensViewModel::HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) {
  ReportGetMoreSuggestionClicked(type);
  // An offer that cannot be shown does not end the click; it goes on to the base handler at the
  // bottom.
  if (type == GetMoreSourceType::ShopOffer && ShowSuggestedOffer()) return true;
  // Opens the shop at its summon currency panel. The click counts as handled even when there are
  // no screens to show it on.
  if (type == GetMoreSourceType::Shop) {
    if (const auto screens = Screens()) screens->ShowShop(ShopPanelTypes::SummonCurrency);
    return true;
  }
  return GetMoreGenericViewModel::HandleGetMoreClick(type, payload);
}

// Heroes.

GetMoreHeroesViewModel::GetMoreHeroesViewModel()
    : GetMoreGenericViewModel(GetMoreViewType::Heroes, {HEROES_TITLE, HEROES_DESCRIPTION}) {}

int32_t GetMoreHeroesViewModel::AnalyticsItemsCount() const {
  const Ref<Player> player = LocalPlayer();
  // Counts every copy the player owns, duplicates included, not distinct heroes.
  return player ? static_cast<int32_t>(player->AllCharacters().size()) : 0;
}

void GetMoreHeroesViewModel::GenerateListItemViewModels() {
  ClearList();
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  const auto add = [this](GetMoreSourceType type) { AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(type)); };
  // Without an offers view model the list is empty, and the search below simply finds nothing.
  const auto offers = offersViewModel ? offersViewModel->GetPlayerOffers(false) : std::vector<Ref<Offer>>{};
  // One offer with a hero in it is enough. No particular offer is remembered, because the row
  // opens the shop's hero offers as a whole.
  if (std::ranges::any_of(offers, [](const Ref<Offer>& offer) {
        return offer &&
               HoldsReward(*offer, [](const PlayerReward& reward) { return reward.rewardType == RewardType::hero; });
      })) {
    add(GetMoreSourceType::Shop);
  }
  if (!player->Data().visitedTaverns.empty()) add(GetMoreSourceType::Summon);
  if (player->HasRandomAreasManager()) {
    const PlayerRandomAreasManager& areas = player->RandomAreasManager();
    // An unlocked campaign alone is not enough: some area must also have a hero among its rewards.
    if (areas.CountUnlockedCampaigns() >= 1 && areas.FindAreaWithRewardOfType(RewardType::hero, false))
      add(GetMoreSourceType::Campaign);
  }
  add(GetMoreSourceType::StoryEpisode);
  if (player->Data().GetGuildStagesCount(true) >= 1) add(GetMoreSourceType::GuildEpisode);
}

bool GetMoreHeroesViewModel::HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) {
  ReportGetMoreSuggestionClicked(type);
  const auto screens = Screens();
  // The screens are part of the condition, so without them the click falls through to the base
  // handler.
  if (type == GetMoreSourceType::Shop && screens) {
    screens->ShowShop(ShopPanelTypes::HeroesTabOffers);
    return true;
  }
  if (type == GetMoreSourceType::Summon && screens) {
    screens->ShowSummonsList(true);
    return true;
  }
  return GetMoreGenericViewModel::HandleGetMoreClick(type, payload);
}

// Hero souls.

GetMoreHeroSoulsViewModel::GetMoreHeroSoulsViewModel()
    : GetMoreGenericViewModel(GetMoreViewType::HeroSouls, {.title = HERO_SOULS_TITLE}) {}

std::string GetMoreHeroSoulsViewModel::Description() const {
  // A Rank below 1 stands for hero souls of any rank; the item id, picture, count and offer search
  // below follow the same convention.
  return Rank < 1 ? std::string(HERO_SOULS_ALL_DESCRIPTION) : GetHeroSoulsDescription(Rank);
}

int32_t GetMoreHeroSoulsViewModel::ItemId() const {
  return Rank < 1 ? 0 : ConsumableItemSystem::HeroSoulItemIdForRank(Rank);
}

engine::SpriteRef GetMoreHeroSoulsViewModel::MainSprite() const {
  const ConsumableInventorySprites& sprites = PrefabeStoreManager::Instance().inventorySprites;
  // Ranks start at 1 and the sprite list at 0, so rank 1 reads entry 0 and rank 6 reads entry 5.
  return Rank < 1 ? sprites.genericHeroSoul : sprites.heroSouls.At(Rank - 1);
}

int32_t GetMoreHeroSoulsViewModel::AnalyticsItemsCount() const {
  const Ref<Player> player = LocalPlayer();
  // With no rank chosen there is no single item to count, so the result is 0 and the inventory is
  // not searched.
  if (!player || Rank < 1) return 0;
  const auto held = player->GetInventoryReference(ItemId(), PurchaseableItemTypes::HeroSoul);
  return held ? held->itemAmount : 0;
}

void GetMoreHeroSoulsViewModel::GenerateListItemViewModels() {
  ClearList();
  // Here 0 works as a wildcard: the search accepts an offer with any hero soul when it is 0, and
  // otherwise only one with that exact item.
  const int32_t soulId = Rank < 1 ? 0 : ItemId();
  if (SelectBestShopOffer([soulId](const Offer& offer) {
        return HoldsReward(offer, [soulId](const PlayerReward& reward) {
          return reward.rewardType == RewardType::item && reward.ItemType() == PurchaseableItemTypes::HeroSoul &&
                 (soulId == 0 || reward.itemId == soulId);
        });
      })) {
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::ShopOffer));
  }
  // A live event reward carries only an item id, so the id is resolved to a record, and the reward
  // counts if the record exists and really is a hero soul.
  AddGetMoreItemsViewModels(TryCreateLiveEventViewModels([](const ArenaReward& reward) {
    if (reward.rewardType != RewardType::item) return false;
    const auto item = DataLoader::GetAnyInventoryItemData(PurchaseableItemTypes::HeroSoul, reward.itemId);
    return item && item->type == PurchaseableItemTypes::HeroSoul;
  }));
}

bool GetMoreHeroSoulsViewModel::HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) {
  ReportGetMoreSuggestionClicked(type);
  // The base handler still gets the click when the suggested offer could not be shown.
  if (type == GetMoreSourceType::ShopOffer && ShowSuggestedOffer()) return true;
  return GetMoreGenericViewModel::HandleGetMoreClick(type, payload);
}

// Arena medals.

GetMorePillarsCurrencyViewModel::GetMorePillarsCurrencyViewModel()
    : GetMoreGenericViewModel(GetMoreViewType::PillarsCurrency,
                              {PILLARS_CURRENCY_TITLE, PILLARS_CURRENCY_DESCRIPTION}) {}

engine::SpriteRef GetMorePillarsCurrencyViewModel::MainSprite() const {
  constexpr size_t GOLD_MEDAL = 2;
  return PrefabeStoreManager::Instance().inventorySprites.pillarsCurrency.At(GOLD_MEDAL);
}

// The arena is the only source here, so the list stays empty until PillarsOfPower is unlocked.
void GetMorePillarsCurrencyViewModel::GenerateListItemViewModels() {
  ClearList();
  if (unlockConditionsManager->IsUnlocked(UnlockItemType::PillarsOfPower))
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::Arena));
}

// Tomes.

namespace {

// The constructor and Setup both build their texts here, so title and description always speak of
// the same class.
GetMoreTexts TomesTexts(TomeClass tomeClass) {
  return {TOME_TITLE(tomeClass), GET_MORE_TOMES_DESCRIPTION_TEXT(tomeClass)};
}

}  // namespace

// Until Setup runs, the texts are those of the class whose value is zero.
GetMoreTomesViewModel::GetMoreTomesViewModel() : GetMoreGenericViewModel(GetMoreViewType::Tomes, TomesTexts({})) {}

// The texts depend on the class and are replaced here, because the view model can be set up again
// for another one. An absent type is kept as absent and is not turned into a default.
void GetMoreTomesViewModel::Setup(TomeClass wantedClass, std::optional<TomeType> wantedType) {
  tomeClass = wantedClass;
  tomeType = wantedType;
  SetTexts(TomesTexts(tomeClass));
}

// Stands in with Expert where one definite tome is needed, for the item id and the pictures. The
// reward searches use tomeType itself, so an absent type does not narrow them to expert tomes.
TomeType GetMoreTomesViewModel::EffectiveType() const { return tomeType.value_or(TomeType::Expert); }

int32_t GetMoreTomesViewModel::ItemId() const {
  return ConsumableItemSystem::TomeClassAndTypeToItemId(EffectiveType(), tomeClass);
}

engine::SpriteRef GetMoreTomesViewModel::MainSprite() const {
  return tomesSpriteProvider->SpriteForTome(tomeClass, EffectiveType());
}

int32_t GetMoreTomesViewModel::AnalyticsItemsCount() const {
  const Ref<Player> player = LocalPlayer();
  // The item id is computed only when there is a player; a missing inventory entry counts as 0,
  // the same as no player.
  const auto held = player ? player->GetInventoryReference(ItemId(), PurchaseableItemTypes::Tome) : nullptr;
  return held ? held->itemAmount : 0;
}

void GetMoreTomesViewModel::GenerateListItemViewModels() {
  ClearList();
  // An empty optional also compares unequal to Basic, so the exchange is listed when no type was
  // asked for and left out only when Basic was.
  if (tomeType != TomeType::Basic) {
    // The exchange turns the class's lesser tomes into greater ones: it shows the class's pack of tomes.
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(
        GetMoreSourceType::TomesExchange, ITEM_TITLE_EXCHANGE_TOMES,
        spritesProvider ? spritesProvider->GetTomesSprite(tomeClass) : engine::SpriteRef{}));
  }
  // Copied into locals so that the lambda carries the values themselves and does not capture this.
  const TomeClass tomesOf = tomeClass;
  const std::optional<TomeType> ofType = tomeType;
  if (SelectBestShopOffer([tomesOf, ofType](const Offer& offer) {
        return HoldsReward(offer, [tomesOf, ofType](const PlayerReward& reward) {
          return ConsumableItemSystem::IsRewardTome(reward, ofType, tomesOf);
        });
      })) {
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(GetMoreSourceType::ShopOffer));
  }
  // Assigned on each rebuild, null included, so the click handler does not open trials that belong
  // to a previously chosen class.
  currentRavezezoDefinitionModel =
      ravezezoDefinitionModelProvider ? ravezezoDefinitionModelProvider->GetForTomeClass(tomeClass) : nullptr;
  if (currentRavezezoDefinitionModel)
    AddGetMoreItemViewModel(
        GetMoreGenericListItemViewModel(GetMoreSourceType::Ravezezo, ITEM_TITLE_KINGS_TRIALS,
                                        tomesSpriteProvider->SpriteForTome(tomeClass, EffectiveType())));
  const TomeClass wanted = tomeClass;
  const std::optional<TomeType> type = tomeType;
  AddGetMoreItemsViewModels(TryCreateLiveEventViewModels([wanted, type](const ArenaReward& reward) {
    // The arena reward is recast as a PlayerReward so that events and shop offers go through the
    // same tome test. The amount is cast to int32_t to fit that type.
    const PlayerReward asReward(reward.rewardType, static_cast<int32_t>(reward.amount), reward.itemId, reward.var1);
    return ConsumableItemSystem::IsRewardTome(asReward, type, wanted);
  }));
}

bool GetMoreTomesViewModel::HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) {
  ReportGetMoreSuggestionClicked(type);
  // Sits ahead of the switch, so a click on any row saves this tutorial as completed, not just one
  // on the Ravezezo row.
  gameProgressManager->SaveTutorialCompleted(TutorialType::Ravezezo);
  switch (type) {
    case GetMoreSourceType::TomesExchange:
      (void)exchangeTomesUIController->Show({.tomeClass = tomeClass});
      return true;
    case GetMoreSourceType::ShopOffer:
      // The base handler runs only if the suggested offer was not shown.
      return ShowSuggestedOffer() || GetMoreGenericViewModel::HandleGetMoreClick(type, payload);
    case GetMoreSourceType::Ravezezo:
      // With a definition for the class the click goes straight to its list of levels; otherwise
      // the general view is opened. Either way the click is handled.
      if (currentRavezezoDefinitionModel) {
        (void)ravezezoUIController->ShowRavezezoLevelsList(currentRavezezoDefinitionModel, std::nullopt);
      } else {
        (void)ravezezoUIController->Show({}, {});
      }
      return true;
    default:
      return GetMoreGenericViewModel::HandleGetMoreClick(type, payload);
  }
}

// XP.

GetMoreXpViewModel::GetMoreXpViewModel() : GetMoreGenericViewModel(GetMoreViewType::XP, {XP_TITLE, XP_DESCRIPTION}) {}

// Diamonds, the shop and the story are listed for everyone; the other rows depend on offers, stage
// progress or unlocks.
void GetMoreXpViewModel::GenerateListItemViewModels() {
  ClearList();
  const auto add = [this](GetMoreSourceType type, std::optional<std::string> title = {}) {
    AddGetMoreItemViewModel(GetMoreGenericListItemViewModel(type, std::move(title)));
  };
  add(GetMoreSourceType::Diamonds, ITEM_TITLE_DIAMONDS);
  const auto offers = offersViewModel ? offersViewModel->GetPlayerOffers(false) : std::vector<Ref<Offer>>{};
  // It is enough that one offer holds an XP item; which offer it was is not kept here.
  if (std::ranges::any_of(offers, [](const Ref<Offer>& offer) {
        return offer && HoldsReward(*offer, [](const PlayerReward& reward) { return reward.IsXpItem(); });
      })) {
    add(GetMoreSourceType::ShopOffer, ITEM_TITLE_SPECIAL_OFFER);
  }
  add(GetMoreSourceType::Shop);
  // The highest story episode with a stage of three stars, at the difficulty on show.
  autoExploreEpisodeIndex = -1;
  // All three flags together make a stage count as fully starred.
  const StarsFlags allStars =
      StarsFlags::StageCompleted | StarsFlags::AllEnemiesDefeated | StarsFlags::AllHeroesSurvived;
  for (const auto& progress : gameProgressManager->GetAllStageProgresses(allStars)) {
    // The equality test demands exactly these flags, so a record with one missing or with an extra
    // one is passed over.
    if (progress->starsFlags != allStars) continue;
    const auto stage = episodeMapLookupService->GetDescriptorByStageId(progress->stageID);
    // Guild episodes are left out, and so are stages the lookup does not know. With full stars in
    // story episodes 3 and 7 and in guild episode 9, the index ends up as 7.
    if (stage && stage->episodeType != EpisodeType::Guild)
      autoExploreEpisodeIndex = std::max(autoExploreEpisodeIndex, stage->episodeNumber);
  }
  // The index starts at -1 for none found, so an episode numbered 0 still gets its row.
  if (autoExploreEpisodeIndex >= 0) add(GetMoreSourceType::AutoExplore);
  if (unlockConditionsManager->IsUnlocked(UnlockItemType::Campaigns)) add(GetMoreSourceType::Campaign);
  if (unlockConditionsManager->IsUnlocked(UnlockItemType::Ravezezo))
    add(GetMoreSourceType::Ravezezo, ITEM_TITLE_KINGS_TRIALS);
  if (unlockConditionsManager->IsUnlocked(UnlockItemType::Expeditions))
    add(GetMoreSourceType::Expeditions, ITEM_TITLE_EXPEDITIONS);
  add(GetMoreSourceType::StoryEpisode);
  const auto arenaPlayer = arenaPlayerProvider ? arenaPlayerProvider->LocalArenaPlayer() : nullptr;
  // The null test on arenaPlayer has to precede HasGuild, because there may be no provider or no
  // local arena player.
  if (unlockConditionsManager->IsUnlocked(UnlockItemType::GuildStory) && arenaPlayer && arenaPlayer->HasGuild())
    add(GetMoreSourceType::GuildEpisode);
}

bool GetMoreXpViewModel::HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) {
  ReportGetMoreSuggestionClicked(type);
  switch (type) {
    case GetMoreSourceType::Diamonds:
      HandlePurchaseWithDiamonds();
      return true;
    case GetMoreSourceType::Shop:
      // The click is reported as handled whether or not there are screens to open the shop on.
      if (const auto screens = Screens()) screens->ShowShop(ShopPanelTypes::Items);
      return true;
    // Uses the episode chosen when the list was last built; the row exists only if that index is
    // not negative.
    case GetMoreSourceType::AutoExplore:
      (void)gameSceneManager->LoadHomeScene(HomeSceneInputDto{.episodeIdToShow = autoExploreEpisodeIndex},
                                            LoadingCanvasMode::ShowAndHideAuto, {}, true);
      return true;
    case GetMoreSourceType::Ravezezo:
      (void)ravezezoUIController->Show({}, {});
      return true;
    case GetMoreSourceType::Expeditions:
      CloseAllScreens();
      partyMgmtUIController->ShowFormation(CharacterWorldStatus::Exploring);
      return true;
    default:
      return GetMoreGenericViewModel::HandleGetMoreClick(type, payload);
  }
}

// Works in two passes: the first covers the XP for the next level from items already owned, the
// second covers what is left with items to buy, and only the second costs diamonds. Buying two
// items at 30 and one at 100 gives 160. Without a player or hero the price is 0.
int32_t GetMoreXpViewModel::DiamondPrice() const {
  const Ref<Player> player = LocalPlayer();
  if (!player || !character) return 0;
  const auto own = ConsumableItemSystem::LevelUpItemsNeeded(*player, character->ExperienceNeededForNextLevel(), false);
  const auto buy = ConsumableItemSystem::LevelUpItemsNeeded(*player, own.remaining, true);
  int32_t price = 0;
  for (const auto& item : buy.items) {
    for (const Ref<ConsumableItemData>& record : DataLoader::GetConsumbaleItems()) {
      // Prices come from the item records by id. The break ends the search at the first match, so
      // an item is not priced twice.
      if (record && record->itemID == item->itemID) {
        price += record->Price() * item->itemAmount;
        break;
      }
    }
  }
  return price;
}

// Repeats the two passes of DiamondPrice because the items themselves are needed, not just their
// cost. The two calculations have to stay the same, or the dialog would show a price for different
// items than the ones bought.
void GetMoreXpViewModel::HandlePurchaseWithDiamonds() {
  const Ref<Player> player = LocalPlayer();
  if (!player || !character) return;
  const auto own = ConsumableItemSystem::LevelUpItemsNeeded(*player, character->ExperienceNeededForNextLevel(), false);
  const auto buy = ConsumableItemSystem::LevelUpItemsNeeded(*player, own.remaining, true);
  const auto dialog = CharacterAlertDialog::LoadCurrencyApproveDialog(
      PurchaseCurrency::Diamonds, DiamondPrice(), character->BaseId(), XP_PURCHASE_WITH_DIAMONDS, "LevelUpXp");
  if (!dialog) return;
  // The handlers run later, when the player answers, so they hold the hero and the items by value.
  // The purchase then applies to what the dialog showed even if character has been changed in the
  // meantime.
  const Ref<Character> hero = character;
  const auto useItems = own.items;
  const auto buyItems = buy.items;
  dialog->onAccept.Add(this, [this, player, hero, useItems, buyItems] {
    LevelUpItems::UseAndBuy(*player, *hero, useItems, buyItems, *heroPointsCostConfig);
    // The callback is taken out of the member before it is called, so it runs at most once, and a
    // new one that it may set is not wiped afterwards.
    if (OnDiamondPurchaseSuccess) std::exchange(OnDiamondPurchaseSuccess, nullptr)(hero);
  });
  dialog->onReject.Add(this, [this, hero] {
    // Declining brings the XP dialog back for the same hero. The callback is passed along without
    // being cleared, so a purchase made from there can still report its success.
    if (const auto screens = Screens()) screens->ShowGetMoreXp(hero, OnDiamondPurchaseSuccess);
  });
}

}  // namespace velmora
