/*
 * Builds a hero list of a wanted power and stores it on the server as a player's save.
 */
#include "server/saved_heroes.h"

#include <nlohmann/json.hpp>

#include "core/json/archive.h"
#include "core/text/string_functions.h"
#include "game/data/consts/character_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/new_game_heroes.h"
#include "server/functions/held_heroes.h"
#include "server/wire_test.h"

namespace velmora::server {

void UploadSave(Peer& player, const std::vector<Ref<CharacterData>>& heroes) {
  PlayerSaveData save;
  save.playerData = MakeRef<PlayerData>(heroes);
  // Zipped twice, the inner pass on the JSON; the outer bytes then go as base64, since the request
  // is JSON.
  const std::string file = DataLoader::Zip(DataLoader::ZipBase64(ToJson(save)));
  // A failed assertion returns from this function alone, so the calling test runs on.
  ASSERT_EQ(player.Ask(CloudOps::STORAGE_PUT,
                       {{"path", "UserSaveFiles/" + player.id + "/data.sd"}, {"data", ToBase64(file)}}),
            Json::object());
}

std::vector<Ref<CharacterData>> HeroesOfPower(int32_t power) {
  const int32_t kind = NewGameHeroIds().front();
  std::vector<Ref<CharacterData>> heroes;
  // The empty check comes first, so even a `power` of 0 gives one hero at level 1.
  while (heroes.empty() || WeighedPower(heroes, {}) < power) {
    // A hero is added only once the last is at the top level, so all before it are at the top.
    if (heroes.empty() || heroes.back()->level >= GameConsts::Characters::PLAYER_MAX_LEVEL) {
      heroes.push_back(MakeRef<Character>(kind, 1)->Data());
      // Counted after the push: the third hero gets serialId 3 and positionIndex 2.
      heroes.back()->serialId = static_cast<int32_t>(heroes.size());
      heroes.back()->positionIndex = static_cast<int32_t>(heroes.size() - 1);
    } else {
      heroes.back()->level += 1;
    }
  }
  return heroes;
}

void UploadSaveOfPower(Peer& player, int32_t power) { UploadSave(player, HeroesOfPower(power)); }

}  // namespace velmora::server
