/*
 * Carries out summons that have been paid for and provides the steps for paying by free draw or by
 * brew. For each draw, Perform asks the summon manager for a reward, reports it to analytics,
 * notes whether the hero is new, grants it and adds it to the list returned for the reveal. Orb
 * totals and the save request follow once the loop ends. Perform does not check or take payment
 * itself, so the caller settles that first.
 */
#include "game/shop/summons/tavern_summons.h"

#include <map>

#include "core/log/vortisan_logger.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/viewing_context_scope.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/featured_hero_event_dto.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/summons/i_player_summon_manager.h"

namespace velmora::TavernSummons {

namespace {

using namespace GameConsts::Summon::Analytics;

constexpr char SUMMON_ORIGIN[] = "summon";

void Report(const SummonInstanceData& summon, const SummonResult& result, SummonPayment payment,
            RewardedAdSummons rewardedAd, Player& player, const Services& services) {
  // Must run before the reward is granted, because the report includes whether the hero is already
  // in the army.
  const PlayerReward& reward = *result.reward;
  if (!reward.IsHeroOrOrbs()) return;
  // For orbs, too, the item id is that of a hero, which is why one lookup serves both kinds.
  const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(reward.itemId);
  const bool isHero = reward.rewardType == RewardType::hero;
  const FeaturedAnalytics featured = Featured(summon);
  services.analytics.ReportSummonPerformed(
      *summon.config, isHero ? SUMMON_RESULT_HERO : SUMMON_RESULT_ORBS, hero ? hero->charClass : "",
      payment == SummonPayment::Free || payment == SummonPayment::Ad, std::string(EnumName(rewardedAd)),
      isHero ? 1 : reward.amount, player.HasCharacterInArmy(reward.itemId), featured.heroName, featured.type,
      featured.heroId && *featured.heroId == reward.itemId, result.rarityTries, result.featuredTries,
      services.seasons.IsHeroSeasonBoosted(reward.itemId));
}

void CollectReward(const Ref<PlayerReward>& reward, SummonPayment payment, Player& player,
                   IAnalyticsManager& analytics) {
  // Heroes and orbs are reported with a source that depends on the payment, while the player's own
  // records of evo items and other rewards get the fixed summon origin.
  const std::string source = SourceOf(payment);
  if (reward->rewardType == RewardType::evoItem) {
    player.AddEvoItem(reward->itemId, reward->amount, SUMMON_ORIGIN, false);
    analytics.ReportOrbRewardEarned(*reward, source);
  } else if (reward->rewardType == RewardType::hero) {
    const Ref<Character> hero = MakeRef<Character>(*reward, Weak<IPlayer>(&player));
    analytics.ReportRecruit(*hero, source);
    player.AddCharacterToPlayer(hero, -1, true, true);
  } else {
    player.CollectReward(*reward, SUMMON_ORIGIN);
  }
}

}  // namespace

std::string SourceOf(SummonPayment payment) {
  switch (payment) {
    case SummonPayment::Ad:
      return GAME_SOURCE_SUMMON_AD;
    case SummonPayment::Free:
      return GAME_SOURCE_SUMMON_FREE;
    case SummonPayment::Diamonds:
      return GAME_SOURCE_SUMMON_DIAMONDS;
    // Brew leaves the switch and shares the final return, which also answers for a value outside
    // the enumeration.
    case SummonPayment::Brew:
      break;
  }
  return GAME_SOURCE_SUMMON_BREW;
}

std::string FeaturedTypeName(int32_t typeId) {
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

FeaturedAnalytics Featured(const SummonInstanceData& summon) {
  const Ref<FeaturedHeroEventData>& event = summon.featuredHeroEventData;
  // Without an active event the defaults stand: both names are "N/A" and heroId is empty, so no
  // reward can match it in Report.
  if (!event || !event->IsActive()) return {};
  FeaturedAnalytics featured;
  const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(event->selectedHeroId);
  featured.heroName = hero ? hero->charClass : "N/A";
  featured.type = FeaturedTypeName(static_cast<int32_t>(event->eventDto->featured.typeId));
  featured.heroId = event->selectedHeroId;
  return featured;
}

bool UseFree(SummonInstanceData& summon) {
  // Readiness is checked before UseFreeSummon, so a refused call changes nothing.
  if (!summon.config || !summon.HasFreeSummonReady()) return false;
  summon.UseFreeSummon();
  return true;
}

void PayWithBrew(Player& player, int32_t brewItemId, int32_t amount) {
  player.SubtractItemFromInventory(PurchaseableItemTypes::Collectible, brewItemId, amount, true);
}

std::vector<SummonDraw> Perform(Player& player, SummonInstanceData& summon, int32_t count, SummonPayment payment,
                                RewardedAdSummons rewardedAd, const Services& services) {
  std::vector<SummonDraw> draws;
  if (!summon.config) return draws;
  // Orbs are summed over the whole batch: draws of 10 and 5 orbs of one rarity reach the side
  // quests as a single 15.
  std::map<ObjectRarity, int32_t> orbsByRarity;
  for (int32_t i = 0; i < count; ++i) {
    // Opened anew for each draw and closed at the end of its pass, so it covers the draw, the
    // report and the grant together.
    const ViewingContextScope context(services.viewingContexts, PlayerViewingContextSource::TavernManagerPerformSummon);
    const SummonResult result = services.summons.PerformSummon(summon);
    if (!result.reward) {
      VortisanLogger::LogReportedError("A summon drew nothing (" + summon.config->displayName + ")");
      // An empty draw is skipped but keeps its number: if the second of three gives nothing, the
      // list holds numbers 1 and 3. Callers cannot assume `count` entries.
      continue;
    }
    const PlayerReward& reward = *result.reward;
    Report(summon, result, payment, rewardedAd, player, services);
    // Worked out before CollectReward adds the hero, after which it would no longer look new. A
    // second copy within the same batch is therefore not new, as the first was granted already. A
    // hero once sacrificed is not new either.
    const bool isNewHero = reward.rewardType == RewardType::hero && !player.HasCharacterInArmy(reward.itemId) &&
                           !player.HasSacrificedCharacter(reward.itemId);
    CollectReward(result.reward, payment, player, services.analytics);
    if (reward.rewardType == RewardType::evoItem) {
      if (const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(reward.itemId))
        orbsByRarity[hero->charValue] += reward.amount;
    }
    draws.push_back({result.reward, count > 1 ? i + 1 : -1, isNewHero});
  }
  for (const auto& [rarity, orbs] : orbsByRarity)
    player.SideQuestManager().PlayerCollectedOrbs(orbs, rarity, SUMMON_ORIGIN);
  // Requested once, after all grants and quest updates, and also when each draw came back empty.
  services.saves.RequestSaveGame(true);
  return draws;
}

}  // namespace velmora::TavernSummons
