/*
 * Works out what the summon screen may offer for the one summon set on it: its prices, whether it
 * is open, what the single-summon button does and which heroes to show. Most answers go through
 * Config(), which dereferences the summon and its config, so HasSummon must hold before they are
 * asked. The player's brew is read afresh on each call and not kept here. UseFreeSummon and
 * PayWithBrew are calls of their own, which PerformSummons does not make; all three hand over to
 * TavernSummons. LineUp turns the summon's rewards into distinct heroes and ranks them by
 * LineUpSortScore.
 */
#include "screens/shop/summons/tavern_view_model.h"

#include <cmath>
#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/army/i_army_cap_size_manager.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/immutable_player_reward.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/summon_currency_helper.h"

namespace velmora {

// The discount is a fraction of the whole price, not a percentage. With 30 diamonds a draw, 5
// draws and a discount of 0.25, the total is 150, less 37.5 is 112.5, and the price is 113.
int32_t TavernViewModel::DiamondCostForMultipleSummon(const SummonConfigData& config) {
  const auto total = static_cast<float>(config.diamondCost * config.amountOfMultiSummon);
  return static_cast<int32_t>(std::ceil(total - config.discount * total));
}

bool TavernViewModel::HasSummon() const { return summon && summon->config; }

const SummonConfigData& TavernViewModel::Config() const { return *summon->config; }

Ref<Player> TavernViewModel::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

int32_t TavernViewModel::CurrencyItemId() const { return currencyHelper->ConvertToItemId(Cost().currency); }

// Without a local player this is 0, so a summon with a brew price above 0 then never gets the Brew
// button.
int32_t TavernViewModel::CurrentCurrencyAmount() const {
  const Ref<Player> player = LocalPlayer();
  return player ? player->ItemAmount(PurchaseableItemTypes::Collectible, CurrencyItemId()) : 0;
}

bool TavernViewModel::ShouldAllowSummon() const { return Config().shouldIgnoreArmyCap || !armyCap->DidReachMaxCap(); }

// A limited summon closes as soon as the time left reaches 0.
bool TavernViewModel::IsOpen() const { return !Config().HasTimeLimit() || summon->TimeUntilLimitExpires() > 0; }

// The order of the tests is the priority: a free draw comes before brew, and brew before an ad.
// With a price of 3, a player with 3 brew gets Brew even while an ad is ready, and one with 2 gets
// WatchAd. Diamond is what remains when nothing else applies and the config does not disable it.
// The army cap and the time limit are not looked at here; ShouldAllowSummon and IsOpen answer for
// those.
TavernButtonState TavernViewModel::GetButtonState() const {
  if (summon->HasFreeSummonReady()) return TavernButtonState::Free;
  if (CurrentCurrencyAmount() >= Cost().amount) return TavernButtonState::Brew;
  if (Config().allowAds && ads->IsAdReady(IAdsManager::PLACEMENT_FREE_SUMMON, false)) return TavernButtonState::WatchAd;
  if (Config().isSummonWithDiamondsDisabled) return TavernButtonState::GetMore;
  return TavernButtonState::Diamond;
}

FeaturedAnalytics TavernViewModel::Featured() const { return TavernSummons::Featured(*summon); }

// HasSummon is tested first because UseFree is given the dereferenced summon.
bool TavernViewModel::UseFreeSummon() { return HasSummon() && TavernSummons::UseFree(*summon); }

void TavernViewModel::PayWithBrew(int32_t amount) {
  if (const Ref<Player> player = LocalPlayer()) TavernSummons::PayWithBrew(*player, CurrencyItemId(), amount);
}

// An empty result also stands for no player or no summon, in which case nothing has been drawn.
std::vector<SummonDraw> TavernViewModel::PerformSummons(int32_t count, SummonPayment payment,
                                                        RewardedAdSummons rewardedAd) {
  const Ref<Player> player = LocalPlayer();
  if (!player || !HasSummon()) return {};
  return TavernSummons::Perform(*player, *summon, count, payment, rewardedAd,
                                {.summons = *summonManager,
                                 .analytics = *analytics,
                                 .saves = *saveGameService,
                                 .seasons = *seasonManager,
                                 .viewingContexts = viewingContexts.TryGet()});
}

// The score is built in bands so that a stronger reason outweighs the weaker ones: 10000 for a
// featured or seasonal hero, 100 for each step of rarity, and at most 10 for the orb area. A
// featured hero of rarity index 2 whose first area is GoldenVale gets 10000 + 200 + 3 = 10203. One
// who is both featured and seasonal still gets 10000 once. A new area needs a case here, or its
// heroes throw.
int32_t TavernViewModel::LineUpSortScore(const CharacterBaseData& hero, const SummonInstanceData& summon) {
  const Ref<FeaturedHeroEventData>& event = summon.featuredHeroEventData;
  int32_t score = (event && event->selectedHeroId == hero.id) || hero.faction == CharacterFaction::Seasonal ? 10000 : 0;
  score += 100 * RarityIndex(hero.charValue);
  if (hero.orbs.empty()) return score;
  // The first orb area alone counts; any further ones do not change the score.
  switch (hero.orbs.front()) {
    case OrbAreas::RudodororTavern:
    case OrbAreas::HauntedWoods:
      return score + 10;
    case OrbAreas::MidlandTavern:
    case OrbAreas::Archipelago:
    case OrbAreas::PirateCove:
      return score + 7;
    case OrbAreas::GoldenVale:
      return score + 3;
    case OrbAreas::ForestArena:
      return score + 4;
    case OrbAreas::SpecialEvent:
    case OrbAreas::QuestHero:
      return score;
    case OrbAreas::MidlandPits:
      return score + 2;
    case OrbAreas::DesertPlains:
    case OrbAreas::Deadlands:
      return score + 6;
    case OrbAreas::Oasis:
      return score + 1;
    case OrbAreas::GoldRock:
    case OrbAreas::GoblinWatch:
      return score + 5;
    case OrbAreas::Hive:
    case OrbAreas::TaintedGlades:
      return score + 8;
    case OrbAreas::IronCity:
    case OrbAreas::IronTourney:
      return score + 9;
  }
  throw std::out_of_range("orb area");
}

// Higher scores come first and equal scores go by display name. Heroes equal in both keep the
// order they came in.
void TavernViewModel::SortLineUp(std::vector<Ref<Character>>& heroes, const SummonInstanceData& summon) {
  StableSort(heroes, [&summon](const Ref<Character>& x, const Ref<Character>& y) {
    const int32_t xScore = LineUpSortScore(x->BaseData(), summon);
    const int32_t yScore = LineUpSortScore(y->BaseData(), summon);
    if (xScore != yScore) return xScore > yScore;
    return x->DisplayName() < y->DisplayName();
  });
}

std::vector<Ref<Character>> TavernViewModel::LineUp() const {
  std::vector<Ref<Character>> heroes;
  const std::vector<ImmutablePlayerReward> rewards = summonManager->GetPresentableRewards(*summon);
  if (rewards.empty()) {
    VortisanLogger::LogReportedError("Couldn't find heroes in summon config (" + Config().displayName + ")");
    return heroes;
  }
  for (const ImmutablePlayerReward& reward : rewards) {
    // Duplicates are tested twice: by the reward's item id before the hero is looked up, then by
    // the hero's own BaseId, which is the id that the list is compared on. A reward that yields no
    // hero is passed over.
    if (Exists(heroes, [&](const Ref<Character>& hero) { return hero->BaseId() == reward.ItemId(); })) continue;
    const Ref<Character> hero = reward.CharacterOrEvo();
    if (!hero || Exists(heroes, [&](const Ref<Character>& taken) { return taken->BaseId() == hero->BaseId(); }))
      continue;
    heroes.push_back(hero);
  }
  SortLineUp(heroes, *summon);
  return heroes;
}

}  // namespace velmora
