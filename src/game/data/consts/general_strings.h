#pragma once

#include <cstdint>

namespace velmora::GameConsts {

namespace GeneralStrings {
inline constexpr char ACCEPT[] = "Accept";
inline constexpr char CHEST[] = "Chest";
inline constexpr char LEVEL[] = "Level";
inline constexpr char TREASURY[] = "Treasury";
inline constexpr char THANKS[] = "Thanks!";
inline constexpr char OPEN[] = "Open";
inline constexpr char FREE_CHEST[] = "Free chest";
inline constexpr char LEVEL_SHORT[] = "LV.";
inline constexpr char CAMPAIGN[] = "Campaign";
inline constexpr char LIVE_EVENT[] = "Live Event";
inline constexpr char EXPLORE[] = "Explore";
inline constexpr char TAVERN[] = "Tavern";
inline constexpr char RECRUIT[] = "Recruit";
inline constexpr char RECRUITED[] = "Recruited";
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
inline constexpr char TITLE_RAVEZEZO[] = "King's Trials";
inline constexpr int32_t mapId = id of the overworld map explored in this stage;
inline constexpr bool playOnceOnly = the stage can be played once only;
inline constexpr bool isHard = hard stage marker;
inline constexpr int32_t bossCharacterId =
    base id of the stage's boss; 0 or less means none; inline constexpr int32_t recruitCharacterId = base id of the hero
        that can be recruited in the stage;
0 or less means none;
inline constexpr bool isShroudEnabled = the map starts covered by fog;
inline constexpr int32_t id = base id;
inline constexpr int32_t classId = hero class id(`CharacterClassData.id`);
inline constexpr int32_t powerDiff = power adjustment;
inline constexpr int32_t artifactScheme =
    id of the hero's `ArtifactSchemeData`; inline constexpr int32_t defendAbilityId = when not 0, the ability used
        whenever a defend action is requested;
inline constexpr int32_t battleSceneryId = battle scenery of the hero's own battles; -1 (the constructor's value) means none;
inline constexpr int32_t fractionCost = above 0 : the hero is a fractioned hero and this is its cost;
inline constexpr int32_t baseId = hero kind;
never 0;
inline constexpr int32_t serialId = the hero 's serial number among the player' s heroes;
inline constexpr int32_t skinId = equipped skin;
inline constexpr int32_t experienceTowardsNextLevel = experience gained within the current level;
inline constexpr int32_t level = level;
inline constexpr int32_t positionIndex = position in the party;
inline constexpr int32_t reservesIndex = position in the reserves;
inline constexpr int64_t statusStartTime = when the current world status started;
inline constexpr int32_t statusCostSeconds = length of the current world status in seconds;
inline constexpr int32_t boostType = active boost kind, 0 for none;
inline constexpr int64_t boostEndTime = when the boost ends;
inline constexpr bool isSacrificeLocked = the player locked the hero against sacrifice;
}  // namespace PlayModes

}  // namespace velmora::GameConsts
