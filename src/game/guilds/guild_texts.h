#pragma once

#include <cstdint>
#include <string>

namespace velmora {

struct GuildItemData;

// What the guild's dialogs say, and what its screens show of a guild.
namespace GuildTexts {

inline constexpr char CREATED[] = "Congratulations! You’ve created a new guild!";
inline constexpr char INVITED[] = "Guild invitation sent!";
inline constexpr char REQUEST_SENT[] = "Guild invitation request sent!";
inline constexpr char NOT_IN_ANY_GUILD[] = "You are not in a guild. Please join or create one.";

std::string IntervalConditionNotMet(int64_t seconds, bool isCreate);
// Empty for the general error.
std::string CreateEditError(int32_t code);
std::string LeaveConfirmation(const GuildItemData& guild, int64_t secondsUntilRejoinPossible);
std::string Joined(const std::string& name);
// Empty for the general error.
std::string JoinError(int32_t code);
// Empty for the general error.
std::string RequestInviteError(int32_t code);
std::string KickConfirmation(const std::string& playerName);

// A count that is not known shows nothing.
std::string Members(int32_t memberCount);
// "1.2K" and the like; nothing for a power that is not known.
std::string Power(int32_t power);

}  // namespace GuildTexts
}  // namespace velmora
