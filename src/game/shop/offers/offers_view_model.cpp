/*
 * Keeps the list of offers a player can meet and brings it up to date on each refresh. Authored,
 * generated, backend and hero-upgrade records are wrapped in an Offer, put in `registered` under
 * their unique id, made known to the store and started if their condition holds. Apart from the
 * backend's, the wrapped record also goes into the player's save. The shop's list is then built
 * from `registered`, and the presentation picks what is put on screen. A refresh makes this pass
 * at once and repeats it after the backend was asked; quest, daily pack, kingdom level and
 * purchase events ask for refreshes.
 */
#include "game/shop/offers/offers_view_model.h"

#include <algorithm>

#include "core/async/waits.h"
#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/object_rarity.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/save/i_purchased_offers.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/notifications/i_player_notices.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/offers/hero_upgrade_offer_configuration.h"
#include "game/shop/offers/hero_upgrade_offers_generator.h"
#include "game/shop/offers/offers_backend_services.h"
#include "game/shop/offers/offers_generator.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/shop/store/in_app_purchase_service.h"

namespace velmora {

void OffersViewModel::Initialize() {
  updateManager->Register(this);
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &OffersViewModel::PlayerReplaced);
  // The player may become ready after this object is gone, so the callback holds it weakly.
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak(this)](Player& player) {
    if (self) self->Subscribe(player);
  });
  purchases->onPurchaseSucceeded.Add(this, [self = Weak(this)](const PurchaseGrant&) {
    if (self) self->PurchaseGranted();
  });
  signalBus->Subscribe<KingdomLevelUpgradeAnimationsShownSignal>(
      this, [self = Weak(this)](const KingdomLevelUpgradeAnimationsShownSignal& signal) {
        if (self) self->KingdomLevelShown(signal.upgradedLevel);
      });
}

Task<> OffersViewModel::KingdomLevelShown(int32_t level) {
  // Either wait below may outlast this object, so members are touched again only after the weak
  // reference was checked.
  const Weak<OffersViewModel> self(this);
  // A refresh asked for while one runs returns at once, and one that began before the new level may not have read
  // it: this one waits its turn, so that the offer that the level starts is registered when it is looked for.
  while (isRefreshing) {
    co_await NextFrame();
    if (!self) co_return;
  }
  co_await Refresh();
  if (!self) co_return;
  presentation.QueueKingdomLevelOffer(level);
}

void OffersViewModel::OnManagedUpdate() { presentation.HideWhenFeaturedEnded(); }

void OffersViewModel::Dispose() {
  updateManager->Unregister(this);
  if (subscribed) {
    subscribed->SalesManager().onSalesUpdated.Remove(this, &OffersViewModel::SalesUpdated);
    subscribed->onPlayerDailyPackUpdated.Remove(this, &OffersViewModel::DailyPackUpdated);
    subscribed->onPlayerStartedQuest.Remove(this, &OffersViewModel::QuestChanged);
    subscribed->onPlayerClaimedQuest.Remove(this, &OffersViewModel::QuestChanged);
  }
  presentation.Dispose();
}

void OffersViewModel::Subscribe(Player& player) {
  // The handlers come off the earlier player first. Otherwise a second call for the same player
  // would attach them twice, and a replaced player's events would still start refreshes here.
  if (subscribed) {
    subscribed->SalesManager().onSalesUpdated.Remove(this, &OffersViewModel::SalesUpdated);
    subscribed->onPlayerDailyPackUpdated.Remove(this, &OffersViewModel::DailyPackUpdated);
    subscribed->onPlayerStartedQuest.Remove(this, &OffersViewModel::QuestChanged);
    subscribed->onPlayerClaimedQuest.Remove(this, &OffersViewModel::QuestChanged);
  }
  subscribed = Weak<Player>(&player);
  player.SalesManager().onSalesUpdated.Add(this, &OffersViewModel::SalesUpdated);
  player.onPlayerDailyPackUpdated.Add(this, &OffersViewModel::DailyPackUpdated);
  player.onPlayerStartedQuest.Add(this, &OffersViewModel::QuestChanged);
  player.onPlayerClaimedQuest.Add(this, &OffersViewModel::QuestChanged);
}

