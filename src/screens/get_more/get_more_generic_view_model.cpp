/*
 * Holds the rules that the get-more dialogs share: default pictures, the list of entries,
 * analytics, and where a tap on a source leads. A derived kind fills the list through the Add
 * helpers, the live event search and the offer search, and the view then reads the entries and
 * sends taps back with their type and payload. HandleGetMoreClick answers whether the tap was
 * taken. The offer search and the offer display share suggestedOffer, so the search has to run
 * first.
 */
#include "screens/get_more/get_more_generic_view_model.h"

#include "core/log/vortisan_logger.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/data/enums/episode_type.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/progress/quests/side_quest.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/shop/offers/offer.h"
#include "game/shop/offers/offers_view_model.h"
#include "screens/shop/offers/i_offer_screen_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

engine::SpriteRef GetMoreGenericViewModel::MainSprite() const {
  // The dialogs' own pictures, by kind.
  switch (getMoreViewType) {
    case GetMoreViewType::Chests:
      return SpriteAt("icons/chests/closed@rare");
    case GetMoreViewType::Orbs:
      // An empty sprite makes the view ask GetMainSpriteAddress for a picture to load instead.
      return {};
    case GetMoreViewType::SummonTokens:
      return SpriteAt("icons/items/brew@daily");
    case GetMoreViewType::Heroes:
      return SpriteAt("icons/symbols/hero");
    case GetMoreViewType::HeroSouls:
      return SpriteAt("icons/items/soul");
    case GetMoreViewType::Tomes:
      return SpriteAt("icons/items/tome_expert");
    case GetMoreViewType::XP:
      return SpriteAt("icons/items/xp_book");
    case GetMoreViewType::PillarsCurrency:
      return SpriteAt("icons/items/medal");
  }
  return {};
}

Ref<Player> GetMoreGenericViewModel::LocalPlayer() const {
  return localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
}

Weak<MapScreensManager> GetMoreGenericViewModel::Screens() const { return MapScreensManager::NullableInstance(); }

void GetMoreGenericViewModel::CloseAllScreens() const {
  if (screensStackManager) screensStackManager->CloseAllScreens();
}

void GetMoreGenericViewModel::AddGetMoreItemViewModel(std::optional<GetMoreGenericListItemViewModel> entry) {
  // An empty optional adds nothing, so a kind can pass on the result of a search without testing
  // it.
  if (entry) entries.push_back(std::move(*entry));
}

void GetMoreGenericViewModel::AddGetMoreItemsViewModels(std::vector<GetMoreGenericListItemViewModel> more) {
  for (auto& entry : more) entries.push_back(std::move(entry));
}

std::string GetMoreGenericViewModel::TitleForLiveEvent(const LiveEvent* event) {
  // A missing event or missing data gives an empty title. Otherwise the name is followed by one
  // space.
  if (!event || !event->data) return "";
  return event->data->name + " ";
}

// Rewards and quests are matched by index: quest i tells whether reward i is already claimed. An
// event gives an entry when one of its unclaimed rewards passes the predicate, and the entry
// carries the event as the payload that a later tap needs.
std::vector<GetMoreGenericListItemViewModel> GetMoreGenericViewModel::TryCreateLiveEventViewModels(
    const std::function<bool(const ArenaReward&)>& predicate) const {
  std::vector<GetMoreGenericListItemViewModel> found;
  if (!liveEventsManager) return found;
  for (const Ref<LiveEvent>& event : liveEventsManager->AllLiveEvents()) {
    if (!event || !event->data || !event->IsLive()) continue;
    const auto& rewards = event->data->personalRewards;
    for (size_t i = 0; i < rewards.size(); ++i) {
      // A reward beyond the last quest has nothing to be claimed by.
      if (i >= event->quests.size()) continue;
      if (!predicate(rewards[i]) || event->quests[i]->Status() == QuestStatus::Claimed) continue;
      // The sprite is left empty, so the view puts in its default picture for the LiveEvent kind.
      found.emplace_back(GetMoreSourceType::LiveEvent, TitleForLiveEvent(event.Get()), SpriteRef{}, event);
      // One entry per event is enough, even when several of its rewards match.
      break;
    }
  }
  return found;
}

std::vector<GetMoreGenericListItemViewModel> GetMoreGenericViewModel::TryCreateLiveEventViewModels(
    RewardType type, int32_t itemId) const {
  return TryCreateLiveEventViewModels(
      [type, itemId](const ArenaReward& reward) { return reward.rewardType == type && reward.itemId == itemId; });
}

void GetMoreGenericViewModel::ReportGetMoreScreenOpened() const {
  if (analyticsManager) {
    // The number of entries is sent along, so the list must be generated before this is called.
    // The view does so in Init, ahead of OnEnabled.
    analyticsManager->ReportGetMoreScreenOpened(static_cast<int32_t>(entries.size()), AnalyticsTypeName(),
                                                AnalyticsItemsCount(), std::string(ToString(AnalyticsSourceType)));
  }
}

