/*
 * Works out how much power the heroes in a player's stored save amount to, and checks claims
 * against that save. HeldPower reads the heroes through SavedHeroes, weighs them with the player's
 * global statuses, and remembers the result in the store under the save's path. When no hero can
 * be read, it falls back on NewGamePower. WeighedInTurn does the weighing for both paths and
 * relies on its caller to hold the battle rules' turn.
 */
#include "server/functions/held_heroes.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/json/archive.h"
#include "core/text/string_functions.h"
#include "game/backend/storage/firebase_storage_manager.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/statuses/fake_player.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/new_game_heroes.h"
#include "platform/cloud/transport/protocol.h"
#include "server/content/battle_rules.h"
#include "server/database/tree_store.h"
#include "server/database/user_records.h"
#include "server/functions/battle_verdicts.h"
#include "server/store/store.h"

namespace velmora::server {

namespace {

std::string SavePath(const std::string& userId) {
  return "UserSaveFiles/" + userId + "/" + std::string(FirebaseStorageManager::FILE_NAME_REGULAR);
}

// The power of the heroes of one version of the player's save, with the global statuses it was weighed with; kept by
// the store until the save is written again, so that a player's every record is not weighed from the whole save.
struct WeighedSave {
  // False when the save is missing, unreadable or without heroes; the power is then that of a new
  // game and the statuses stay empty.
  bool hasHeroes = false;
  std::string statuses;
  int32_t power = 0;
};

}  // namespace

std::vector<Ref<CharacterData>> SavedHeroes(const TreeStore& tree, const std::string& userId) {
  const std::optional<std::string> file = tree.Backing().FileData(SavePath(userId));
  if (!file) return {};
  try {
    // The game uploads its save zipped, around the Base64 text of its zipped record or around the record itself.
    const std::string text = DataLoader::Unzip(*file);
    // Text that does not decode as Base64 is read as the record itself.
    const std::optional<std::string> zipped = FromBase64(text);
    PlayerSaveData save;
    if (!ReadJson(zipped ? DataLoader::Unzip(*zipped) : text, save) || !save.playerData) return {};
    std::vector<Ref<CharacterData>> heroes = save.playerData->characters;
    // Callers dereference each hero without a check, so no null may stay in the list.
    std::erase(heroes, nullptr);
    return heroes;
  } catch (const std::exception&) {
    // A save that cannot be unpacked or read counts as one without heroes, just like a missing
    // file.
    return {};
  }
}

// The hero must match a saved one by both ids and exceed it in nothing; lower values pass. The
// saved list must hold no nulls.
bool IsOfTheSavedHeroes(const CharacterData& hero, const std::vector<Ref<CharacterData>>& saved) {
  const auto match = std::ranges::find_if(saved, [&](const Ref<CharacterData>& held) {
    return held->serialId == hero.serialId && held->baseId == hero.baseId;
  });
  if (match == saved.end()) return false;
  const CharacterData& held = **match;
  if (hero.level > held.level || hero.rank > held.rank || hero.ascensionLevel > held.ascensionLevel) return false;
  for (size_t stat = 0; stat < hero.statLevels.size(); ++stat) {
    // A stat that the saved hero lacks counts as 0: against saved levels {3, 2}, {3, 2, 1} fails
    // and {3, 2, 0} passes.
    if (hero.statLevels[stat] > (stat < held.statLevels.size() ? held.statLevels[stat] : 0)) return false;
  }
  return true;
}

namespace {

// Weighed as the game weighs them when it signs in, within the battle rules' turn.
int32_t WeighedInTurn(const std::vector<Ref<CharacterData>>& heroes, const std::vector<PotentialStatus>& statuses) {
  const ScopedViewingContext context(PlayerViewingContext::DEFAULT,
                                     PlayerViewingContextSource::ArenaManagerLoginToFirebase,
                                     PushMode::PushIgnoringLock);
  return AutoBattleSystem::CalcArmyStrength(heroes, MakeRef<FakePlayer>(statuses));
}

}  // namespace

int32_t WeighedPower(const std::vector<Ref<CharacterData>>& heroes, const std::vector<PotentialStatus>& statuses) {
  const auto turn = BattleRules::TakeTurn();
  return WeighedInTurn(heroes, statuses);
}

int32_t NewGamePower() {
  const auto turn = BattleRules::TakeTurn();
  // Made in the context that they are weighed in.
  const ScopedViewingContext context(PlayerViewingContext::DEFAULT,
                                     PlayerViewingContextSource::ArenaManagerLoginToFirebase,
                                     PushMode::PushIgnoringLock);
  int32_t strongest = 0;
  for (const int32_t heroId : NewGameHeroIds()) {
    // Each hero is weighed alone, so heroes of 40 and 55 give 55, not 95.
    strongest = std::max(strongest, WeighedInTurn({MakeNewGameHero(heroId)->Data()}, {}));
  }
  return strongest;
}

int32_t HeldPower(const TreeStore& tree, const std::string& userId) {
  Store& store = tree.Backing();
  const std::string path = SavePath(userId);
  const WeighedSave* known = store.Remembered<WeighedSave>(path);
  // This power was weighed without statuses, so a change in them cannot make it stale.
  if (known && !known->hasHeroes) return known->power;
  const auto statusesOf = [&] { return tree.Get(UserRecords::GlobalStatuses(userId)); };
  std::optional<Json> statuses;
  if (known) {
    statuses = statusesOf();
    // The statuses lie outside the save and can change without it being written, so they are
    // compared here.
    if (known->statuses == ToJsonText(*statuses)) return known->power;
  }
  const std::vector<Ref<CharacterData>> heroes = SavedHeroes(tree, userId);
  if (heroes.empty()) {
    const int32_t power = NewGamePower();
    store.Remember(path, WeighedSave{.power = power});
    return power;
  }
  // Statuses already read for the comparison are used again, so the remembered text is the one
  // that the power was weighed with.
  if (!statuses) statuses = statusesOf();
  const int32_t power = WeighedPower(heroes, StatusesOf(*statuses));
  store.Remember(path, WeighedSave{.hasHeroes = true, .statuses = ToJsonText(*statuses), .power = power});
  return power;
}

int32_t BoundByHeldPower(int64_t claimed, int32_t held) {
  // Clamped in 64 bits before narrowing: with 1200 held, a claim of 5000000000 gives 1200 and -5
  // gives 0. The held power must not be negative.
  return static_cast<int32_t>(std::clamp<int64_t>(claimed, 0, held));
}

}  // namespace velmora::server
