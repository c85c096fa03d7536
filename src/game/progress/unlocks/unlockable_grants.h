#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

class IGameProgressManager;
class Mine;
class IProjectContextSignalBus;
class Player;
enum class UnlockableType : int32_t;
struct OverworldLocation;

// What the unlockables of the maps give the player once their stage is reached or done: a mine to work, an expedition
// to send heroes on, the battlegrounds' quest claimed. The saved progress lists the unlockables opened, and every home
// scene grants them again as it starts, which changes nothing for those already granted.
namespace UnlockableGrants {

// Grants what the unlockable of `type` at `location` gives, nothing without a place or a player. A type that no
// unlockable has is logged.
void Grant(Player* player, IProjectContextSignalBus& projectSignals, UnlockableType type,
           const std::optional<OverworldLocation>& location);

// Opens a new unlockable: grants it as `Grant` does and records `unlockableId` in the saved progress, which asks for a
// save, even when the id names no place.
void Unlock(IGameProgressManager& progress, Player* player, IProjectContextSignalBus& projectSignals,
            UnlockableType type, const std::string& unlockableId, const std::optional<OverworldLocation>& location);

// Opens a mine that an unlockable showed unlocked while it was still shut: it is the player's, not working yet, and
// no one's without a player. A mine open already is left as it is.
void OpenMine(Mine& mine, const Player* player);

// What an unlockable of no known type leaves in the log.
inline constexpr char UNSUPPORTED_ERROR[] =
    "It should be impossible to get here but somehow you have ended with an unsupported unlockable";

}  // namespace UnlockableGrants
}  // namespace velmora
