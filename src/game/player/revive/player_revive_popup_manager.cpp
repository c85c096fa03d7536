/*
 * Counts the living heroes of the local player, prices a revival and carries it out for one health
 * label. Init must come first, because the price and the revival use the label it stores. The
 * counts are a snapshot, taken in Init and again after a revival, so the text shows no change that
 * happens in between.
 */
#include "game/player/revive/player_revive_popup_manager.h"

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/data/consts/battle_consts.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/player/configuration/game_configuration.h"
#include "game/player/economy/price_ladder.h"
#include "game/player/player.h"
#include "game/progress/revive/i_revive_timing_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void PlayerRevivePopupManager::Init(std::string newSource) {
  source = std::move(newSource);
  healthLabel = CampaignHealthLabel();
  CountHeroes();
}

std::string PlayerRevivePopupManager::AliveOutOfTotalString() const {
  return Format("{0}/{1}", aliveCharacters, totalCharacters);
}

int64_t PlayerRevivePopupManager::SecondsToNextRevive() const {
  // Without a timing manager there is no wait to show, so the result is 0.
  return reviveTimingManager ? reviveTimingManager->RemainingSeconds(CampaignHealthLabel()) : 0;
}

// The price depends on how often this label has been revived already. A negative count means the
// label is unknown; that is logged, and the count still goes to PriceAfter.
int32_t PlayerRevivePopupManager::GetDiamondCost() const {
  const int32_t revives = healthReviveTimerHandler->GetReviveCount(healthLabel);
  if (revives < 0) VortisanLogger::LogReportedError(healthLabel + " not found in GetDiamondCost");
  return PriceAfter(reviveCosts->reviveCosts, revives);
}

void PlayerRevivePopupManager::ReviveAllCharactersAndIncreaseReviveCount() {
  // Reported before the revival, which changes the fallen heroes and the revive count. With 5 of 8
  // alive it reports 3 revived, and 150 seconds left become 2 whole minutes.
  analyticsManager->ReportCampaignReviveHeroes(source, totalCharacters - aliveCharacters,
                                               healthReviveTimerHandler->GetReviveCount(healthLabel), GetDiamondCost(),
                                               SaturateToInt(SecondsToNextRevive() / 60));
  healthReviveTimerHandler->ReviveAllCharactersAndIncreaseReviveCount(healthLabel, false);
  screens->RefreshPartyManagement();
  // Brings the snapshot up to date, so that AliveOutOfTotalString shows the revived heroes.
  CountHeroes();
}

std::string PlayerRevivePopupManager::CampaignHealthLabel() const {
  const std::string label = screens->CampaignHealthLabel();
  return label.empty() ? GameConsts::Healing::PredefinedLabels::OFFLINE_CAMPAIGNS : label;
}

// Needs a local player, as the pointer is used unchecked.
void PlayerRevivePopupManager::CountHeroes() {
  const Player::Characters& heroes = localPlayerProvider->LocalPlayer()->AllCharacters();
  aliveCharacters = characterFilteredCounter->CountCurrent(heroes);
  totalCharacters = characterFilteredCounter->CountTotal(heroes);
}

}  // namespace velmora
