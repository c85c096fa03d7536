#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/enums/battle_scenery.h"

namespace velmora {

class Character;
struct Color;

// The parts of a status that upgrades can raise. Also known as CharacterBattleStatus::ParamTypes.
VELMORA_ENUM(StatusParamTypes, Duration = 0, SuccessChance = 1, Negates = 2, Clears = 3, Effect = 4);

// A status definition at one level, on a hero or about to be put on one.
class CharacterBattleStatus {
 public:
  using ParamTypes = StatusParamTypes;

  static constexpr int32_t HIDDEN_STATUS_ID = 8;
  static constexpr int32_t ELEVATED_STATUS_ID = 9;
  static constexpr int32_t MUD_STATUS_ID = 10;
  static constexpr int32_t MUST_SURVIVE_STATUS_ID = 40;
  static constexpr int32_t DARKNESS_STATUS_ID = 45;
  static constexpr int32_t CORRUPTION_STATUS_ID = 54;
  static constexpr int32_t PUPPETEER_STATUS_ID = 57;
  static constexpr int32_t LIFE_LEECH_STATUS_ID = 67;
  static constexpr int32_t MAX_PUPPETS_ALLOWED_PER_SIDE = 2;

  // Throws std::out_of_range for an unknown id. Both constructors clamp the level to those the definition has.
  CharacterBattleStatus(int32_t statusId, int32_t level, Weak<Character> creator = {},
                        std::optional<StatusOriginTypes> origin = {});
  CharacterBattleStatus(Ref<CharacterBattleStatusData> statusData, int32_t level, Weak<Character> creator = {},
                        std::optional<StatusOriginTypes> origin = {}, std::optional<BattleScenery> scenery = {});

  // A status without a duration only matters to a hero who bears something that it clears or negates.
  static bool WillNewStatusChangeCharacterStatus(const Ref<CharacterBattleStatus>& newStatus,
                                                 const Character& character);
  static int32_t MaxLevelForStatusId(int32_t statusId);

  const CharacterBattleStatusData& StatusData() const { return *statusData; }
  int32_t Id() const { return statusData->id; }
  const std::string& Name() const { return statusData->name; }
  const std::string& ShortName() const { return statusData->shortName.empty() ? Name() : statusData->shortName; }
  const std::string& Description() const { return statusData->description; }
  Color GetColor() const;
  std::string BattleSceneryTitle() const;
  bool IsGood() const { return statusData->isGood; }
  bool ReduceDurationOnTurnStart() const { return statusData->reduceDurationOnTurnStart; }
  bool ShouldResetCooldown() const { return statusData->shouldResetCooldown; }
  bool Clears(int32_t statusId) const;
  bool Negates(int32_t statusId) const;

  int32_t Level() const { return level; }
  void SetLevelSafe(int32_t newLevel);
  int32_t StartDuration() const { return levelData ? levelData->duration : 1; }
  int32_t SuccessChance() const { return levelData ? levelData->chance : 100; }
  float PowerDiff() const { return levelData ? levelData->powerDiff : 0; }
  std::span<const StatModifier> Effects() const {
    return levelData ? levelData->effects : std::span<const StatModifier>();
  }
  const StatModifier* FirstEffect() const { return Effects().empty() ? nullptr : &Effects().front(); }
  float FirstEffectPower() const { return Effects().empty() ? 0 : Effects().front().power; }

  bool IsDurationBased() const { return origin == StatusOriginTypes::Default || IsDelayBased(); }
  bool IsLocationBased() const { return origin == StatusOriginTypes::Location; }
  bool IsAdjacentBased() const { return origin == StatusOriginTypes::Adjacent; }
  bool IsScenaryBased() const { return origin == StatusOriginTypes::BattleMap; }
  bool IsDynamicRuleBased() const { return origin == StatusOriginTypes::Dynamic; }
  bool IsOverworldBased() const { return origin == StatusOriginTypes::Overworld; }
  bool IsEquippedArtifact() const { return origin == StatusOriginTypes::Artifact; }
  bool IsHeroBoost() const { return origin == StatusOriginTypes::HeroBoost; }
  bool IsBattleRulesBased() const { return origin == StatusOriginTypes::BattleRules; }
  bool IsDelayBased() const { return origin == StatusOriginTypes::Delayed; }

  // The same level and creator, with a full duration and the definition's own origin.
  Ref<CharacterBattleStatus> GetCopy() const;

  StatusOriginTypes origin;
  Weak<Character> statusCreator;
  // Set by the turn loop once the status has acted on its bearer's turn.
  bool didAffectHeroTurn = false;
  int32_t remainingDuration = 0;
  std::optional<BattleScenery> battleScenery;

 private:
  Ref<CharacterBattleStatusData> statusData;
  int32_t level = 0;
  // Null for a definition without levels.
  const CharacterBattleStatusLevelData* levelData = nullptr;
};

}  // namespace velmora
