#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/artifact_types.h"
#include "game/heroes/artifacts/artifact_pick.h"

namespace velmora {

class Character;
class IAnalyticsManager;
class Player;
struct ArtifactData;

// An artifact raised by one star for gold and the artifacts salvaged for it.
namespace ArtifactUpgrade {

// What the picks bring towards the upgrade, with the points banked by the upgrades before.
int32_t Progress(const Player& player, const std::vector<ArtifactPick>& picks);

// Raises `artifact`, worn by `owner` at `position` or in the inventory when there is no owner, to `upgraded`, its next
// star. In order: the gold is spent, the side quests hear of the upgrade, the analytics are told, the points beyond
// the need are banked, every pick is destroyed (a worn one taken off its wearer, not returned to the inventory), the
// artifact is replaced in its wearer's slot or in the inventory, and the inventory's change is told. A player short
// of the gold, or picks short of the points needed, change nothing and the answer is false.
bool Upgrade(Player& player, const Ref<ArtifactData>& artifact, const Ref<ArtifactData>& upgraded,
             const Ref<Character>& owner, ArtifactPositions position, const std::vector<ArtifactPick>& picks,
             IAnalyticsManager& analytics);

// Why the gold was spent, as the side quests and the analytics hear it.
inline constexpr char GOLD_USAGE[] = "UpgradeArtifact";

}  // namespace ArtifactUpgrade
}  // namespace velmora
