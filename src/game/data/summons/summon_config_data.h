/*
 * Describes a summon as plain data: what it costs, what it can give, when it unlocks and how it is
 * shown. The defaults stand for a summon without special rules, and several numbers use 0 for
 * "does not apply". The small query methods turn those zeros into yes or no, so callers need not
 * repeat the convention.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/math/color.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/tavern_type.h"
#include "game/data/tables/per_enum_data.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/rewards/stages/reward_bundle.h"

namespace velmora {

class Archive;

// The numbers are written out, so the list can be reordered or extended without changing the value
// of an existing currency.
VELMORA_ENUM(SummonCurrency, COMMON = 0, UNCOMMON = 1, ARENA = 2, HALLOWEEN = 3, CHRISTMAS = 4, PREMIUM = 5,
             SEASONAL = 6, VALOR = 7);

VELMORA_ENUM(PredefinedCharactersDisplayMode, Multiple = 0, Single = 1);

VELMORA_ENUM(SummonUnlockConditionType, None = 0, StageCompleted = 1, FeatureUnlocked = 2);

struct TavernData {
  Color specialCharacterNameColor = {1, 1, 1, 1};
  bool isUnlockableByTavern = false;
  TavernType tavernType = TavernType::RudodororTavern;

  void Fields(Archive& a);
};

struct TimedUnlockData {
  bool isTimedUnlockable = false;
  int32_t unlockType = 0;
  int32_t unlockId = 0;

  void Fields(Archive& a);
};

struct SummonCost {
  SummonCurrency currency = SummonCurrency::COMMON;
  int32_t amount = 0;

  void Fields(Archive& a);
};

struct SummonUnlockCondition {
  SummonUnlockConditionType unlockConditionType = SummonUnlockConditionType::None;
  std::string unlockingStageId;
  UnlockItemType unlockableFeature{};

  void Fields(Archive& a);
};

// One of the tavern's summons. Each summon in a save holds a copy.
struct SummonConfigData {
  using Cost = SummonCost;
  using UnlockCondition = SummonUnlockCondition;
  using UnlockConditionType = SummonUnlockConditionType;

  // 0 or less means that the summon is not a fixed one, see `IsFixed`.
  int32_t fixedId = 0;
  int32_t sortingOrder = 0;
  TavernData tavernData;
  TimedUnlockData timedUnlockData;
  RewardBundle possibleRewards;
  std::vector<int32_t> predefinedDisplayCharacters;
  PredefinedCharactersDisplayMode predefinedCharactersDisplayMode = PredefinedCharactersDisplayMode::Multiple;
  int32_t guaranteedHeroEvery = 0;  // 0 in these three: no guarantee
  PerRarityData<int32_t> guaranteedHeroEveryPerRarityMap;
  PerRarityData<int32_t> guaranteedFeaturedHeroEveryPerRarityMap;
  int32_t timeLimitSeconds = 0;
  bool isSeasonalSummon = false;
  Cost cost;
  int32_t diamondCost = 0;
  bool isSummonWithDiamondsDisabled = false;
  // `HasFreeSummon` looks at this interval alone: with 0 here and 3600 in the initial delay below,
  // it still answers false.
  int32_t timeBetweenFreeSummonSeconds = 0;
  int32_t timeToInitialFreeSummonSeconds = 0;
  int32_t amountOfMultiSummon = 10;
  float discount = 0.1f;  // the fraction off the diamond price of a multi-summon
  bool allowAds = false;
  bool shouldIgnoreArmyCap = false;
  UnlockCondition unlockCondition;
  int32_t iconSpriteIndex = 0;
  std::string displayName;
  std::string descriptionText;
  std::string detailedDescriptionText;
  std::string disclaimerText;
  BattleScenery backgroundsScenery = BattleScenery::Inn;
  // The channels run from 0 to 1, so values on a scale of 255 are divided: 243 / 255 is about
  // 0.953. The `f` suffix matters, since an integer division would give 0.
  Color outlineShadowAndTimerTint = {243 / 255.0f, 134 / 255.0f, 25 / 255.0f, 1};

  bool IsFixed() const { return fixedId > 0; }
  bool HasTimeLimit() const { return timeLimitSeconds > 0; }
  bool HasFreeSummon() const { return timeBetweenFreeSummonSeconds > 0; }
  // Independent of `HasTimeLimit`: this reads the unlock flag and that one the seconds, so a
  // summon can have either, both or neither.
  bool IsTimeLimitedUnlock() const { return timedUnlockData.isTimedUnlockable; }
  // A plain lookup, in which 0 means no guarantee for that rarity. A value outside the enumeration
  // throws instead of giving 0.
  int32_t SafeGuaranteeHeroEveryPerRarity(ObjectRarity rarity) const { return guaranteedHeroEveryPerRarityMap[rarity]; }
  int32_t SafeGuaranteeFeaturedHeroEveryPerRarity(ObjectRarity rarity) const {
    return guaranteedFeaturedHeroEveryPerRarityMap[rarity];
  }
  // Gives a new object, so a holder can change its copy without touching this record.
  Ref<SummonConfigData> DeepCopy() const;

  void Fields(Archive& a);
};

}  // namespace velmora