void GetMoreGenericViewModel::ReportGetMoreSuggestionClicked(GetMoreSourceType type) const {
  if (analyticsManager) {
    analyticsManager->ReportGetMoreSuggestionClicked(std::string(ToString(type)), AnalyticsTypeName(),
                                                     AnalyticsItemsCount(), std::string(ToString(AnalyticsSourceType)));
  }
}

bool GetMoreGenericViewModel::HandleGetMoreClick(GetMoreSourceType type, const GetMorePayload& payload) {
  const Weak<MapScreensManager> screens = Screens();
  // Without a screens manager no tap is taken here, not even those for the guild scene or the
  // campaigns, which do not go through it.
  if (!screens) return false;
  using enum GetMoreSourceType;
  // True means that the type was routed, not that the target opened: the results of
  // TryOpenAvailableStage and LoadGuildScene are dropped. Some routes clear the screen stack
  // before they show their target, so the order of those two calls matters.
  switch (type) {
    case StoryEpisode:
      screens->HidePopups();
      (void)screens->TryOpenAvailableStage(EpisodeType::Story);
      return true;
    case GuildEpisode:
      (void)gameSceneManager->LoadGuildScene(GuildSceneInputDto{}, false);
      return true;
    case Campaign:
      campaignsUIController->ShowCampaigns(false);
      return true;
    case Tournaments:
      screens->ShowArena();
      return true;
    case ChestShop:
    case ChestShopFree:
      screens->ShowShop(ShopPanelTypes::Chests);
      return true;
    case Treasury:
      CloseAllScreens();
      screens->ShowTreasury();
      return true;
    case ShopOrbs:
      CloseAllScreens();
      screens->ShowOrbsShop();
      return true;
    case ShopOffer:
      screens->ShowHeroesOffersShop();
      return true;
    case LiveEvent:
      // The enumerator LiveEvent hides the class of that name inside this function, hence the
      // velmora:: in front. A payload of another type is turned down before any screen is closed.
      if (!std::holds_alternative<Ref<velmora::LiveEvent>>(payload)) return false;
      CloseAllScreens();
      screens->ShowLiveEvent(std::get<Ref<velmora::LiveEvent>>(payload));
      return true;
    case Summon:
      screens->ShowSummonsList(false);
      return true;
    case DailyQuests:
      CloseAllScreens();
      screens->ShowDailyQuests();
      return true;
    case WeeklyQuests:
      CloseAllScreens();
      screens->ShowWeeklyQuests();
      return true;
    case MonthlyQuests:
      CloseAllScreens();
      screens->ShowMonthlyQuests();
      return true;
    case SeasonalQuests:
      CloseAllScreens();
      screens->ShowSeasonalQuests();
      return true;
    case SeasonalBrewPacks:
      CloseAllScreens();
      screens->ShowSeasonalBrewPacks();
      return true;
    case Arena:
      screens->ShowDedovo();
      return true;
    default:
      // Types without a route here, such as CompleteStage, are left to the caller.
      return false;
  }
}

Ref<Offer> GetMoreGenericViewModel::SelectBestShopOffer(const std::function<bool(const Offer&)>& holdsResource) {
  // Cleared first, so that a search without a match does not leave the suggestion of an earlier
  // one.
  suggestedOffer = nullptr;
  if (!offersViewModel) return nullptr;
  for (const Ref<Offer>& offer : offersViewModel->GetPlayerOffers(false)) {
    if (!offer || !holdsResource(*offer)) continue;
    // Tier decides first and the later end time breaks a tie. Of tier 2 ending at 10, tier 3
    // ending at 5 and tier 3 ending at 8, the last is chosen. If both are equal, the offer met
    // first stays.
    if (!suggestedOffer || offer->Tier() > suggestedOffer->Tier() ||
        (offer->Tier() == suggestedOffer->Tier() && offer->EndTime() > suggestedOffer->EndTime())) {
      suggestedOffer = offer;
    }
  }
  return suggestedOffer;
}

bool GetMoreGenericViewModel::ShowSuggestedOffer() {
  // False when there is no suggestion or no way to present it, so the caller can tell that nothing
  // was done.
  if (!suggestedOffer || !offersViewModel || !offerScreenUIController) return false;
  // An offer already on show counts as handled, and the suggestion is not put on top of it.
  if (offerScreenUIController->IsShowing()) return true;
  // The callback holds the controller by plain pointer and not this view model, so the controller
  // has to be alive when the callback runs.
  IOfferScreenUIController* const screen = &*offerScreenUIController;
  offersViewModel->ForceShowOfferIfAllowed(
      suggestedOffer, [screen](const Ref<IOfferPanelViewModel>& viewModel) { (void)screen->ShowOffer(viewModel); });
  return true;
}

}  // namespace velmora
