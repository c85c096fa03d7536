/*
 * Gives an inbox message its title and its icon, and lists the members that are stored. Both the
 * title and the icon are chosen by the message's type. A `LeagueEnded` message may stand for a
 * league or for a live event, and `EndsLiveEvent` decides that for both, so that text and icon
 * agree.
 */
#include "game/arena/arena_message.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_match.h"
#include "game/battle/records/battle_data.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_events_score_utils.h"
#include "game/maps/overworld/overworld_state.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"

namespace velmora {
namespace {

std::string MatchText(const ArenaMessage& message) {
  // The inbox tells of attacks on the local player. A save gives back an absent match as an empty one.
  const ArenaMatch* match = message.match && message.match->result != 0 ? message.match.Get() : nullptr;
  auto* arena = ProjectServicesLocator::TryLocate<ArenaManager>();
  // The local player is the defender here, so a result of -1 reads "Won" and 1 reads "Lost".
  // Without a usable match the wording stays neutral.
  const std::string outcome = !match ? "Fought" : match->DidDefenderWin() ? "Won" : "Lost";
  // The name needs both the match and the manager; when either is absent, the sentence is still
  // complete.
  const std::string opponent = match && arena ? arena->GetPlayerName(match->attackerId) : "another warlord";
  const ArenaTypes arenaType = ArenaLeague::ArenaTypeForMapID(message.overworldLocation.mapID);
  return Format("We {0} a battle in the {1} vs {2}", outcome, ArenaLeague::GetDisplayNameForLeague(arenaType),
                opponent);
}

// A message that names no league counts as a live event too, which keeps an empty name away from
// `ArenaTypeFromLeagueName`.
bool EndsLiveEvent(const ArenaMessage& message) {
  return message.league.empty() || message.league == LiveEventsScoreUtils::EVENT_LEAGUES_NAME;
}

std::string NameOfWhatEnded(const ArenaMessage& message, const Player* player) {
  if (!EndsLiveEvent(message))
    return ArenaLeague::GetDisplayNameForLeague(ArenaLeague::ArenaTypeFromLeagueName(message.league));
  if (!player) return "Event";
  // For a live event `cycle` holds the event's id. An event that the player's data does not list
  // gets the plain word "Event".
  const auto event = Find(player->Data().liveEventsData, [&](const auto& data) { return data->id == message.cycle; });
  return event ? event->name : "Event";
}

}  // namespace

// The order of the checks matters: a refund has a fixed title whatever its `displayText` says,
// while other system messages fall through to `displayText`, or to "Rewards!" when that is empty.
std::string ArenaMessage::FormattedDisplayText(bool shorten, const Player* player) const {
  if (type == Types::Match) return MatchText(*this);
  if (type == Types::SystemMessage && sysType == SystemMessageTypes::Refund) return "Resources Returned :(";
  if (type != Types::LeagueEnded) return displayText.empty() ? "Rewards!" : displayText;
  const std::string ended = NameOfWhatEnded(*this, player) + " Ended";
  // Rank 0 means no standing to show. Rank 3 in the long form adds a second line, "You ranked: 3";
  // the short form leaves it out.
  return shorten || score.rank == 0 ? ended : ended + "\nYou ranked: " + std::to_string(score.rank);
}

std::string ArenaMessage::Icon() const {
  switch (type) {
    case Types::Rewards:
    case Types::MineGuard:
    case Types::DedovoCycleEnded:
      return "icons/chests/open@uncommon";
    case Types::Match:
      return "icons/symbols/swords";
    case Types::LeagueEnded:
      if (EndsLiveEvent(*this)) return "icons/symbols/star";
      return GetArenaSprites(ArenaLeague::ArenaTypeFromLeagueName(league)).whiteSprite;
    case Types::Announcement:
      return "icons/symbols/crown";
    case Types::GuildJoinRequest:
      return "icons/symbols/banner";
    // Listed on its own so that an invitation yields no sprite without logging the error of the
    // default case.
    case Types::GuildInvite:
      return {};
    default:
      VortisanLogger::LogError(Format("Unsupported message type:{0}", type));
      return {};
  }
}

void ArenaMessageGroupInfo::Fields(Archive& a) {
  a("oldRank", oldRank);
  a("newRank", newRank);
}

// Serves reading and writing alike. Stored messages are found by these strings, so changing one
// loses that member in messages stored before.
void ArenaMessage::Fields(Archive& a) {
  a("key", key);
  a(Keys::TIME, time);
  a(Keys::TYPE, type);
  a("sysType", sysType);
  a("league", league);
  a("cycle", cycle);
  a(Keys::REWARDS, rewards);
  a("refundRewards", refundRewards);
  a("infoPath", infoPath);
  a(Keys::DISPLAY_TEXT, displayText);
  a(Keys::GUILD_ID, guildId);
  a(Keys::INVITED_BY, invitedBy);
  a(Keys::DISPLAY_NAME, displayName);
  a(Keys::DESCRIPTION, description);
  a(Keys::BANNER, banner);
  a(Keys::REQUESTED_BY, requestedBy);
  a("score", score);
  a("overworldLocation", overworldLocation);
  a("match", match);
  a("remoteStateToLoad", remoteStateToLoad);
  a("var1", var1);
  a("items", items);
  a("groupInfo", groupInfo);
  a("groupingName", groupingName);
}

// The two names equal those in `ArenaMessage::Fields`, so the same stored message can be read in
// either reward form. Change them together.
void SlimArenaMessageDTO::Fields(Archive& a) {
  a("rewards", rewards);
  a("refundRewards", refundRewards);
}

}  // namespace velmora
