/*
 * Covers the player's online side: league scores, muted players, guild data and messages for the
 * inbox. League scores sit in a saved list indexed by the arena's number, and that list may be
 * shorter than the set of arenas. Writing a score extends the list when needed, while reading
 * treats a missing place as no score. Changing a score also passes the difference on to the side
 * quests.
 */
#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_types.h"
#include "game/arena/leagues/lifetime_leaderboard.h"
#include "game/heroes/character_lists.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/places/detached_random_area.h"
#include "game/save/player_data.h"
#include "game/social/inbox/player_messages_manager.h"

namespace velmora {

void PlayerOnlineScore::Fields(Archive& a) {
  a("name", name);
  a("score", score);
}

bool Player::AreGuildsUnlocked() const { return data->AreGuildsUnlocked(); }

int64_t Player::LastGuildJoinRoundedTimestamp() const { return data->lastGuildJoinRoundedTimestamp; }

void Player::PurgeGuildCampaignSavedData() {
  DetachedRandomAreasManager().PurgeRandomAreasOfType(DetachedRandomAreaType::GuildCampaign);
}

std::vector<PlayerOnlineScore> Player::OnlineScores() const {
  // The first entry is the power of all the player's heroes, not just of those in the party.
  std::vector<PlayerOnlineScore> scores{{LifetimeLeaderboard::LEADERBOARD_ID_POWER, GetPartyPower(allCharacters)}};
  for (ArenaTypes arena : EnumValues<ArenaTypes>()) {
    // An arena beyond the end of the list has no stored score, so the walk stops there.
    if (static_cast<size_t>(arena) >= data->onlineScores.size()) break;
    scores.push_back({ArenaLeague::LeagueNameFromeArenaType(arena), ScoreForArenaLeague(arena)});
  }
  return scores;
}

void Player::AddValueToOnlineScore(ArenaLeague& league, int32_t progressDiff) {
  const auto index = static_cast<size_t>(league.GetArenaType());
  // New places are filled with zero: writing index 3 to a list of one makes it four long, with
  // zeros at 1 and 2 and the difference added to 3.
  if (index >= data->onlineScores.size()) data->onlineScores.resize(index + 1);
  data->onlineScores[index] += progressDiff;
  // Called after the sum is stored, so a score read from here on includes the difference.
  SideQuestManager().RefreshLeagueScore(league, progressDiff);
}

int32_t Player::ScoreForArenaLeague(ArenaTypes arena) const {
  const auto index = static_cast<size_t>(arena);
  // The index is checked first, so an arena without a stored score reads as 0 and the list does
  // not grow.
  return index < data->onlineScores.size() ? data->onlineScores[index] : 0;
}

bool Player::WasOnlinePlayerMuted(const std::string& otherUserId) const {
  return Contains(data->mutePlayers, otherUserId);
}

void Player::MuteOnlinePlayer(const std::string& otherUserId, bool toMute) {
  if (toMute && !WasOnlinePlayerMuted(otherUserId)) {
    data->mutePlayers.push_back(otherUserId);
  } else {
    // The id is copied because the caller's reference may point into the very list being erased
    // from.
    std::erase(data->mutePlayers, std::string(otherUserId));
  }
  onOnlinePlayerMuteChanged();
}

void Player::AddMessageToPlayer(const std::string& key, const std::string& title, const std::string& content) {
  const auto message = MakeRef<ArenaMessage>();
  message->type = ArenaMessage::Types::Announcement;
  message->key = key;
  message->displayText = title;
  message->infoPath = content;
  // Stamped with the current time, rounded the same way as other stored timestamps of this kind.
  message->time = ToRoundedTimestamp(TimeProvider().Now());
  MessagesManager().AddMessageToCache(message, true);
}

}  // namespace velmora
