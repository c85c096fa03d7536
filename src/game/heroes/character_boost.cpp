/*
 * Manages a hero's boost, held in the character data as a status id and an end time.
 * ApplyBoostIfApplicable copies both from the current season when the hero is listed there, then
 * turns a running boost into an overworld status. That status comes from GetBoostStatus, which
 * builds it from the season's definition.
 */
#include "game/heroes/character.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/time/timestamps.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"

namespace velmora {

namespace {

Ref<Season> CurrentSeason() {
  const auto* seasonManager = ProjectServicesLocator::TryLocate<ISeasonManager>();
  return seasonManager ? seasonManager->CurrentSeason() : nullptr;
}

}  // namespace

Ref<CharacterBattleStatusData> Character::SeasonalBoostData() {
  const auto season = CurrentSeason();
  const auto definition =
      season ? DataLoader::LoadBattleStatusesData().Find(season->Config().boostBattleStatusId) : nullptr;
  if (!definition) return {};
  // Works on a copy because the colour is set per season and the loaded definition must keep its
  // own.
  auto boost = MakeRef<CharacterBattleStatusData>(*definition);
  boost->color = "#" + season->Config().boostColor.ToHexRgba();
  return boost;
}

bool Character::IsBoosted() const {
  if (data->boostType < 1) return false;
  // An end time of zero means no expiry, and battleBoosted keeps the boost going even past its end
  // time.
  return battleBoosted || data->boostEndTime == 0 || IsInFuture(data->boostEndTime);
}

int32_t Character::BoostSecondsLeft() const {
  // Zero is also the answer for a boost without expiry, so use IsBoosted to tell whether one is
  // running.
  if (data->boostType == 0 || data->boostEndTime == 0) return 0;
  return LocalSecondsUntilTimestamp(data->boostEndTime);
}

Character::BoostSources Character::GetBoostSource(std::optional<int32_t> seasonalBoostId) const {
  // An empty id equals no boost type, so it gives None.
  return seasonalBoostId == data->boostType ? BoostSources::SeasonalBoost : BoostSources::None;
}

Ref<CharacterBattleStatus> Character::GetBoostStatus() const {
  const auto boost = SeasonalBoostData();
  if (!boost || GetBoostSource(boost->id) == BoostSources::None) return {};
  return MakeRef<CharacterBattleStatus>(boost, 0);
}

void Character::ClearBoost() {
  data->boostType = 0;
  data->boostEndTime = 0;
  RefreshStats();
}

void Character::ApplyBoostIfApplicable() {
  if (const auto season = CurrentSeason(); season && Contains(season->Config().boostedHeroes, BaseId())) {
    data->boostType = season->Config().boostBattleStatusId;
    data->boostEndTime = season->EndDate();
  }
  if (!IsBoosted()) return;
  // Each call appends a status, so empty the overworld list before calling again or the boost
  // counts twice. A boost that is not the current season's adds none.
  if (auto status = GetBoostStatus()) activeOverworldStatueses.push_back(std::move(status));
}

}  // namespace velmora