void OffersViewModel::PlayerReplaced(Player& player) {
  // The registered offers wrap records of the earlier player, so they and the bubbles' slots go
  // before the new player's events are heard.
  registered.clear();
  presentation.ClearSlots();
  Subscribe(player);
}

void OffersViewModel::SetPresenter(IOfferPresenter* value) { presentation.SetPresenter(value); }

void OffersViewModel::ClearPresenter(IOfferPresenter* value) { presentation.ClearPresenter(value); }

bool OffersViewModel::DidUnlockOffers() { return gameProgress->IsComplete(gameProgress->OfferBubbleUnlockStageId()); }

OfferCategory OffersViewModel::GetCategoryForOfferData(const OfferData& data) {
  // The first match wins: a record that counts as both an artifacts and an orb offer is listed
  // under Artifacts. Special takes whatever matches none of the three.
  if (data.IsArtifactsOffer()) return OfferCategory::Artifacts;
  if (data.IsOrbOffer()) return OfferCategory::Orbs;
  if (data.IsHeroUpgrade()) return OfferCategory::HeroUpgrade;
  return OfferCategory::Special;
}

bool OffersViewModel::ShouldShowOfferToPlayer(const Offer& offer) {
  if (!offer.IsRelevantForShowing()) return false;
  // A generated offer that can still be bought needs a tier above 0: tier 0 is hidden, tier 1 is
  // shown. An offer that can no longer be bought but is still relevant skips this test and is
  // shown whatever its tier.
  if (offer.IsAvailableForPurchase()) return !(offer.WasGenerated() && offer.Tier() <= 0);
  return true;
}

Task<> OffersViewModel::Refresh() {
  // A request while one runs, the backend's answer awaited included, is dropped: the running refresh reads what
  // changed meanwhile when its steps run again after the answer.
  if (isRefreshing) co_return;
  isRefreshing = true;
  const Weak<OffersViewModel> self(this);
  // Clears the flag on every way out, the early returns included. A flag left set would turn each
  // later refresh away and keep KingdomLevelShown waiting for good.
  const ScopeGuard done([self] {
    if (self) self->isRefreshing = false;
  });
  if (!co_await purchases->WaitForCatalogue()) {
    VortisanLogger::LogError("Unable to get IAP Broker: the store did not start");
    co_return;
  }
  if (!self) co_return;
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    hasRegistry = true;
    // The backend may take its time, or a minute when the device is offline: the offers of the game itself are
    // shown meanwhile.
    RefreshRegistry(*player);
  } else {
    // With no local player nothing is registered and the backend is not asked, and `hasRegistry`
    // stays as it was.
    co_return;
  }
  // Once the backend was asked, answered or not, what changed while it was awaited is read again.
  if (!co_await RefreshBackendOffers() || !self) co_return;
  // The player is looked up anew, since another may have taken its place during the wait.
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) RefreshRegistry(*player);
}

void OffersViewModel::RefreshRegistry(Player& player) {
  {
    // Only around the steps that make no wait: a scene that runs meanwhile keeps its own context.
    viewingContexts->PushDefaultContextNoAllocs(PlayerViewingContextSource::OffersViewModelRefresh,
                                                PushMode::PushIgnoringLock);
    // Pops at the end of this block, so the listeners and the presentation called below it run in
    // the context that was there before.
    const ScopeGuard pop([this] { viewingContexts->PopContext(PlayerViewingContextSource::OffersViewModelRefresh); });
    // The four loading steps come before the shop's list, which reads only what they left in
    // `registered`. They also save and start offers, so a later step can already meet a condition
    // that looks at a record saved by an earlier one.
    LoadPredefinedOffers(player);
    // Rolled only for a player to whom offers are shown, so that a newcomer's game draws what it always drew.
    if (DidUnlockOffers()) LoadGeneratedOffers(player);
    RegisterBackendOffers(player);
    RefreshHeroUpgradeOffers(player);
    RefreshShopOffers();
    presentation.SelectFeaturedOffer(false);
  }
  OnShopOffersRefreshed(shopOffers);
  presentation.ShowSaleOrOffer();
}

