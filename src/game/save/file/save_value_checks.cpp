/*
 * Clamps a loaded save's levels, balances, counters, energies and clock stamps, in place, and
 * reports what it changed. BringIntoRange walks the record and hands each value to a Checks
 * object, whose Keep is the one place where a value is altered and noted, so the list and the
 * record agree. CheckLoadedSave acts on that list: when it is empty nothing more happens,
 * otherwise the file is kept and one warning names the changes. It has to run before the next save
 * replaces the file, since the kept copy is read from disk.
 */
#include "game/save/file/save_value_checks.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "core/time/timestamps.h"
#include "game/data/consts/character_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/player/energy/energy_data.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "platform/files.h"

namespace velmora::SaveValueChecks {
namespace {

namespace Heroes = GameConsts::Characters;

class Checks {
 public:
  // Worked out once, so all stamps of one pass meet the same limit. With a slack of 1 day, a
  // moment 23 hours ahead of `now` stays, and one 25 hours ahead is pulled back to 24.
  explicit Checks(DateTime now) : latestMoment(ToTimestamp(now.AddDays(CLOCK_SLACK_DAYS))) {}

  // Both bounds are allowed values. `lowest` must not be above `highest`, as std::clamp requires,
  // and both must fit T, because the result is cast back to it. A gold of -5 with a lowest of 0
  // becomes 0 and adds the line "gold: -5 -> 0".
  template <class T>
  void Keep(const std::string& name, T& value, int64_t lowest, int64_t highest) {
    const int64_t within = std::clamp(static_cast<int64_t>(value), lowest, highest);
    if (within == static_cast<int64_t>(value)) return;
    // Made before the assignment, while `value` still holds the old number.
    changes.push_back(Format("{0}: {1} -> {2}", name, value, within));
    value = static_cast<T>(within);
  }
  // The ceiling is the smaller of MAX_AMOUNT and what T can hold. For int64_t that is
  // 9007199254740992; for int32_t it is 2147483647, so there only a negative value is ever
  // changed.
  template <class T>
  void KeepAmount(const std::string& name, T& value) {
    Keep(name, value, 0, std::min<int64_t>(MAX_AMOUNT, std::numeric_limits<T>::max()));
  }
  // A moment that the game stamps from the device's clock: never before 1970, nor later than that clock's now.
  void KeepStamped(const std::string& name, int64_t& moment) { Keep(name, moment, 0, latestMoment); }

  std::vector<std::string> changes;

