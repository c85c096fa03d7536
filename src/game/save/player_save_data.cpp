/*
 * Judges whether a loaded save can be used, answers questions about its contents and fills the
 * energy pools of a new game. The static checks take a save that may be null or incomplete and
 * test from the outside in: the save, its player data, the list of heroes, then each hero. The
 * other methods that use playerData dereference it unchecked, so they need a save that has it.
 */
#include "game/save/player_save_data.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/di/project_services_locator.h"
#include "core/json/archive.h"
#include "core/log/error_report_wrapper.h"
#include "core/text/format.h"
#include "core/text/version.h"
#include "core/time/timestamps.h"
#include "game/data/consts/system_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/offers/offer_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/player/energy/energy_configuration.h"
#include "game/save/places/player_map_spawn_info.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/shop/live_sale_data.h"

namespace velmora {

namespace {

// Overwrites whatever the pool held and stamps it with the present, so time before this call does
// not count as time since the last update.
void InitEnergy(EnergyData& energy, const EnergyTypeConfiguration& configuration) {
  energy.energyRemaining = configuration.startingEnergy;
  energy.lastUpdatedRoundedTimestamp = ToRoundedTimestamp(TimeProvider().Now());
}

// One null hero is enough to refuse the save, so code that runs after this test may dereference
// every hero.
bool HasHeroes(const Ref<PlayerSaveData>& save) {
  if (!save || !save->playerData) return false;
  const auto& heroes = save->playerData->characters;
  return !heroes.empty() && std::ranges::all_of(heroes, [](const auto& hero) { return hero != nullptr; });
}

// A base id that the game data does not know shows up as a record with id -1. The hero itself must
// not be null.
bool IsPlayable(const Ref<CharacterData>& hero) {
  return hero->level != 0 && DataLoader::GetCharactersBaseDataByID(hero->baseId)->id != -1;
}

}  // namespace

bool PlayerSaveData::IsSavedDataValid(const Ref<PlayerSaveData>& savedData) {
  // HasHeroes has to come first, since the location is read through playerData.
  if (!HasHeroes(savedData) || savedData->playerData->overworldLocation.IsZero()) return false;
  // A hero with base id 0 is only reported to analytics; the save still counts as valid.
  if (FindRef(savedData->playerData->characters, [](const CharacterData& hero) { return hero.baseId == 0; })) {
    ProjectServicesLocator::Locate<IAnalyticsManager>().ReportSavedDataValidationError(
        SaveDataValidationErrorKind::CharacterWithBaseId0);
  }
  return true;
}

bool PlayerSaveData::HasSupportedVersion() const {
  const std::optional<Version> parsed = Version::TryParse(version);
  // A version that does not parse is refused, and one equal to the minimum is accepted. The
  // minimum is dereferenced unchecked, so the constant must itself be a version that parses.
  return parsed && *parsed >= *Version::TryParse(GameConsts::System::SYSTEM_MIN_DATA_VERSION);
}

bool PlayerSaveData::IsSavedDataVersionValid(const PlayerSaveData& saveData, std::string_view origin) {
  if (saveData.HasSupportedVersion()) return true;
  ErrorReportWrapper::Breadcrumb(
      Format("IsSavedDataVersionValid: Invalid version '{0}', origin: '{1}'", saveData.version, origin));
  return false;
}

bool PlayerSaveData::ValidateSavedDataForState(const Ref<PlayerSaveData>& saveData) {
  // The null tests stand before the version test, which takes a reference to the save.
  if (!saveData || !saveData->playerData || !IsSavedDataVersionValid(*saveData, "validate")) return false;
  // IsPlayable dereferences its hero, so HasHeroes must rule out null ones before it runs.
  return HasHeroes(saveData) && std::ranges::all_of(saveData->playerData->characters, IsPlayable);
}

// Heroes are compared pair by pair in list order, so the same heroes in another order, or one hero
// more, make the saves unequal. Both saves need player data and no null heroes.
bool PlayerSaveData::Equals(const PlayerSaveData& other) const {
  const PlayerData& theirs = *other.playerData;
  return playerData->gold == theirs.gold && playerData->diamonds == theirs.diamonds &&
         std::ranges::equal(playerData->characters, theirs.characters,
                            [](const auto& a, const auto& b) { return a->Equals(*b); });
}

// Several areas may share a base map; one whose campaign is no longer locked is enough.
bool PlayerSaveData::DidVisitMap(int32_t mapId) const {
  return std::ranges::any_of(playerData->infiniteMapsProgress, [mapId](const auto& area) {
    return area->baseMapId == mapId && area->campaignProgress->state != CampaignProgressState::Locked;
  });
}

// The caller gets a reference to the record in the save, so changes made through it are saved too.
// A new record carries just the map id, with defaults for the rest.
Ref<PlayerMapSpawnInfo> PlayerSaveData::GetMapSpawnInfo(int32_t mapId) {
  auto& infos = playerData->mapSpawnInfos;
  if (auto info = FindRef(infos, [mapId](const auto& each) { return each.mapId == mapId; })) return info;
  return infos.emplace_back(MakeRef<PlayerMapSpawnInfo>(PlayerMapSpawnInfo{.mapId = mapId}));
}

void PlayerSaveData::InitPlayerEnergy(const EnergyConfiguration& energyConfiguration) {
  InitWorldEnergy(energyConfiguration);
  InitDedovoEnergy(energyConfiguration);
  InitTourneyEnergy(energyConfiguration);
  InitGuildEnergy(energyConfiguration);
}

void PlayerSaveData::InitWorldEnergy(const EnergyConfiguration& energyConfiguration) {
  InitEnergy(*playerData->worldEnergyData, energyConfiguration.world);
}

void PlayerSaveData::InitDedovoEnergy(const EnergyConfiguration& energyConfiguration) {
  InitEnergy(*playerData->dedovoEnergyData, energyConfiguration.dedovoArena);
}

void PlayerSaveData::InitTourneyEnergy(const EnergyConfiguration& energyConfiguration) {
  InitEnergy(*playerData->tournamentEnergyData, energyConfiguration.tourney);
}

void PlayerSaveData::InitGuildEnergy(const EnergyConfiguration& energyConfiguration) {
  InitEnergy(*playerData->guildEnergyData, energyConfiguration.guild);
}

// The strings are the keys in the save, so renaming one, even the oddly spelt
// playerVisibileLocations, would cut off the data of existing saves.
void PlayerSaveData::Fields(Archive& a) {
  a("playerData", playerData);
  a("playerVisibileLocations", playerVisibileLocations);
  a("playerDynamicData", playerDynamicData);
  a("purchasedOffers", purchasedOffers);
  a("completedChallengeIds", completedChallengeIds);
  a("salesData", salesData);
  a("version", version);
}

}  // namespace velmora
