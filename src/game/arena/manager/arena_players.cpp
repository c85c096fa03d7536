/*
 * Keeps the arena's records of players: a cache by user id, the local player's own record, the
 * friends and the guild. GetPlayer returns a record at once and starts listening for a new id, and
 * PlayerUpdated fills the record when the server's arrives. Guild changes made here or heard
 * through the guild tracking go through OnLocalPlayerGuildDataChanged, which moves the tracking
 * before it announces the change.
 */
#include "core/collections/list_functions.h"
#include "core/random/random.h"
#include "core/random/random_picks.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_arena_screens.h"
#include "game/backend/i_firebase_manager.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/guilds/guilds_manager.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/notifications/i_player_notices.h"

namespace velmora {
namespace {

// Over the id's UTF-16 code units, so that an id of other letters than ASCII's gives the number that it gives
// elsewhere; for ASCII it is the checksum of the bytes.
uint32_t Adler32(std::string_view text) {
  constexpr uint32_t MODULUS = 65521;
  uint32_t a = 1;
  uint32_t b = 0;
  // The text "a" makes both sums 98, so the result is 98 * 65536 + 98 = 6422626.
  for (const char16_t unit : ToUtf16(text)) {
    a = (a + unit) % MODULUS;
    b = (b + a) % MODULUS;
  }
  return b << 16 | a;
}

}  // namespace

// The result is not null: an empty id gets a fresh copy of the unknown player, and a new id a
// record that is still to be filled. The local player is checked first, so their lookups share
// localArenaPlayer.
Ref<ArenaExtendedPlayer> ArenaManager::GetPlayer(const std::string& userId) {
  if (userId.empty()) return MakeRef<ArenaExtendedPlayer>(*ArenaPlayer::UnknownPlayer());
  if (localArenaPlayer && localArenaPlayer->userId == userId) return localArenaPlayer;
  Ref<ArenaExtendedPlayer>& cached = arenaPlayersCache[userId];
  if (!cached) {
    cached = MakeRef<ArenaExtendedPlayer>(userId);
    // The record is in the cache before this, so PlayerUpdated fills the object that callers hold.
    GetPlayerFromFirebase(userId);
  }
  return cached;
}

void ArenaManager::GetPlayerFromFirebase(const std::string& userId) { backend->ListenToPlayerChanges(userId); }

std::string ArenaManager::GetPlayerName(const std::string& userId) {
  return userId.empty() ? "" : GetPlayer(userId)->DisplayName();
}

void ArenaManager::PlayerUpdated(const Ref<ArenaPlayer>& record) {
  Ref<ArenaExtendedPlayer>& cached = arenaPlayersCache[record->userId];
  if (!cached) cached = MakeRef<ArenaExtendedPlayer>(record->userId);
  cached->UpdateFromArenaPlayer(*record);

  if (record->userId != localArenaPlayer->userId) return;
  // Must precede the update below, which overwrites the guild id that it compares with.
  HandleLocalPlayerGuildTracking(record->GuildId(), localArenaPlayer->GuildId());
  localArenaPlayer->UpdateFromArenaPlayer(*record);
  onLocalPlayerUpdated();
}

Task<> ArenaManager::UpdateExtendedPlayer(Ref<ArenaExtendedPlayer> arenaPlayer) {
  const Ref<ArenaExtendedPlayer> loaded = co_await backend->GetArenaExtendedPlayer(arenaPlayer);
  if (!loaded) co_return;
  // Only the party is news: the rest is a copy from before the read, and the record may have arrived since.
  arenaPlayer->characters = loaded->characters;
  arenaPlayer->onPlayerDetailsUpdated();
}

std::string ArenaManager::GenerateUserName(const std::string& userId) { return UserName(PickNameHero(), userId); }

std::string ArenaManager::PickNameHero() {
  const auto hero = RandomElement(DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas());
  return hero ? hero->displayName : std::string();
}

// The id "a" has the checksum 6422626, so hero "Knight" gives "Knight2626". The number is not
// padded: a remainder of 42 adds just "42".
std::string ArenaManager::UserName(const std::string& hero, const std::string& userId) {
  const uint32_t checksum = Adler32(userId);
  const std::string number = std::to_string(checksum % 10000);
  if (!hero.empty()) return hero + number;
  const auto& heroes = DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas();
  if (heroes.empty()) return number;
  // Seeded by the id, so the same id picks the same hero as long as the hero list does not change.
  Random own(checksum);
  return heroes[own.Next(Count(heroes))]->displayName + number;
}

// The new name and its count take effect locally before the server answers, so the former name is
// read first and handed to AfterNameSaved.
void ArenaManager::ChangePlayerName(const std::string& name, std::function<void()> onRefused) {
  if (name.empty()) return;
  const Ref<Player> player = LocalPlayer();
  const std::string former = player->Name();
  ++player->Data().nameChanges;
  player->SetName(name);
  AfterNameSaved(backend->SaveCurrentPlayer(localArenaPlayer), this, player, former, name, std::move(onRefused));
}

Task<> ArenaManager::AfterNameSaved(Task<bool> saving, Weak<ArenaManager> self, Ref<Player> player, std::string former,
                                    std::string name, std::function<void()> onRefused) {
  // A name that the server does not take was never the player's: the former one stands, uncounted, unless the player
  // has chosen yet another since.
  if (!co_await saving || player->Name() != name) co_return;
  player->SetName(former);
  --player->Data().nameChanges;
  if (self) self->onLocalPlayerUpdated();
  if (onRefused) onRefused();
}

void ArenaManager::SaveLocalPlayer() {
  if (!localArenaPlayer) return;
  localArenaPlayer->UpdateWithPlayer(LocalPlayer());
  backend->SaveCurrentPlayer(localArenaPlayer);
}

int32_t ArenaManager::FriendsCount() const { return Count(arenaFriends); }

bool ArenaManager::IsFriend(const std::string& userId) const {
  return Exists(arenaFriends, [&](const auto& ally) { return ally->userId == userId; });
}

void ArenaManager::FriendUpdate(const std::string& friendId) {
  if (friendId.empty() || IsFriend(friendId)) return;
  const Ref<ArenaPlayer> ally = GetPlayer(friendId);
  // A friend whose record is not valid yet is left out; a later call with the same id can still
  // add them.
  if (!ally->IsValidPlayer()) return;
  arenaFriends.push_back(ally);
  onFriendsListUpdated();
}

// True means only that the request was sent; onSuccess runs later, if the link is made.
bool ArenaManager::CreateUserLink(const Ref<ArenaPlayer>& newFriend, std::function<void()> onSuccess) {
  if (IsFriend(newFriend->userId)) return false;
  AfterLinking(backend->AddFriendLink(newFriend), std::move(onSuccess));
  return true;
}

Task<> ArenaManager::AfterLinking(Task<bool> linking, std::function<void()> onSuccess) {
  if (co_await linking && onSuccess) onSuccess();
}

void ArenaManager::InviteRecievedHandler(const std::string& invitedUserId) {
  const Ref<ArenaPlayer> invited = GetPlayer(invitedUserId);
  // The manager may be gone when the link is made, hence the weak reference; the invited record is
  // held, and its name is read only at that point.
  CreateUserLink(invited, [self = Weak<ArenaManager>(this), invited] {
    if (!self) return;
    self->analytics->ReportUserInvite();
    self->notices->QueueNewAlly(invited->name);
  });
}

void ArenaManager::SetGuildForLocalPlayer(const Ref<GuildItemData>& guildItemData) {
  OnLocalPlayerGuildDataChanged(guildItemData->guildId, guildItemData);
}

void ArenaManager::RemoveGuildForLocalPlayer() { OnLocalPlayerGuildDataChanged({}, nullptr); }

void ArenaManager::OnLocalPlayerGuildDataChanged(const std::string& guildId, const Ref<GuildItemData>& guildItemData) {
  // Kept before the update replaces it, since the tracking and the change handler both need it.
  const std::string oldGuildId = localArenaPlayer->GuildId();
  // Without guild data the player counts as having no guild, whatever id came with the call.
  const std::string newGuildId = guildItemData ? guildId : "";
  localArenaPlayer->UpdateFromGuildDataWithoutNotify(guildItemData);
  HandleLocalPlayerGuildTracking(newGuildId, oldGuildId);
  // News about the same guild still reaches the listeners and the analytics, but not this.
  if (newGuildId != oldGuildId) HandleLocalPlayerGuildChanged(oldGuildId, newGuildId);
  onLocalPlayerUpdated();
  analytics->UpdatePlayerGuild(newGuildId);
}

void ArenaManager::HandleLocalPlayerGuildTracking(const std::string& guildIdToTrack,
                                                  const std::string& currentGuildId) {
  // The same guild keeps its tracking untouched. Moving from "g1" to none only untracks, and from
  // none to "g1" only tracks.
  if (guildIdToTrack == currentGuildId) return;
  constexpr auto ON_CHANGE = &ArenaManager::OnLocalPlayerGuildDataChanged;
  if (!currentGuildId.empty()) guildsManager->UntrackGuild(currentGuildId, this, ON_CHANGE);
  if (!guildIdToTrack.empty()) guildsManager->TrackGuild(guildIdToTrack, this, ON_CHANGE);
}

void ArenaManager::HandleLocalPlayerGuildChanged(const std::string& oldGuildId, const std::string& newGuildId) {
  screens->GoHomeIfSceneLoaded("GuildScene");
  // Leaving or switching guilds purges the campaign data; joining from no guild skips it.
  if (!oldGuildId.empty()) LocalPlayer()->PurgeGuildCampaignSavedData();
  onArenaPlayerGuildChanged(newGuildId);
}

}  // namespace velmora