bool OffersViewModel::FilterOutPurchased() {
  bool removed = false;
  // The test has a side effect: each record dropped from the holder also takes its registered
  // offer with it, or the shop would go on listing it. The inner erase works on `registered`, not
  // on the vector being walked here.
  std::erase_if(backendOffersResultHolder, [&](const Ref<OfferData>& record) {
    const std::string& id = record->UniqueIdWithFallback();
    if (!OfferBackendServices::IsBoughtUp(record->MaxPurchaseAmount(), purchasedOffers->GetCountPurchased(id)))
      return false;
    std::erase_if(registered, [&](const Ref<Offer>& offer) { return offer->UniqueIdWithFallback() == id; });
    removed = true;
    return true;
  });
  return removed;
}

Task<bool> OffersViewModel::RefreshBackendOffers() {
  const bool removed = FilterOutPurchased();
  // Read before the wait, so the ten minutes count from the moment of asking and not from the
  // answer.
  const int64_t now = ToTimestamp(timeProvider->Now());
  // Timestamps are in milliseconds and 0 means never fetched. The delay is 10 * 60,000 = 600,000,
  // so after a fetch at 1,000,000 the next is due from 1,600,000 on. An offer just bought up makes
  // the call go out earlier.
  const bool due =
      lastBackendRefreshTime == 0 || lastBackendRefreshTime + REFRESH_BACKEND_DELAY_MINUTES * 60'000 <= now;
  if (!removed && !due) co_return removed;
  const Weak<OffersViewModel> self(this);
  const BackendResult<std::vector<Ref<OfferData>>> fetched = co_await backendServices->GetOffers();
  if (!self) co_return false;
  if (!fetched.IsOk()) {
    // Those registered earlier stay registered; the next refresh asks again.
    backendOffersResultHolder.clear();
    // True after a failure too, so that Refresh still makes its second pass over what changed
    // during the wait.
    co_return true;
  }
  // An offer fetched again keeps the clock it was started with, and is not started, nor announced, a second time.
  for (const Ref<OfferData>& record : fetched.Value()) {
    const auto held = std::ranges::find_if(backendOffersResultHolder, [&](const Ref<OfferData>& old) {
      return old->UniqueIdWithFallback() == record->UniqueIdWithFallback();
    });
    if (held == backendOffersResultHolder.end()) continue;
    // StartOfferIfAllowed turns away a record that has this flag set; without the copy a fetched
    // offer would start again after each fetch.
    record->wasOfferedToPlayer = (*held)->wasOfferedToPlayer;
    record->endTime = (*held)->endTime;
  }
  backendOffersResultHolder = fetched.Value();
  lastBackendRefreshTime = now;
  co_return true;
}

void OffersViewModel::RegisterBackendOffers(Player& player) {
  for (const Ref<OfferData>& record : backendOffersResultHolder) {
    // The held record itself: a backend offer is never saved, and is fetched again instead.
    const auto offer = MakeRef<Offer>(record, *timeProvider, &*purchasedOffers);
    // One offer per unique id: the earlier one is removed before the new one is added, so repeated
    // passes do not pile up duplicates.
    std::erase_if(registered, [&](const Ref<Offer>& other) {
      return other->UniqueIdWithFallback() == offer->UniqueIdWithFallback();
    });
    registered.push_back(offer);
    purchases->RegisterProduct(offer);
    StartOfferIfAllowed(offer, player);
  }
}

void OffersViewModel::RefreshHeroUpgradeOffers(Player& player) {
  // Collected first because SaveOfferToPlayerData erases from and appends to `allOffers`, which
  // would break a loop still walking it.
  std::vector<Ref<OfferData>> running;
  for (const Ref<OfferData>& record : player.Data().allOffers) {
    if (record->IsHeroUpgrade() && !record->didPurchase && IsInFuture(record->endTime, *timeProvider))
      running.push_back(record);
  }
  for (const Ref<OfferData>& record : running) {
    const Ref<Offer> offer = RegisterOfferIAP(record);
    SaveOfferToPlayerData(offer);
    StartOfferIfAllowed(offer, player);
  }
}

