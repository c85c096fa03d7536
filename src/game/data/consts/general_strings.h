/*
 * Stores interface words and play mode titles as compile-time character arrays, with no logic.
 * Being inline, each constant is one object across the program however many sources include the
 * header. Several entries differ in nothing but case or punctuation, so choose by the text and not
 * by the name alone.
 */
#pragma once

namespace velmora::GameConsts {

namespace GeneralStrings {
inline constexpr char ACCEPT[] = "Accept";
inline constexpr char CHEST[] = "Chest";
inline constexpr char LEVEL[] = "Level";
inline constexpr char TREASURY[] = "Treasury";
inline constexpr char THANKS[] = "Thanks!";
inline constexpr char OPEN[] = "Open";
inline constexpr char FREE_CHEST[] = "Free chest";
// The full stop is included but no space follows, so a number joined directly reads "LV.5".
inline constexpr char LEVEL_SHORT[] = "LV.";
inline constexpr char CAMPAIGN[] = "Campaign";
inline constexpr char LIVE_EVENT[] = "Live Event";
inline constexpr char EXPLORE[] = "Explore";
inline constexpr char TAVERN[] = "Tavern";
inline constexpr char RECRUIT[] = "Recruit";
inline constexpr char RECRUITED[] = "Recruited";
// Upper case although its name does not say so, unlike FREE_UPPER or YES_CAPITALIZED.
inline constexpr char TRAIN[] = "TRAIN";
inline constexpr char NEW[] = "New!";
inline constexpr char FREE[] = "Free";
inline constexpr char FREE_UPPER[] = "FREE";
inline constexpr char FREE_UPPER_SHOUT[] = "FREE!";
inline constexpr char GREAT[] = "GREAT!";
inline constexpr char RETRY[] = "Retry";
inline constexpr char SKIP[] = "Skip";
inline constexpr char FREE_SKIP[] = "Free Skip";
inline constexpr char NEW_HERO[] = "Hero!";
inline constexpr char WE_WON[] = "We won!";
// Ravezezo::LOCKED holds the same text as a separate constant, so a change to one does not reach
// the other.
inline constexpr char LOCKED[] = "Locked";
inline constexpr char COMING_SOON[] = "Coming Soon...";
inline constexpr char LETS_GO[] = "LETS GO";
inline constexpr char SHOP[] = "Shop";
inline constexpr char GUILD_EPISODE_TITLE[] = "Guild Episode";
inline constexpr char DEFEAT[] = "Defeat";
inline constexpr char WATCH_CAPITALIZED[] = "WATCH";
inline constexpr char DONE_CAPITALIZED[] = "DONE";
inline constexpr char DONE_NORMAL[] = "Done";
inline constexpr char YES[] = "Yes";
inline constexpr char YES_CAPITALIZED[] = "YES";
inline constexpr char NO[] = "No";
inline constexpr char NO_CAPITALIZED[] = "NO";
inline constexpr char BACK_CAPITALIZED[] = "BACK";
inline constexpr char SKIN[] = "Skin";
}  // namespace GeneralStrings

namespace GeneralDialogMessages {
// Has no slot for a cause, so it suits any failed action.
inline constexpr char ONLINE_ACTION_ERROR[] =
    "Oops, we were not able to perform this action, my lord. Please try again later";
}  // namespace GeneralDialogMessages

namespace PlayModes {
inline constexpr char TITLE_STORY[] = "Story";
inline constexpr char TITLE_CAMPAIGNS[] = "Campaigns";
inline constexpr char TITLE_DEDOVO_ARENA[] = "Arena";
inline constexpr char TITLE_TOURNAMENTS[] = "Tournaments";
inline constexpr char TITLE_CHALLENGES[] = "Challenges";
inline constexpr char TITLE_GUILD_STORY[] = "Guild Story";
inline constexpr char TITLE_GUILD_CAMPAIGNS[] = "Guild Campaigns";
// The mission texts in kingdom_consts.cpp spell out "King's Trials" themselves, so renaming the
// mode here leaves them unchanged.
inline constexpr char TITLE_RAVEZEZO[] = "King's Trials";
}  // namespace PlayModes

}  // namespace velmora::GameConsts
