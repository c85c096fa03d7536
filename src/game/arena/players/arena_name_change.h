#pragma once

#include <functional>
#include <string>

namespace velmora {

class ArenaManager;
class ISaveGameService;

// The player's online name changed through the arena, as the profile asks it once the player has confirmed (and paid
// for) the change.
namespace ArenaNameChange {

// Asks for a save and has the arena rename the local player, which counts the change and stores the name with the
// server. A name that the server does not take gives back the diamonds of a paid change (every change after the
// first), asks for a save that keeps them and then calls `onRefused`. Without a local player only the save is asked
// for.
void Change(ArenaManager& arena, ISaveGameService* save, const std::string& name, std::function<void()> onRefused);

}  // namespace ArenaNameChange
}  // namespace velmora