void OffersViewModel::AddHeroUpgradeOfferIfAllowed(const Ref<Character>& hero) {
  if (!hero) return;
  const ObjectRarity rarity = hero->Rarity();
  if (rarity == ObjectRarity::Uncommon || rarity == ObjectRarity::Common) return;
  if (hero->BaseId() == NO_UPGRADE_OFFER_HEROES[0] || hero->BaseId() == NO_UPGRADE_OFFER_HEROES[1]) return;
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const std::string warning =
      "AddHeroUpgradeOfferIfAllowed: Unable to add hero upgrade offer for character (character: " +
      hero->DisplayName() + ") because ";
  if (!player) {
    VortisanLogger::LogWarning(warning + "localPlayer is null");
    return;
  }
  // A hero of the rarities left between Uncommon and Epic gets an offer only while the player owns
  // no second one of its kind: with two of the same base id the count is 2 and the method ends.
  // Epic and Legendary heroes get one for each copy.
  if (rarity != ObjectRarity::Epic && rarity != ObjectRarity::Legendary) {
    const auto same = std::ranges::count_if(
        player->AllCharacters(), [&](const Ref<Character>& other) { return other->BaseId() == hero->BaseId(); });
    if (same > 1) return;
  }
  const Ref<OfferData> record = heroUpgradeOffersGenerator->CreateHeroUpgradeOffer(*hero, *heroUpgradeConfiguration);
  // `hasRegistry` turns true in the first refresh that finds a player. Before that, or when the
  // generator made no record, nothing is registered, saved or queued.
  if (!hasRegistry || !record) {
    VortisanLogger::LogWarning(warning + "IAPManager returned null offer");
    return;
  }
  const Ref<Offer> offer = RegisterOfferIAP(record);
  // Upgrade offers that were bought or ran out leave the save whenever a new one is added, so the
  // saved list does not grow with every hero.
  std::erase_if(player->Data().allOffers, [&](const Ref<OfferData>& saved) {
    return saved->IsHeroUpgrade() && (saved->didPurchase || !IsInFuture(saved->endTime, *timeProvider));
  });
  SaveOfferToPlayerData(offer);
  analytics->ReportOfferReceived(*offer);
  StartOfferIfAllowed(offer, *player);
  presentation.QueueHeroUpgradeOffer(offer);
}

Ref<Offer> OffersViewModel::RegisterOfferIAP(const Ref<OfferData>& record) {
  // The offer gets its own copy, so starting it does not write into the authored record or the one
  // it was loaded from. Callers then save that copy before they start it, which lets the start's
  // changes reach the save.
  const auto offer = MakeRef<Offer>(record->DeepCopy(), *timeProvider, &*purchasedOffers);
  std::erase_if(registered, [&](const Ref<Offer>& other) {
    return other->UniqueIdWithFallback() == offer->UniqueIdWithFallback();
  });
  registered.push_back(offer);
  purchases->RegisterProduct(offer);
  return offer;
}

Ref<Offer> OffersViewModel::RegisteredOffer(const std::string& uniqueId) const {
  // Both ways of registering remove an earlier offer of the same id, so the first match is the
  // only one.
  const auto found =
      std::ranges::find_if(registered, [&](const Ref<Offer>& o) { return o->UniqueIdWithFallback() == uniqueId; });
  return found != registered.end() ? *found : nullptr;
}

void OffersViewModel::SaveOfferToPlayerData(const Ref<Offer>& offer) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  std::vector<Ref<OfferData>>& saved = player->Data().allOffers;
  // Replaces the saved record of the same unique id. Callers must not keep iterators into
  // `allOffers` across this call; a Ref copied out beforehand stays valid.
  std::erase_if(saved, [&](const Ref<OfferData>& record) {
    return record->UniqueIdWithFallback() == offer->UniqueIdWithFallback();
  });
  // The offer's own record goes in, not a further copy, so what changes in the offer later changes
  // in the save as well.
  saved.push_back(offer->DataRef());
}

