/*
 * Declares the unlock rules that combine stage conditions with kingdom levels. Both tables are
 * filled at construction and then only read, so the const queries share them without further
 * setup, while the player's progress is asked for anew through the injected managers.
 */
#pragma once

#include <map>

#include "core/di/inject.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"

namespace velmora {

class IEpisodeMapLookupService;
class IGameProgressManager;
class IPlayerKingdomLevelManager;
struct KingdomLevelsData;

// The stage that opens a feature.
struct UnlockCondition {
  UnlockItemType feature{};
  std::string stageId;
  // The difficulty at which the stage has to be completed, not the difficulty that the feature
  // opens.
  SagaDifficulty sagaDifficulty = SagaDifficulty::Normal;
  // Affects only GetFeatureUnlockedPopupType; the feature unlocks in the same way when it is
  // false.
  bool shouldShowPopup = true;
};

class UnlockConditionsManager : public IUnlockConditionsManager {
 public:
  using UnlockItemType = velmora::UnlockItemType;

  UnlockConditionsManager();

  // Gives -1 when no kingdom level opens the feature.
  int32_t UnlockKingdomLevel(UnlockItemType unlockItemType) const override;
  std::string UnlockStageId(UnlockItemType unlockItemType) const override;
  std::string UnlockStageId(KingdomStructureMineType mineType) const override;
  std::string UnlockStageId(KingdomStructureExpeditionType expeditionType) const override;
  std::string UnlockStageId(ArenaTypes tournamentType) const override;
  std::string UnlockStageId(CampaignType campaignType) const override;
  // The meaning of the id depends on the type, as it is cast to that type's own enum.
  std::string UnlockStageId(UnlockableType unlockableType, int32_t unlockableItemId) const override;
  bool IsUnlocked(UnlockItemType unlockItemType) const override;
  bool IsUnlocked(CampaignType campaignType) const override;
  bool IsMineUnlocked(KingdomStructureMineType mineType) const override;
  bool IsTournamentUnlocked(ArenaTypes arenaType) const override;
  bool IsBuildingUpgradeUnlocked(BuildingType buildingType, int32_t buildingUpgradeLevel) const override;
  std::string LockedTooltipText(const std::string& stageId, const std::string& unlockingObjectName = "",
                                const std::string& formatString = "") const override;
  std::string LockedTooltipText(int32_t kingdomLevel, const std::string& unlockingObjectName = "") const override;
  std::string LockedKingdomStructureText(const std::string& stageId) const override;
  std::string LockedKingdomStructureText(int32_t kingdomLevel) const override;
  std::string LockedFeatureTooltipText(UnlockItemType unlockItemType, const std::string& featureName) const override;
  std::string KingdomStructureUnlockRequirementText(UnlockItemType unlockItemType) const override;
  std::vector<UnlockItemType> GetFeatureUnlockedPopupType(const std::string& stageId,
                                                          SagaDifficulty sagaDifficulty) const override;
  std::vector<UnlockedFeature> UnlockedFeatureTypes(const std::string& stageId,
                                                    SagaDifficulty sagaDifficulty) const override;

 private:
  const UnlockCondition* FindCondition(UnlockItemType feature) const;
  // A level of zero counts like a missing one, which leaves the feature to its stage condition.
  bool IsUnlockedByCastle(UnlockItemType feature) const { return UnlockKingdomLevel(feature) > 0; }

  // Must stay declared above unlockStageConditions, whose initializer reads the stage ids through
  // it.
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IEpisodeMapLookupService> episodeMaps;
  Inject<IPlayerKingdomLevelManager> kingdomLevelManager;
  Inject<KingdomLevelsData> kingdomLevelsData;
  std::vector<UnlockCondition> unlockStageConditions;
  // Holds only features named in the level configs; having an entry with a positive level
  // overrides the stage condition in IsUnlocked.
  std::map<UnlockItemType, int32_t> unlockableFeaturesByKingdomLevel;
};

}  // namespace velmora
