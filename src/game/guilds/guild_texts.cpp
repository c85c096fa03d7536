/*
 * Builds the sentences and short labels that the guild screens show, from error codes, names,
 * counts and waiting times. The functions keep no state. An empty string is an answer too: it
 * tells the caller that there is no special text for an error, or that a number is unknown.
 */
#include "game/guilds/guild_texts.h"

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/time/time_formatter.h"
#include "game/backend/gateway/error_codes.h"
#include "game/guilds/guild_consts.h"
#include "game/guilds/records/guild_item_data.h"

namespace velmora::GuildTexts {

using namespace ErrorCodes::Guilds;

std::string IntervalConditionNotMet(int64_t seconds, bool isCreate) {
  // The first literal is made a std::string because two bare literals cannot be joined with a
  // plus.
  return std::string("You have recently joined a guild. You'll be able to ") + (isCreate ? "create" : "join") +
         " one in " + TimeFormatter::FormatGuildIntervalTimer(seconds);
}

std::string CreateEditError(int32_t code) {
  if (code == NameAlreadyExist) return "I'm sorry, there is already another guild with that name...";
  if (code == NameIsOffensive) return "I'm sorry, this guild name can not be used";
  return "";
}

std::string LeaveConfirmation(const GuildItemData& guild, int64_t secondsUntilRejoinPossible) {
  // The last member's leaving also deletes the guild, so a member count of 1 gives "leave and
  // delete" before the name.
  std::string text = "Are you sure you want to leave " + std::string(guild.memberCount == 1 ? "and delete " : "") +
                     guild.displayName + "?";
  // Zero or less means that there is no wait to warn of, so the question stands alone.
  if (secondsUntilRejoinPossible > 0) {
    text += " You won't be able to join a guild for " +
            TimeFormatter::FormatGuildIntervalTimer(secondsUntilRejoinPossible) + ".";
  }
  return text;
}

std::string KickConfirmation(const std::string& playerName) { return "Kick " + playerName + " from your guild?"; }

std::string Joined(const std::string& name) { return "Congratulations! You’re now a member of " + name + "!"; }

std::string JoinError(int32_t code) {
  switch (code) {
    case AlreadyInGuild:
      return "My lord, you’re already in a guild.";
    case RequirementsNotMet:
      return "My lord, we don't meet the power requirement to join this guild.";
    case GuildIsFull:
      return "My lord, this guild became full! Join another guild!";
    case InvalidInvite:
      return "My lord, we need an invitation to join this guild.";
    default:
      return "";
  }
}

std::string RequestInviteError(int32_t code) {
  return code == AlreadyInGuild ? "My lord, you’re already in a guild." : "";
}

std::string Members(int32_t memberCount) {
  // Zero is a known count and is shown; only negative values, such as GuildItemData::UNKNOWN, give
  // nothing.
  return memberCount < 0 ? "" : Format(GuildUIConsts::MembersFormat, memberCount);
}

std::string Power(int32_t power) {
  return power < 0 ? "" : ToGameString(power, GameStringShortenFormatCondition::From100K);
}

}  // namespace velmora::GuildTexts
