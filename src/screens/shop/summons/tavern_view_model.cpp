#include "screens/shop/summons/tavern_view_model.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/viewing_context_scope.h"
#include "game/player/army/i_army_cap_size_manager.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/immutable_player_reward.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/featured_hero_event_dto.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/summon_currency_helper.h"

namespace velmora {

namespace {

using namespace GameConsts::Summon::Analytics;

constexpr char SUMMON_ORIGIN[] = "summon";

}  // namespace

int32_t TavernViewModel::DiamondCostForMultipleSummon(const SummonConfigData& config) {
  const auto total = static_cast<float>(config.diamondCost * config.amountOfMultiSummon);
  return static_cast<int32_t>(std::ceil(total - config.discount * total));
}

std::string TavernViewModel::FeaturedTypeName(int32_t typeId) {
  switch (typeId) {
    case 0:
      return "Random";
    case 1:
      return "Specific Hero";
    case 2:
      return "Max Orbs";
    case 3:
      return "Missing Hero";
    default:
      return "N/A";
  }
}

std::string TavernViewModel::SourceOf(SummonPayment payment) {
  switch (payment) {
    case SummonPayment::Ad:
      return GAME_SOURCE_SUMMON_AD;
    case SummonPayment::Free:
      return GAME_SOURCE_SUMMON_FREE;
    case SummonPayment::Diamonds:
      return GAME_SOURCE_SUMMON_DIAMONDS;
    case SummonPayment::Brew:
      break;
  }
  return GAME_SOURCE_SUMMON_BREW;
}

bool TavernViewModel::HasSummon() const { return summon && summon->config; }

const SummonConfigData& TavernViewModel::Config() const { return *summon->config; }

Ref<Player> TavernViewModel::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

int32_t TavernViewModel::CurrencyItemId() const { return currencyHelper->ConvertToItemId(Cost().currency); }

int32_t TavernViewModel::CurrentCurrencyAmount() const {
  const Ref<Player> player = LocalPlayer();
  return player ? player->ItemAmount(PurchaseableItemTypes::Collectible, CurrencyItemId()) : 0;
}

bool TavernViewModel::ShouldAllowSummon() const { return Config().shouldIgnoreArmyCap || !armyCap->DidReachMaxCap(); }

bool TavernViewModel::IsOpen() const { return !Config().HasTimeLimit() || summon->TimeUntilLimitExpires() > 0; }

TavernButtonState TavernViewModel::GetButtonState() const {
  if (summon->HasFreeSummonReady()) return TavernButtonState::Free;
  if (CurrentCurrencyAmount() >= Cost().amount) return TavernButtonState::Brew;
  if (Config().allowAds && ads->IsAdReady(IAdsManager::PLACEMENT_FREE_SUMMON, false)) return TavernButtonState::WatchAd;
  if (Config().isSummonWithDiamondsDisabled) return TavernButtonState::GetMore;
  return TavernButtonState::Diamond;
}

FeaturedAnalytics TavernViewModel::Featured() const {
  const Ref<FeaturedHeroEventData>& event = summon->featuredHeroEventData;
  if (!event || !event->IsActive()) return {};
  FeaturedAnalytics featured;
  const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(event->selectedHeroId);
  featured.heroName = hero ? hero->charClass : "N/A";
  featured.type = FeaturedTypeName(static_cast<int32_t>(event->eventDto->featured.typeId));
  featured.heroId = event->selectedHeroId;
  return featured;
}

void TavernViewModel::UseFreeSummon() { summon->UseFreeSummon(); }

void TavernViewModel::PayWithBrew(int32_t amount) {
  if (const Ref<Player> player = LocalPlayer())
    player->SubtractItemFromInventory(PurchaseableItemTypes::Collectible, CurrencyItemId(), amount, true);
}

std::vector<SummonDraw> TavernViewModel::PerformSummons(int32_t count, SummonPayment payment,
                                                        RewardedAdSummons rewardedAd) {
  std::vector<SummonDraw> draws;
  const Ref<Player> player = LocalPlayer();
  if (!player || !HasSummon()) return draws;
  std::map<ObjectRarity, int32_t> orbsByRarity;
  for (int32_t i = 0; i < count; ++i) {
    const ViewingContextScope context(viewingContexts.TryGet(), PlayerViewingContextSource::TavernManagerPerformSummon);
    const SummonResult result = summonManager->PerformSummon(*summon);
    if (!result.reward) {
      VortisanLogger::LogReportedError("A summon drew nothing (" + Config().displayName + ")");
      continue;
    }
    const PlayerReward& reward = *result.reward;
    Report(result, payment, rewardedAd, *player);
    const bool isNewHero = reward.rewardType == RewardType::hero && !player->HasCharacterInArmy(reward.itemId) &&
                           !player->HasSacrificedCharacter(reward.itemId);
    CollectReward(result.reward, payment, *player);
    if (reward.rewardType == RewardType::evoItem) {
      if (const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(reward.itemId))
        orbsByRarity[hero->charValue] += reward.amount;
    }
    draws.push_back({result.reward, count > 1 ? i + 1 : -1, isNewHero});
  }
  for (const auto& [rarity, orbs] : orbsByRarity)
    player->SideQuestManager().PlayerCollectedOrbs(orbs, rarity, SUMMON_ORIGIN);
  saveGameService->RequestSaveGame(true);
  return draws;
}

void TavernViewModel::Report(const SummonResult& result, SummonPayment payment, RewardedAdSummons rewardedAd,
                             Player& player) {
  const PlayerReward& reward = *result.reward;
  if (!reward.IsHeroOrOrbs()) return;
  const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(reward.itemId);
  const bool isHero = reward.rewardType == RewardType::hero;
  const FeaturedAnalytics featured = Featured();
  analytics->ReportSummonPerformed(
      Config(), isHero ? SUMMON_RESULT_HERO : SUMMON_RESULT_ORBS, hero ? hero->charClass : "",
      payment == SummonPayment::Free || payment == SummonPayment::Ad, std::string(EnumName(rewardedAd)),
      isHero ? 1 : reward.amount, player.HasCharacterInArmy(reward.itemId), featured.heroName, featured.type,
      featured.heroId && *featured.heroId == reward.itemId, result.rarityTries, result.featuredTries,
      seasonManager->IsHeroSeasonBoosted(reward.itemId));
}

void TavernViewModel::CollectReward(const Ref<PlayerReward>& reward, SummonPayment payment, Player& player) {
  const std::string source = SourceOf(payment);
  if (reward->rewardType == RewardType::evoItem) {
    player.AddEvoItem(reward->itemId, reward->amount, SUMMON_ORIGIN, false);
    analytics->ReportOrbRewardEarned(*reward, source);
  } else if (reward->rewardType == RewardType::hero) {
    const Ref<Character> hero = MakeRef<Character>(*reward, Weak<IPlayer>(&player));
    analytics->ReportRecruit(*hero, source);
    player.AddCharacterToPlayer(hero, -1, true, true);
  } else {
    player.CollectReward(*reward, SUMMON_ORIGIN);
  }
}

int32_t TavernViewModel::LineUpSortScore(const CharacterBaseData& hero, const SummonInstanceData& summon) {
  const Ref<FeaturedHeroEventData>& event = summon.featuredHeroEventData;
  int32_t score = (event && event->selectedHeroId == hero.id) || hero.faction == CharacterFaction::Seasonal ? 10000 : 0;
  score += 100 * RarityIndex(hero.charValue);
  if (hero.orbs.empty()) return score;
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
