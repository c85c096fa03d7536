/*
 * Declares how a structure's level is read, set and raised by type, and how its sprite and
 * template are looked up. Every call is keyed by KingdomStructureType. The class declares no level
 * field of its own: its members are four injected collaborators.
 */
#pragma once

#include "core/di/inject.h"
#include "game/progress/kingdom/i_kingdom_structure_upgrade_manager.h"

namespace velmora {

class IKingdomStructureSpriteProvider;
class ISavedDataProvider;
class TrainingGroundsDataProvider;
struct KingdomLevelsData;
struct KingdomStructureUpgradeLevelData;

class KingdomStructureUpgradeManager : public IKingdomStructureUpgradeManager {
 public:
  int32_t GetKingdomStructureLevel(KingdomStructureType type) override;
  void SetKingdomStructureLevel(KingdomStructureType type, int32_t level) override;
  // A default argument follows the static type of the call, so this 1 applies to calls made
  // through this class, not to calls through the interface.
  int32_t IncrementStructureLevel(KingdomStructureType type, int32_t delta = 1) override;
  std::string GetSpriteForKingdomStructure(KingdomStructureType type) override;
  std::string GetTemplateForKingdomStructure(KingdomStructureType type) override;

  // Only the castle and the training grounds have levels; asking of any other structure reports an error.
  int32_t GetMaxLevel(KingdomStructureType type) const;

 private:
  Ref<KingdomStructureUpgradeLevelData> FindUpgradeLevelData(KingdomStructureType type) const;

  Inject<ISavedDataProvider> savedDataProvider;
  Inject<IKingdomStructureSpriteProvider> spriteProvider;
  Inject<TrainingGroundsDataProvider> trainingGroundsDataProvider;
  Inject<KingdomLevelsData> kingdomLevelsData;
};

}  // namespace velmora
