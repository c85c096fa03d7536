/*
 * Gathers limits, prices and player messages for arenas, mines, the inbox and tournaments. Most
 * entries are compile-time constants, so changing one means rebuilding the code that uses it. The
 * few functions cover what is known only at run time, such as the online switch or a mine's name.
 * Some texts are templates with a placeholder and must be formatted before they are shown.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {
// Enough for the function declaration below; code that names an arena type still needs the full
// definition.
enum class ArenaTypes : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace ArenaValues {
inline constexpr int32_t MINUTES_TO_REAUTH = 15;
// Together with the maximum this spans 2.5% either side of 1: as factors on a power of 1000 they
// give 975 and 1025.
inline constexpr float RANDOM_POWER_RANGE_MIN = 0.975f;
inline constexpr float RANDOM_POWER_RANGE_MAX = 1.025f;
inline constexpr int32_t RANDOM_PLAYERS_TO_FETCH = 20;
inline constexpr int32_t FREE_NAME_CHANGES = 1;
inline constexpr int32_t DIAMONDS_FOR_NAME_CHANGE = 10;
inline constexpr int32_t MINE_ARMY_SAVE_DELAY = 5;
inline constexpr int32_t RANK_START_VALUE = 500;
// In minutes, so 240 is 4 hours, while the offline limit below counts days. Convert before
// comparing the two.
inline constexpr int32_t ARENA_SAVE_FILE_IN_FUTURE_MINUTES = 240;
inline constexpr int32_t ARENA_TOO_LONG_OFFLINE_DAYS = 4;
inline constexpr int32_t ARENA_MIN_NUM_OF_HEROES_TO_BLOCK = 5;
inline constexpr char ARENA_TOO_LONG_OFFLINE_TEXT[] = "My lord, you must be connected to keep the game up-to-date";
inline constexpr char ARENA_CLOCK_MANIPULATION_TEXT[] =
    "My lord, please make sure your device clock is set to automatic and restart the game";
inline constexpr char ARENA_FORFEIT_TEXT[] =
    "My lord, thanks for trying out the new version! We had to forfeit existing arenas.";
// Points to the account as the cause, whereas the general text below only reports a failed
// connection. Both send the player to support.
inline constexpr char ARENA_NA_BLOCKED_TEXT[] = "Account issue... Please contact us (profile - help - support)";
inline constexpr char ARENA_NA_GENERAL_TEXT[] =
    "Could not connect to the tournament, please contact us (profile - help - support)";
inline constexpr char ARENA_UPGRADE_VERSION_TEXT[] = "Please make sure you have the latest available version";
inline constexpr char ARENA_MAINTAIN_TEXT[] = "The tournament is currently unavailable";
inline constexpr char ARENA_INBOX_MESSAGE_BATTLE_ERROR[] = "Could not get match data, my lord";
inline constexpr char ARENA_INBOX_MESSAGE_SEASON_END[] =
    "My lord, your seasonal brews replaced with Daily brews. See you next season!";
inline constexpr char ARENA_INBOX_TITLE_SEASON_END[] = "End of season";
inline constexpr char ABANDON_MINE[] = "Abandon";
inline constexpr int32_t QUEST_ID_FOR_REMOTE_STATES = 5;
inline constexpr int32_t ARENA_DEFAULT_MAX_CAPTURES = 3;
inline constexpr int32_t ONLINE_DEFENDER_ATTACKS_TO_SHOW_PENALTY = 2;
// Fixed at compile time, unlike `ARENA_ONLINE_STATUS()`, so no setting can switch it on in a built
// game.
inline constexpr bool BackendStressTest = false;
inline constexpr char ARENA_PLAYER_OFFLINE_TEXT[] = "Please make sure you are connected to the internet and try again";

// Needs the parentheses: the bare name is a function pointer, which is always true in a condition.
bool ARENA_ONLINE_STATUS();
std::string ARENA_ABANDON_MINE_CONFIRM(std::string_view mineDisplayName);
}  // namespace ArenaValues

namespace ArenaValues::Inbox {
// Code in this nested namespace can use the names of `ArenaValues` unqualified; code outside must
// spell out `Inbox`.
inline constexpr int32_t MAX_INBOX_QUICK_REWARDS_AMOUNT = 5;
inline constexpr int32_t INBOX_MESSAGES_TO_ACCEPT = 604800;
inline constexpr int32_t INBOX_MESSAGES_FETCH_RETRY_COUNT = 3;
}  // namespace ArenaValues::Inbox

namespace DedOvo {
inline constexpr char VICTORY[] = "Victory!";
inline constexpr char DEFEAT[] = "Defeat";
// A template, not a finished text: `{0}` takes the power, so 1200 gives "Team Power: 1200".
inline constexpr char TEAM_POWER[] = "Team Power: {0}";
inline constexpr char PROPOSE_REFRESH_WITH_DIAMONDS[] = "Refresh all enemies?";
inline constexpr int32_t EMPTY_PARTY_CHAR_ID = 5;
inline constexpr char ARENA_DEFENSE_TEAM[] = "Arena Defense Team";
inline constexpr char CONNECTION_ERROR[] = "My lord, there's a connection error, please try again.";
inline constexpr char ERROR_TAP_EDIT_PARTY_FIRST[] = "My lord, please tap Edit Party first.";
// Contains a line break, as does `CYCLE_ENDED_ERROR`, so the place that shows it needs room for
// two lines.
inline constexpr char INTERNAL_SERVER_ERROR[] =
    "My lord, apologies, we're experiencing internal difficulties,\nPlease come back later.";
inline constexpr char CYCLE_ENDED_ERROR[] =
    "My lord, apologies, the current cycle has ended.\nPlease engage in the next cycle.";
inline constexpr char VAM_VICTORY_SUBTITLE[] = "What a glorious victory, My Lord!";
inline constexpr char VAM_DEFEAT_SUBTITLE[] = "Better luck next time...";
// This and the next three are event names, not messages for the player; the matching player texts
// are the error constants above.
inline constexpr char ANALYTICS_EVENT_REFRESH_ERROR[] = "DedOvoRefreshError";
inline constexpr char ANALYTICS_EVENT_END_BATTLE_ERROR[] = "DedOvoBattleEndError";
inline constexpr char ANALYTICS_EVENT_START_BATTLE_ERROR[] = "DedOvoBattleStartError";
inline constexpr char ANALYTICS_EVENT_DEDOVO_SCREEN_STATS_UPDATE[] = "DedOvoScreenStatsUpdate";
inline constexpr char ANALYTICS_WON_SOURCE[] = "ArenaBattleWon";
inline constexpr char ANALYTICS_LOST_SOURCE[] = "ArenaBattleLost";
}  // namespace DedOvo

namespace Tournament {
// The result can be empty, which means that the arena type has no restriction to show.
std::string GetNoRulesTextForArenaType(ArenaTypes arenaType);
}  // namespace Tournament

}  // namespace velmora::GameConsts
