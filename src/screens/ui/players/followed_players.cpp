/*
 * Keeps the list of players apart from the subscriptions to them: the list outlasts StopFollowing,
 * so Follow can subscribe again, while `heard` holds the subscriptions and ends them all at once.
 */
#include "screens/ui/players/followed_players.h"

#include "game/arena/arena_player.h"

namespace velmora {

void FollowedPlayers::Show(std::vector<Ref<ArenaExtendedPlayer>> shown) {
  // Ended first, so players dropped from the list no longer call Updated.
  heard.End();
  players = std::move(shown);
  if (!isFollowing) return;
  for (const Ref<ArenaExtendedPlayer>& player : players) Hear(*player);
}

void FollowedPlayers::Add(Ref<ArenaExtendedPlayer> player) {
  // Must come before the move below, which takes the reference out of `player`.
  if (isFollowing) Hear(*player);
  players.push_back(std::move(player));
}

void FollowedPlayers::Follow() {
  if (isFollowing) return;
  isFollowing = true;
  for (const Ref<ArenaExtendedPlayer>& player : players) Hear(*player);
}

void FollowedPlayers::StopFollowing() {
  heard.End();
  isFollowing = false;
}

void FollowedPlayers::Hear(ArenaExtendedPlayer& player) {
  player.onPlayerDetailsUpdated.AddFor(heard.GetLifetime(), this, &FollowedPlayers::Updated);
}

}  // namespace velmora