void OffersViewModel::LoadPredefinedOffers(Player& player) {
  for (const Ref<OfferData>& authored : DataLoader::LoadOffersData()) {
    const auto& saved = player.Data().allOffers;
    const auto found =
        std::ranges::find_if(saved, [&](const Ref<OfferData>& record) { return record->id == authored->id; });
    // A saved record counts only once its offer was started, since it holds the running clock.
    // Until then the authored record replaces it on each refresh, so changes to the authored data
    // come through.
    Ref<OfferData> record = found != saved.end() && (*found)->wasOfferedToPlayer ? *found : authored;
    // The icon is taken from the authored record even when the saved one is used.
    record->bubbleIconId = authored->bubbleIconId;
    // So is its bubble's badge, which an offer saved before it was authored does not hold.
    record->featuredOfferBadge = authored->featuredOfferBadge;
    if (!IsInPast(record->offeringStartTime, *timeProvider)) continue;
    // The window's end stops only offers whose own clock is unset. With the window closed, a
    // record with `endTime` 0 is skipped, while one that has an end time is still registered. An
    // `offeringEndTime` of 0 means the window does not close.
    if (record->endTime == 0 && record->offeringEndTime != 0 && !IsInFuture(record->offeringEndTime, *timeProvider))
      continue;
    const Ref<Offer> offer = RegisterOfferIAP(record);
    SaveOfferToPlayerData(offer);
    StartOfferIfAllowed(offer, player);
  }
}

void OffersViewModel::LoadGeneratedOffers(Player& player) {
  for (const std::string_view idView : GameConsts::Shop::Offers::ALL_GENERIC_OFFER_IDS) {
    const std::string id(idView);
    const auto& saved = player.Data().allOffers;
    const auto found = std::ranges::find_if(saved, [&](const Ref<OfferData>& record) { return record->id == id; });
    Ref<OfferData> record = found != saved.end() ? *found : nullptr;
    // Rolled anew when nothing is saved, the time ran out, it was bought or it holds no rewards.
    // Otherwise the saved roll is kept, so the contents do not change from one refresh to the
    // next. The null test must stay first, as the others read the record.
    const bool isStale = !record || (record->wasOfferedToPlayer && IsInPast(record->endTime, *timeProvider)) ||
                         record->didPurchase || record->rewards.empty();
    if (isStale) record = OffersGenerator::GenerateOfferWithID(player.Data().characters, id);
    if (!record) continue;
    const Ref<Offer> offer = RegisterOfferIAP(record);
    SaveOfferToPlayerData(offer);
    StartOfferIfAllowed(offer, player);
  }
}

void OffersViewModel::StartOfferIfAllowed(const Ref<Offer>& offer, Player& player) {
  OfferData& data = offer->Data();
  // Every refresh comes through here for every offer it registers, so this check is what keeps a
  // running offer's clock from being set again.
  if (data.wasOfferedToPlayer) return;
  if (data.firstTimePurchaseOnly && player.HasPurchasedAnythingBefore()) return;
  if (!ConditionHolds(data, player)) return;
  offer->StartOffer();
  presentation.SelectFeaturedOffer(true);
  // Once, as it starts: a started offer is not started again by a later refresh.
  const OfferPopupType popupType = data.popupType;
  if (popupType != OfferPopupType::OfferStart && popupType != OfferPopupType::Both) return;
  // The queue may not be there; the offer has then started all the same, just without a notice.
  if (IPlayerNotices* queue = notices.TryGet()) queue->QueueOfferStart(offer->UniqueIdWithFallback());
}

bool OffersViewModel::ConditionHolds(const OfferData& data, Player& player) {
  switch (data.conditionType) {
    // Offers tied to a quest are not started through this method, whatever the quest's state.
    case OfferConditionType::QuestStart:
    case OfferConditionType::QuestComplete:
      return false;
    case OfferConditionType::EpisodeStart:
      // At least, not equal: a condition of episode 3 also holds for a player already in episode
      // 5.
      return gameProgress->GetCurrentEpisodeIndex(data.episodeCondition.episodeType) >=
             data.episodeCondition.episodeIndex;
    case OfferConditionType::StageCompleted:
      return gameProgress->IsComplete(data.stageCondition);
    case OfferConditionType::TournamentUnlocked:
      return unlockConditions->IsTournamentUnlocked(data.tournamentType);
    case OfferConditionType::DidntPurchasePrevOffer:
      // Looks in the player's save, not in `registered`: the earlier offer must have been started,
      // have run out and not have been bought. If its record is missing from the save, the
      // condition does not hold.
      return std::ranges::any_of(player.Data().allOffers, [&](const Ref<OfferData>& record) {
        return record->id == data.unlockPrevOfferId && record->wasOfferedToPlayer &&
               IsInPast(record->endTime, *timeProvider) && !record->didPurchase;
      });
    case OfferConditionType::KingdomLevelReached:
      // Equal, not at least: a condition of level 5 holds at 5 and no longer at 6.
      // KingdomLevelShown refreshes after each level's animations, which gives the offer its
      // chance to start.
      return kingdomLevel->KingdomLevel() == data.kingdomLevelCondition;
  }
  return false;
}

