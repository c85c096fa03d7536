#pragma once

namespace velmora {

// Quitting the game in mid-battle ends the battle as a retreat, as the rule has it: the energy spent on it is gone and
// the stage stays unplayed. The player is asked before the window closes, and told again when the game next shows the
// kingdom. It is kept in this machine's preferences, not in the save: it tells of the window closed here, of which a
// copy of the save played elsewhere knows nothing.
namespace QuitRetreatNotice {

inline constexpr char PREFERENCE_KEY[] = "battleRetreatedOnQuit";
inline constexpr char QUESTION[] =
    "My lord, the battle is not over. If you quit now, our party retreats from it: the energy spent on it is lost, and "
    "our badly wounded heroes fall as they run. Quit anyway?";
inline constexpr char QUIT[] = "Quit";
inline constexpr char KEEP_FIGHTING[] = "Keep fighting";
inline constexpr char TOLD_ON_RETURN[] =
    "My lord, the game was closed in the middle of a battle, so our party retreated from it. The energy spent on it "
    "is lost.";

// A battle ended so; saved at once, as the game is closing.
void Remember();
// True once for each battle remembered.
bool Take();

}  // namespace QuitRetreatNotice
}  // namespace velmora
