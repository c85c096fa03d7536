#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/tables/int_range.h"
#include "game/heroes/artifacts/artifact_system.h"
#include "game/maps/areas/expedition_data.h"

namespace velmora {

class Character;
class IDeviceNotificationsHelper;
class ITimeProvider;
class IUnlockConditionsManager;
struct CharacterData;
struct ExpeditionArtifactDataObject;
struct PlayerExpeditionProgress;
struct PlayerReward;

class Expedition;

// Sent on the project's bus.
struct ExpeditionUnlockedSignal {};
// On the scene's bus, once an expedition has gone up a level.
struct ExpeditionUpgradedSignal {
  Ref<Expedition> expedition;
};

// A place that the player's heroes explore on their own, also while the game is closed.
class Expedition : public Tracked {
 public:
  using Characters = std::vector<Ref<Character>>;

  struct FullRewards {
    int32_t gold = 0;
    int32_t experienceSacks = 0;
  };

  struct Moment {
    int64_t time = 0;
    float progress = 0;
  };

  Expedition(Ref<ExpeditionData> data, const ExpeditionArtifactDataObject& expeditionArtifactDataObject,
             Ref<PlayerExpeditionProgress> progress);

  static float GetRankModifier(int32_t level);
  static int32_t ProgressNeededPerArea(int32_t level, float maxProgressLevel);
  static int32_t PowerRequirementPerArea(int32_t level, float powerReqLevel);
  static int32_t PartySizePerArea(int32_t maxPartySize, int32_t level);
  static FullRewards RewardsPerArea(int32_t level, float rewardLevel);
  static float ProgressPerSecForCharacter(const Character& character);

  const ExpeditionData& Data() const { return *data; }
  int32_t Id() const { return data->id; }
  // Not saved: every run unlocks the expedition anew.
  bool IsExpeditionUnlocked() const { return isUnlocked; }
  void Unlock() { isUnlocked = true; }

  // ---- Level ----

  int32_t AutoExploreLevel() const;
  void SetAutoExploreLevel(int32_t level);
  bool AllowUpgrade() const;
  bool UpgradeRequiresCastleUpgrade() const;
  int32_t CostToUpgrade() const;
  IntRange ArtifactsAmountRangeForLevel(int32_t level) const;
  float AverageArtifactsForLevel(int32_t level) const;

  // ---- Party ----

  int32_t RequiredPower() const { return PowerRequirementPerArea(AutoExploreLevel(), data->powerReqLevel); }
  bool IsPartyValid() const { return !currentCharacters.empty() && currentPartyPower >= RequiredPower(); }
  // The strength of the explorers, as it was when they were last counted.
  int32_t CurrentPartyPower() const { return currentPartyPower; }
  int32_t AllowedPartySize() const { return PartySizePerArea(data->maxPartySize, AutoExploreLevel()); }
  // The party that the expedition takes once explored to its last level.
  int32_t AllowedPartySizeInMaxExploreLevel() const;
  std::pair<BattleRuleType, CharacterFaction> PositionLimit() const {
    return {BattleRuleType::Faction, data->factionRestriction};
  }
  std::vector<Ref<CharacterData>> CurrentCharactersData() const;
  // Call RefreshAutoExplore first, so that the time gone by is credited to the old party.
  void UpdateAutoExploreCharacters(const Characters& characters);

  // ---- Progress ----

  int32_t ExploreProgress() const;
  int32_t MaxProgressRequired() const { return ProgressNeededPerArea(AutoExploreLevel(), data->maxProgressLevel); }
  float ExploredPercent() const;
  bool DidCompleteExplore() const { return ExploreProgress() >= MaxProgressRequired(); }
  bool IsMakingProgress() const { return currProgressPerSec > 0 && !DidCompleteExplore(); }
  // Explored to its end by now. The time gone by is credited only when asked for, and each crediting drops what is
  // short of a whole step, so whoever merely looks asks this rather than refreshing.
  bool HasFinishedExploring() const {
    return DidCompleteExplore() || (IsMakingProgress() && progressEndTime > 0 && SecondsToEnd() <= 0);
  }
  float CurrProgressPerSec() const { return currProgressPerSec; }
  // When it will be complete; 0 without a valid party.
  int64_t ProgressEndTime() const { return progressEndTime; }
  int32_t SecondsToEnd() const;

  void UpdateAutoExploreValues();
  // Credits the time gone by.
  void RefreshAutoExplore();
  // Starts over. The caller grants the rewards.
  std::vector<Ref<PlayerReward>> CollectAutoExplore();
  // Runs on until the work is done or `endTime` (0 for never) has come. Boosts that end on the way are cleared.
  Moment UpdateProgressForCharacters(const Characters& characters, float currProgress, int64_t currTime,
                                     int64_t endTime) const;
  float CalcProgressPerSecForCharacters(const Characters& characters) const;

  Event<> onAreaStatusUpdate;
  Event<> onAreaUpgraded;

 private:
  int64_t Now() const;
  void UpdateNotification();

  Ref<ExpeditionData> data;
  Ref<PlayerExpeditionProgress> progress;
  const ExpeditionArtifactDataObject& expeditionArtifactDataObject;
  ArtifactSystem artifactSystem;
  Inject<IDeviceNotificationsHelper> deviceNotificationsHelper;
  Inject<ITimeProvider> timeProvider;
  Inject<IUnlockConditionsManager> unlockConditionsManager;

  Characters currentCharacters;
  int32_t currentPartyPower = 0;
  float currProgressPerSec = 0;
  int64_t progressEndTime = 0;
  bool isUnlocked = false;
  bool wasPartyAssigned = false;
};

}  // namespace velmora