std::vector<Ref<Offer>> OffersViewModel::GetPlayerOffers(bool isArtifact) {
  std::vector<Ref<Offer>> offers;
  for (const Ref<Offer>& offer : registered) {
    if (ShouldShowOfferToPlayer(*offer) && offer->Data().IsArtifactsOffer() == isArtifact) offers.push_back(offer);
  }
  return offers;
}

Ref<IOfferPanelViewModel> OffersViewModel::CreateOfferLayoutViewModel(const Ref<Offer>& offer) {
  return presentation.CreateOfferLayoutViewModel(offer);
}

void OffersViewModel::RefreshShopOffers() {
  shopOffers.clear();
  // The list's order gives the order of the shop's sections. A category without offers still gets
  // its entry, with an empty list.
  for (const OfferCategory category :
       {OfferCategory::Special, OfferCategory::Artifacts, OfferCategory::Orbs, OfferCategory::HeroUpgrade}) {
    std::vector<Ref<Offer>> offers;
    for (const Ref<Offer>& offer : registered) {
      if (ShouldShowOfferToPlayer(*offer) && GetCategoryForOfferData(offer->Data()) == category)
        offers.push_back(offer);
    }
    // Bought reward packs come first, then promoted offers, then those that end sooner, then by
    // analytics id, and last the higher tier. Of two promoted offers ending at 1000 and 2000 the
    // first leads, and an unpromoted one ending at 500 follows both. Full ties keep the order of
    // registering.
    StableSort(offers, [](const Ref<Offer>& a, const Ref<Offer>& b) {
      const bool aPack = a->DidPurchase() && a->RewardsPack(), bPack = b->DidPurchase() && b->RewardsPack();
      if (aPack != bPack) return aPack;
      if (a->IsPromoted() != b->IsPromoted()) return a->IsPromoted();
      if (a->EndTime() != b->EndTime()) return a->EndTime() < b->EndTime();
      if (a->AnalyticsIdWithFallback() != b->AnalyticsIdWithFallback())
        return a->AnalyticsIdWithFallback() < b->AnalyticsIdWithFallback();
      return a->Tier() > b->Tier();
    });
    CategorizedOffers entry{category, {}};
    for (const Ref<Offer>& offer : offers) {
      // An offer for which the presentation makes no view model is left out of the shop.
      if (const Ref<IOfferPanelViewModel> viewModel = presentation.CreateOfferLayoutViewModel(offer))
        entry.offerViewModels.push_back(viewModel);
    }
    shopOffers.push_back(std::move(entry));
  }
}

bool OffersViewModel::ShowNextOffer() { return presentation.ShowNextOffer(); }

void OffersViewModel::ForceShowOfferIfAllowed(const Ref<Offer>& offer, const OfferScreen& offerScreen) {
  presentation.ForceShowOfferIfAllowed(offer, offerScreen);
}

bool OffersViewModel::ShowOfferAtItsStart(const std::string& uniqueId) {
  return presentation.ShowOfferAtItsStart(uniqueId);
}

void OffersViewModel::SalesUpdated() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Only a sale's end is acted on here; while one is active the event passes without effect.
  if (player && !player->SalesManager().ActiveSale()) presentation.AnnounceSaleEnded();
}

void OffersViewModel::DailyPackUpdated(const std::string& packId) {
  // The pack is brought up to date before the refresh, whose sorting and view models read the
  // offer's state. An id that is not registered still leads to a refresh.
  if (const Ref<Offer> offer = RegisteredOffer(packId)) offer->RefreshRewardPack();
  Refresh();
}

// What a quest gives or opens may meet an offer's condition.
void OffersViewModel::QuestChanged(const QuestData& /*quest*/) { Refresh(); }

// After a purchase the refresh rolls a bought generated offer anew and drops a backend offer that
// reached its purchase limit.
void OffersViewModel::PurchaseGranted() { Refresh(); }

}  // namespace velmora
