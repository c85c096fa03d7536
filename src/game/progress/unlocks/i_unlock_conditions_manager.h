#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/enums/saga_difficulty.h"
#include "game/progress/kingdom/building_type.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/unlocks/unlock_item_type.h"

namespace velmora {

enum class ArenaTypes : int32_t;
enum class CampaignType : int32_t;
enum class UnlockableType : int32_t;

// A feature that a stage opened, with the name of the particular mine, arena or area where there are several.
struct UnlockedFeature {
  UnlockItemType type{};
  std::string name;

  bool operator==(const UnlockedFeature&) const = default;
};

// Whether a feature is open, what opens it, and what to show while it is locked. A castle level that lists a feature
// replaces its stage condition. Stage ids and texts are empty where there is none.
class IUnlockConditionsManager {
 public:
  virtual ~IUnlockConditionsManager() = default;

  // -1 when no castle level lists the feature.
  virtual int32_t UnlockKingdomLevel(UnlockItemType unlockItemType) const = 0;
  virtual std::string UnlockStageId(UnlockItemType unlockItemType) const = 0;
  virtual std::string UnlockStageId(KingdomStructureMineType mineType) const = 0;
  virtual std::string UnlockStageId(KingdomStructureExpeditionType expeditionType) const = 0;
  virtual std::string UnlockStageId(ArenaTypes tournamentType) const = 0;
  virtual std::string UnlockStageId(CampaignType campaignType) const = 0;
  // For an unlockable on the episode map.
  virtual std::string UnlockStageId(UnlockableType unlockableType, int32_t unlockableItemId) const = 0;

  virtual bool IsUnlocked(UnlockItemType unlockItemType) const = 0;
  virtual bool IsUnlocked(CampaignType campaignType) const = 0;
  virtual bool IsMineUnlocked(KingdomStructureMineType mineType) const = 0;
  virtual bool IsTournamentUnlocked(ArenaTypes arenaType) const = 0;
  // Whether the castle allows a building of this level to be upgraded further.
  virtual bool IsBuildingUpgradeUnlocked(BuildingType buildingType, int32_t buildingUpgradeLevel) const = 0;

  // `formatString` takes the episode and stage numbers as "{0}" and "{1}".
  virtual std::string LockedTooltipText(const std::string& stageId, const std::string& unlockingObjectName = "",
                                        const std::string& formatString = "") const = 0;
  virtual std::string LockedTooltipText(int32_t kingdomLevel, const std::string& unlockingObjectName = "") const = 0;
  virtual std::string LockedKingdomStructureText(const std::string& stageId) const = 0;
  virtual std::string LockedKingdomStructureText(int32_t kingdomLevel) const = 0;
  virtual std::string LockedFeatureTooltipText(UnlockItemType unlockItemType, const std::string& featureName) const = 0;
  virtual std::string KingdomStructureUnlockRequirementText(UnlockItemType unlockItemType) const = 0;

  // The features to announce with a popup after this completion.
  virtual std::vector<UnlockItemType> GetFeatureUnlockedPopupType(const std::string& stageId,
                                                                  SagaDifficulty sagaDifficulty) const = 0;
  // The features to report to analytics after this completion.
  virtual std::vector<UnlockedFeature> UnlockedFeatureTypes(const std::string& stageId,
                                                            SagaDifficulty sagaDifficulty) const = 0;
};

}  // namespace velmora
