/*
 * Lets a party gather progress over time, up to a limit set by the expedition's level, and pays
 * out by the share reached. Level, progress and the time of the last crediting live in the shared
 * progress record; party power, rate and expected end are derived from them and from the party.
 * One simulation serves two ends: UpdateAutoExploreValues runs it on copies of the heroes to
 * foretell the end, and RefreshAutoExplore runs it on the heroes themselves to credit the time
 * gone by. Time must be credited before the party changes, or it is counted at the new party's
 * rate.
 */
#include "game/maps/expeditions/expedition.h"

#include <cmath>
#include <limits>

#include "core/collections/list_functions.h"
#include "core/math/mathf.h"
#include "core/text/number_text.h"
#include "core/time/timestamps.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/consts/campaign_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/player/items/item_ids.h"
#include "game/player/tiles/tile_economy.h"
#include "game/progress/kingdom/building_type.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/rewards/records/expedition_artifact_data_object.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/places/player_expedition_progress.h"
#include "game/services/notifications/i_device_notifications_helper.h"

namespace velmora {

namespace {

using namespace GameConsts::RandomAreas;

constexpr float MODIFIER_AT_MAX_LEVEL = 0.85f;
constexpr float PROGRESS_PER_MOVE = 12;
constexpr float STARTING_PARTY_SIZE = 5;
// Stands for "no limit" among the candidates for the length of a step, where the smallest one
// wins.
constexpr float NEVER = std::numeric_limits<float>::max();

float LevelFraction(int32_t level) { return static_cast<float>(level) / AUTO_EXPLORE_MAX_LEVEL; }
// Timestamps are in milliseconds, rates are per second.
float SecondsBetween(int64_t from, int64_t to) { return static_cast<float>(to - from) / 1000; }

std::vector<Ref<ArtifactData>> ValidArtifacts(const ExpeditionData& expedition) {
  return Where(DataLoader::GetArtifactsExecptSkins(), [&](const auto& artifact) {
    return artifact->Stars() == 1 && !artifact->isUnique && Contains(expedition.artifactSeries, artifact->series);
  });
}

// Gives the forecast a hero of its own, handing it those of the active statuses that do not run by
// duration.
Ref<Character> CopyInPlace(const Ref<Character>& hero) {
  const Ref<Character> copy = hero->Copy();
  copy->RefreshCharacterPositionBattleStatuses(
      Where(hero->activeBattleStatueses, [](const auto& status) { return !status->IsDurationBased(); }));
  return copy;
}

// A boost that ends exactly at the given time counts as ended. SecondsToNextBoostEnd looks only at
// later ends, so between them a boost is either cleared or still ahead, and a step up to its end
// is not followed by one of zero length.
void ClearEndedBoosts(const Expedition::Characters& heroes, int64_t time) {
  for (const Ref<Character>& hero : heroes) {
    if (hero->Data()->boostType > 0 && hero->Data()->boostEndTime <= time) hero->ClearBoost();
  }
}

float SecondsToNextBoostEnd(const Expedition::Characters& heroes, int64_t time) {
  float seconds = NEVER;
  for (const Ref<Character>& hero : heroes) {
    const CharacterData& record = *hero->Data();
    if (record.boostType > 0 && record.boostEndTime > time && hero->IsAlive())
      seconds = std::min(seconds, SecondsBetween(time, record.boostEndTime));
  }
  return seconds;
}

}  // namespace

Expedition::Expedition(Ref<ExpeditionData> data, const ExpeditionArtifactDataObject& expeditionArtifactDataObject,
                       Ref<PlayerExpeditionProgress> progress)
    : data(data),
      progress(progress),
      expeditionArtifactDataObject(expeditionArtifactDataObject),
      artifactSystem(ValidArtifacts(*data)) {
  // Raises a saved level below 1 to 1. Going through the setter also fills the derived values;
  // with no party yet, the end time comes out as 0.
  SetAutoExploreLevel(std::max(progress->exploreLevel, 1));
}

// Grows in a straight line from 1 at level 0 to 1.85 at the last level; halfway it is 1.425.
float Expedition::GetRankModifier(int32_t level) {
  return 1 + MODIFIER_AT_MAX_LEVEL * static_cast<float>(level) / AUTO_EXPLORE_MAX_LEVEL;
}

int32_t Expedition::ProgressNeededPerArea(int32_t level, float maxProgressLevel) {
  return CeilToInt(maxProgressLevel * AUTO_EXPLORE_MAX_PROGRESS_BASE * GetRankModifier(level));
}

// Counts from the level below, so at level 1 the modifier is 1 and the exponent has no effect: the
// requirement is the base times powerReqLevel, rounded up.
int32_t Expedition::PowerRequirementPerArea(int32_t level, float powerReqLevel) {
  return CeilToInt(powerReqLevel * AUTO_EXPLORE_POWER_REQ_BASE *
                   std::pow(GetRankModifier(level - 1), AUTO_EXPLORE_POWER_REQ_EXP));
}

// Runs from 5 towards the expedition's own maximum, which is reached at the last level. With a
// maximum of 10, two fifths of the levels give 5 + 0.4 * 5 = 7.
int32_t Expedition::PartySizePerArea(int32_t maxPartySize, int32_t level) {
  return RoundToInt(Lerp(STARTING_PARTY_SIZE, static_cast<float>(maxPartySize), LevelFraction(level)));
}

Expedition::FullRewards Expedition::RewardsPerArea(int32_t level, float rewardLevel) {
  return {CeilToInt(Lerp(AUTO_EXPLORE_GOLD_MIN, AUTO_EXPLORE_GOLD_MAX, LevelFraction(level)) * rewardLevel),
          CeilToInt(Lerp(AUTO_EXPLORE_XP_MIN, AUTO_EXPLORE_XP_MAX, LevelFraction(level)) * rewardLevel)};
}

// A hero's speed of exploring comes from the cooldown of a move: at 12 progress a move, a cooldown
// of 4 seconds gives 3 a second. Without a move ability or with a cooldown of 0 the hero adds
// nothing, which also avoids the division.
float Expedition::ProgressPerSecForCharacter(const Character& character) {
  const auto& move = character.MoveAbility();
  const float cooldown = move ? move->GetMovementCooldown(1) : 0;
  return cooldown > 0 ? PROGRESS_PER_MOVE / cooldown : 0;
}

int32_t Expedition::AutoExploreLevel() const { return progress->exploreLevel; }

// The derived values are renewed before onAreaUpgraded, so its listeners see those of the new
// level. Progress already made is kept and measured against the new requirement.
void Expedition::SetAutoExploreLevel(int32_t level) {
  progress->exploreLevel = level;
  UpdateAutoExploreValues();
  onAreaUpgraded();
}

int32_t Expedition::AllowedPartySizeInMaxExploreLevel() const {
  return PartySizePerArea(data->maxPartySize, AUTO_EXPLORE_MAX_LEVEL);
}

bool Expedition::AllowUpgrade() const { return AutoExploreLevel() < AUTO_EXPLORE_MAX_LEVEL; }

bool Expedition::UpgradeRequiresCastleUpgrade() const {
  return !unlockConditionsManager->IsBuildingUpgradeUnlocked(BuildingType::Expedition, AutoExploreLevel());
}

int32_t Expedition::CostToUpgrade() const { return MineEconomy().CostPerUpgrade(Id(), AutoExploreLevel() + 1); }

IntRange Expedition::ArtifactsAmountRangeForLevel(int32_t level) const {
  return expeditionArtifactDataObject.ArtifactsAmountRangeForLevel(level);
}

float Expedition::AverageArtifactsForLevel(int32_t level) const {
  return expeditionArtifactDataObject.AverageArtifactsAmountForLevel(level);
}

std::vector<Ref<CharacterData>> Expedition::CurrentCharactersData() const {
  return Select(currentCharacters, [](const auto& hero) { return hero->Data(); });
}

void Expedition::UpdateAutoExploreCharacters(const Characters& characters) {
  // The first call goes through even when the party is empty and thus equals the initial list.
  // Later calls with the same heroes in the same order change nothing.
  if (std::exchange(wasPartyAssigned, true) && characters == currentCharacters) return;
  currentCharacters = characters;
  UpdateAutoExploreValues();
}

int32_t Expedition::ExploreProgress() const { return std::max(progress->exploreProgress, 0); }

float Expedition::ExploredPercent() const {
  return static_cast<float>(ExploreProgress()) / static_cast<float>(std::max(MaxProgressRequired(), 1));
}

int32_t Expedition::SecondsToEnd() const { return LocalSecondsUntilTimestamp(progressEndTime); }

// The order matters: the power decides whether the party is valid, the rate and the forecast
// depend on that, and the notification needs the end time. The forecast starts from the present,
// so time not yet credited is missing from it unless RefreshAutoExplore ran before.
void Expedition::UpdateAutoExploreValues() {
  currentPartyPower = AutoBattleSystem::CalcArmyStrength(currentCharacters);
  currProgressPerSec = CalcProgressPerSecForCharacters(currentCharacters);
  // The forecast clears boosts, so it runs on copies.
  progressEndTime = UpdateProgressForCharacters(Select(currentCharacters, CopyInPlace),
                                                static_cast<float>(ExploreProgress()), Now(), 0)
                        .time;
  onAreaStatusUpdate();
  UpdateNotification();
}

void Expedition::RefreshAutoExplore() {
  const int64_t now = Now();
  // Less than one whole point is not credited and the clock is left alone, so short spans add up.
  // At 0.25 a second, a call after 3 seconds does nothing and one after 4 seconds credits a point.
  if (SecondsBetween(progress->lastUpdateTime, now) * currProgressPerSec >= 1) {
    currProgressPerSec = CalcProgressPerSecForCharacters(currentCharacters);
    // Runs on the party itself, so boosts that ended in the meantime are really cleared from the
    // heroes.
    const Moment reached = UpdateProgressForCharacters(currentCharacters, static_cast<float>(ExploreProgress()),
                                                       progress->lastUpdateTime, now);
    // The saved progress is whole: 10.9 is kept as 10, and the clock still moves to the present.
    progress->exploreProgress = TruncateToInt(reached.progress);
    progress->lastUpdateTime = now;
    onAreaStatusUpdate();
  } else if (!IsMakingProgress()) {
    // Idle time is passed over. If the clock stood still, a party assigned later would be credited
    // for the time before it came.
    progress->lastUpdateTime = now;
    if (DidCompleteExplore()) onAreaStatusUpdate();
  }
}

PlayerRewards Expedition::CollectAutoExplore() {
  // Brings the progress up to the present, as the shares below are taken from it.
  RefreshAutoExplore();
  const FullRewards full = RewardsPerArea(AutoExploreLevel(), data->rewardLevel);
  // Rounds up, so a small share still pays: a tenth of 25 is 2.5 and gives 3. Amounts of 0 are
  // left out of the rewards.
  const auto earned = [this](int32_t amount) { return CeilToInt(ExploredPercent() * static_cast<float>(amount)); };

  PlayerRewards rewards;
  if (const int32_t gold = earned(full.gold); gold > 0)
    rewards.push_back(MakeRef<PlayerReward>(RewardType::gold, gold));
  if (const int32_t sacks = earned(full.experienceSacks); sacks > 0)
    rewards.push_back(MakeRef<PlayerReward>(RewardType::item, sacks, ConsumableItemSystem::XP_SACK_ID));
  const auto artifacts = artifactSystem.SelectRandomArtifactsFromSeries(
      expeditionArtifactDataObject.GetRandomNumberOfArtifacts(AutoExploreLevel()),
      [this] { return expeditionArtifactDataObject.GetRandomArtifactRarity(); });
  for (const Ref<ArtifactData>& artifact : artifacts) rewards.push_back(MakeRef<PlayerReward>(*artifact));

  // Both resets come before the update, which foretells the next end from the saved progress.
  progress->lastUpdateTime = Now();
  progress->exploreProgress = 0;
  UpdateAutoExploreValues();
  return rewards;
}

// The rate is constant between boost ends, so each turn jumps to the next boost end, to completion
// or to endTime, whichever comes first. Example: 100 needed, 40 done, 3 a second for 10 seconds
// until a boost ends, then 2 a second. The first step reaches 70, the second takes 15 seconds, and
// the work is done after 25.
Expedition::Moment Expedition::UpdateProgressForCharacters(const Characters& characters, float currProgress,
                                                           int64_t currTime, int64_t endTime) const {
  // Tests the expedition's own party and its last counted power, not the heroes passed in. The
  // result is then 0 for the progress as well as for the time.
  if (!IsPartyValid()) return {};
  const auto required = static_cast<float>(MaxProgressRequired());
  while (currProgress < required && (endTime == 0 || currTime < endTime)) {
    // Must come before the rate is taken, or a boost that has just ended would count for another
    // step.
    ClearEndedBoosts(characters, currTime);
    const float rate = CalcProgressPerSecForCharacters(characters);
    // A party that stands still does not finish: time 0 says so, and the progress made so far is
    // kept.
    if (rate <= 0) return {0, currProgress};
    const float toCompletion = (required - currProgress) / rate;
    const float step = std::min({SecondsToNextBoostEnd(characters, currTime), toCompletion,
                                 endTime == 0 ? NEVER : SecondsBetween(currTime, endTime)});
    currTime += std::llrint(step * 1000);
    // The smallest value is returned unchanged, so the comparison is exact. Setting the full
    // amount keeps rounding from leaving the progress a hair short of it.
    currProgress = step == toCompletion ? required : currProgress + rate * step;
  }
  return {currTime, currProgress};
}

float Expedition::CalcProgressPerSecForCharacters(const Characters& characters) const {
  return IsPartyValid() ? Sum(characters, [](const auto& hero) { return ProgressPerSecForCharacter(*hero); }) : 0;
}

int64_t Expedition::Now() const { return ToTimestamp(timeProvider->Now()); }

void Expedition::UpdateNotification() {
  // The helper is optional; without it nothing is scheduled or cleared.
  if (!deviceNotificationsHelper) return;
  constexpr const char* KEY = IDeviceNotificationsHelper::NOTIF_EXPEDITION;
  if (IsMakingProgress()) {
    deviceNotificationsHelper->RegisterNotification(data->name + " expedition complete, my lord.", SecondsToEnd(), KEY,
                                                    std::to_string(Id()), "Scout Report");
  } else {
    deviceNotificationsHelper->ClearNotification(KEY, std::to_string(Id()));
  }
}

}  // namespace velmora
