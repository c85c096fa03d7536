#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Archive;
class Player;
class OverworldMap;
struct EnergyConfiguration;
struct LiveSaleData;
struct OfferData;
struct OverworldDynamicTileData;
struct PlayerData;
struct PlayerMapSpawnInfo;

// The root of the save file and of its cloud copy.
struct PlayerSaveData {
  Ref<PlayerData> playerData;
  // The next three are legacy data that only migrations read.
  std::vector<OverworldLocation> playerVisibileLocations;
  std::vector<Ref<OverworldDynamicTileData>> playerDynamicData;
  std::vector<Ref<OfferData>> purchasedOffers;
  std::vector<int32_t> completedChallengeIds;
  std::vector<Ref<LiveSaleData>> salesData;
  // The version of the game that last wrote the save.
  std::string version;

  // The legacy maps that migrations have built, by map id. Not saved.
  std::map<int32_t, Ref<OverworldMap>> loadedOverworldMaps;

  // Whether there is a game in it: a party that stands somewhere and has heroes.
  static bool IsSavedDataValid(const Ref<PlayerSaveData>& savedData);
  // Whether it is recent enough to be migrated. `origin` names the caller in the breadcrumb of a refusal.
  static bool IsSavedDataVersionValid(const PlayerSaveData& saveData, std::string_view origin);
  // The stricter test at start-up: a valid version, and only heroes that have a level and that this game knows.
  static bool ValidateSavedDataForState(const Ref<PlayerSaveData>& saveData);

  bool HasSupportedVersion() const;
  // The same heroes, gold and diamonds.
  bool Equals(const PlayerSaveData& other) const;
  bool DidVisitMap(int32_t mapId) const;
  // Adds the record when it is missing.
  Ref<PlayerMapSpawnInfo> GetMapSpawnInfo(int32_t mapId);

  // After the device's clock has been moved: every timer starts again or runs out now. Does not save.
  static void ResetAllTimersForPlayer(Player& player);
  // After the backend has found the device's clock wrong: what was running starts again from now. Does not save.
  static void HandlePlayerClockChanged(Player& player);

  // The starting energies of a new game. Training energy starts empty.
  void InitPlayerEnergy(const EnergyConfiguration& energyConfiguration);
  void InitWorldEnergy(const EnergyConfiguration& energyConfiguration);
  void InitDedovoEnergy(const EnergyConfiguration& energyConfiguration);
  void InitTourneyEnergy(const EnergyConfiguration& energyConfiguration);
  void InitGuildEnergy(const EnergyConfiguration& energyConfiguration);

  // The map with this save's legacy tiles on it, built once; empty for a map that is gone. For migrations only.
  Ref<OverworldMap> DEPRECATED_LoadMapFromPlayerData(int32_t mapID, bool refreshData);

  // Brings a loaded save up to date, after backing up its file. Does not save; a step's error reaches the caller.
  void PerformDataMigrationsIfNeeded(const EnergyConfiguration& energyConfiguration);
  bool HasMigrationToRun() const;
  // Records the migration as applied; false when it already was.
  bool AllowMigration(int32_t migrationId);

  void Fields(Archive& a);
};

}  // namespace velmora