 private:
  const int64_t latestMoment;
};

// `name` is the hero's place in the save and prefixes each report line, as in
// "characters[3].rank". Each value is judged by itself: lowering a level leaves the experience and
// points beside it as they are.
void CheckHero(Checks& checks, const std::string& name, CharacterData& hero) {
  checks.Keep(name + ".level", hero.level, Heroes::MIN_LEVEL, Heroes::PLAYER_MAX_LEVEL);
  checks.Keep(name + ".rank", hero.rank, Heroes::MIN_RANK, Heroes::MAX_RANK);
  checks.Keep(name + ".ascensionLevel", hero.ascensionLevel, Heroes::MIN_ASCENSION_LEVEL, Heroes::MAX_ASCENSION_LEVEL);
  checks.KeepAmount(name + ".experienceTowardsNextLevel", hero.experienceTowardsNextLevel);
  checks.KeepAmount(name + ".upgradePoints", hero.upgradePoints);
  checks.KeepAmount(name + ".freeUpgradePoints", hero.freeUpgradePoints);
  checks.KeepAmount(name + ".heroPoints", hero.heroPoints);
  checks.KeepAmount(name + ".freeHeroPoints", hero.freeHeroPoints);
  checks.KeepStamped(name + ".statusStartTime", hero.statusStartTime);
}

}  // namespace

std::vector<std::string> BringIntoRange(PlayerSaveData& save, DateTime now) {
  Checks checks(now);
  // A save without player data has nothing to check and counts as unchanged, so CheckLoadedSave
  // gives no warning for it.
  if (!save.playerData) return {};
  PlayerData& data = *save.playerData;
  checks.Keep("level", data.level, Heroes::MIN_LEVEL, Heroes::PLAYER_MAX_LEVEL);
  // The tables are split by the width of the field, int64_t here and int32_t in `counts`, because
  // KeepAmount takes its ceiling from the type. They hold pointers, so the loops change the save
  // itself. A new amount needs just a row in the table of its type.
  const std::pair<const char*, int64_t*> totals[] = {{"gold", &data.gold},
                                                     {"goldSpent", &data.goldSpent},
                                                     {"diamonds", &data.diamonds},
                                                     {"diamondsSpent", &data.diamondsSpent},
                                                     {"diamondsPurchased", &data.diamondsPurchased},
                                                     {"actionsCounter", &data.actionsCounter}};
  for (const auto& [name, value] : totals) checks.KeepAmount(name, *value);
  const std::pair<const char*, int32_t*> counts[] = {{"experienceTowardsNextLevel", &data.experienceTowardsNextLevel},
                                                     {"sessionsCount", &data.sessionsCount},
                                                     {"numOfDaysPlaying", &data.numOfDaysPlaying},
                                                     {"artifactUnusedPoints", &data.artifactUnusedPoints}};
  for (const auto& [name, value] : counts) checks.KeepAmount(name, *value);
  // These are compared with the clock of this load. If the clock has been set back three days
  // since the last save, lastSaveTime is brought down to one day ahead of the present time.
  const std::pair<const char*, int64_t*> moments[] = {{"playingStartTime", &data.playingStartTime},
                                                      {"lastSaveTime", &data.lastSaveTime},
                                                      {"lastWelcomeBackRewardTime", &data.lastWelcomeBackRewardTime}};
  for (const auto& [name, moment] : moments) checks.KeepStamped(name, *moment);
  // Empty slots are skipped but still counted, so the number in a report line is the position in
  // the save.
  for (size_t index = 0; index < data.characters.size(); ++index) {
    if (data.characters[index]) CheckHero(checks, Format("characters[{0}]", index), *data.characters[index]);
  }
  for (size_t index = 0; index < data.consumableItems.size(); ++index) {
    if (const auto& item = data.consumableItems[index])
      checks.KeepAmount(Format("consumableItems[{0}].itemAmount", index), item->itemAmount);
  }
  // Each row points to the Ref and not to the data behind it, so the table can be built while some
  // of them are null; the loop tests each before use.
  const std::pair<const char*, Ref<EnergyData>*> energies[] = {{"guildEnergyData", &data.guildEnergyData},
                                                               {"worldEnergyData", &data.worldEnergyData},
                                                               {"dedovoEnergyData", &data.dedovoEnergyData},
                                                               {"tournamentEnergyData", &data.tournamentEnergyData},
                                                               {"trainEnergyData", &data.trainEnergyData}};
  for (const auto& [name, energy] : energies) {
    if (*energy) checks.KeepAmount(std::string(name) + ".energyRemaining", (*energy)->energyRemaining);
  }
  // `changes` is a member and not a local variable, so without the move the list would be copied.
  return std::move(checks.changes);
}

void CheckLoadedSave(PlayerSaveData& save, DateTime now) {
  // Changes the record alone; the file still holds the old values, which is why it can be kept
  // below.
  const std::vector<std::string> changes = BringIntoRange(save, now);
  if (changes.empty()) return;
  const std::filesystem::path file = DataLoader::UserDataFilePath();
  // Stays in the warning when the file cannot be read; the values in `save` are corrected all the
  // same.
  std::string kept = "no file";
  if (const Expected<std::string> bytes = Files::Read(file))
    kept = Files::KeepAside(file, *bytes, "out-of-range").filename().string();
  VortisanLogger::LogWarning(
      Format("The save held values that no play makes, now brought into range ({0}); the file as it was is kept as {1}",
             Join(", ", changes), kept));
}

}  // namespace velmora::SaveValueChecks
