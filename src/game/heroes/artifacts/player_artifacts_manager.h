#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/data/enums/artifact_types.h"

namespace velmora {

class Character;
class Player;
struct ArtifactData;
struct PlayerConsumableItem;

// Moves artifacts between a player's inventory and heroes. A worn artifact is not counted in the inventory. Only the
// main local player has an inventory here: the managers of other players merely dress heroes.
class PlayerArtifactsManager {
 public:
  struct PositionUnlock {
    bool unlocked = false;
    int32_t rankNeeded = 0;
  };
  struct InventoryArtifact {
    Ref<PlayerConsumableItem> item;
    Ref<ArtifactData> artifact;
  };
  struct EquippedArtifact {
    Ref<PlayerConsumableItem> item;
    Ref<ArtifactData> artifact;
    Ref<Character> hero;
    ArtifactPositions position;
  };

  static constexpr ArtifactPositions ALL_ARTIFACT_SLOTS[] = {
      ArtifactPositions::Head, ArtifactPositions::Neck,   ArtifactPositions::LHand, ArtifactPositions::RHand,
      ArtifactPositions::Feet, ArtifactPositions::Finger, ArtifactPositions::Skin};

  explicit PlayerArtifactsManager(Player& owner);

  // Every authored artifact followed, unless it is a skin, by its grades of two to five stars.
  static std::vector<Ref<ArtifactData>> PopulateArtifactsList(std::span<const Ref<ArtifactData>> baseArtifacts);
  // What an artifact is worth when it is sacrificed to another.
  static int32_t ArtifactUpgradePointsValue(const ArtifactData& artifact);
  static int32_t ArtifactUpgradePointsNeeded(const ArtifactData& artifact);
  static int32_t ArtifactGoldPurchaseCost(const ArtifactData& artifact);
  static int32_t ArtifactUpgradeGoldCost(const ArtifactData& artifact);

  static PositionUnlock DidHeroUnlockArtifactPosition(const Character& hero, ArtifactPositions position);
  static std::vector<ArtifactPositions> GetUnlockedArtifactPositions(const Character& hero);
  static std::vector<ArtifactPositions> GetNewlyUnlockedArtifactPositions(const Character& beforeCharacter,
                                                                          const Character& afterCharacter);
  static bool CanAssignArtifactToHeroInPosition(const Ref<ArtifactData>& artifact, const Character& hero,
                                                ArtifactPositions position);

  // Some position of the hero that is open takes the artifact's type. Whether the hero's kind may wear it is not asked.
  static bool CanAssignArtifactToHero(const ArtifactData& artifact, const Character& hero);

  // Checks nothing. An empty artifact clears the position.
  void AssignArtifactToHero(Ref<ArtifactData> artifact, Character& hero, ArtifactPositions position,
                            bool updateInventory);
  std::optional<ArtifactPositions> UnequipArtifactFromHero(const ArtifactData& artifact, Character& hero,
                                                           bool updateInventory);
  void UnequipAllArtifactsFromHero(Character& hero, bool updateInventory);
  // Fills the empty positions with the best that the inventory has, and mirrors that on `copy` when one is given.
  void AutoEquip(Character& original, Character* copy = nullptr);

  std::vector<InventoryArtifact> GetInventoryArtifacts(std::optional<ArtifactTypes> type = {},
                                                       bool getCopy = false) const;
  std::vector<EquippedArtifact> GetEquippedArtifacts(std::optional<ArtifactTypes> type = {}) const;
  bool HasArtifactsToEquip(const Character& hero) const;
  bool HasArtifactsToEquip(const Character& hero, ArtifactTypes type) const;
  bool HasArtifactsToPurchase(const Character& hero, ArtifactTypes type) const;
  bool CanEquipArtifactsFromOthers(const Character& hero, ArtifactTypes type) const;
  // The first of the heroes, in their order, that an artifact of the inventory fits; none when it fits nobody.
  Ref<Character> FindAnyHeroToEquip(const std::vector<Ref<Character>>& characters) const;
  // The first artifact of the inventory that fits the hero, or none.
  Ref<ArtifactData> FindAnyHeroSpotToEquip(const Character& hero) const;

 private:
  Ref<ArtifactData> BestInventoryArtifact(const Character& hero, ArtifactTypes type) const;

  Weak<Player> player;
};

}  // namespace velmora
