/*
 * Turns a folder of JSON files and public texts into one ServerContent, and throws when a file
 * cannot be read or breaks a rule. The readers each handle one kind of file; Load calls them all,
 * then runs the checks that need the finished lists, such as arena cycles against the tier lists
 * of another file. Schedules keep their first dates as written, and the round for a given time is
 * worked out on request, as EventsAt does for live events.
 */
#include "server/content/server_content.h"

#include <nlohmann/json.hpp>

#include "game/arena/arena_types.h"
#include "game/data/content/content_store.h"
#include "game/data/content/key_rows.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/progress/seasons/season_config.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "platform/cloud/transport/protocol.h"
#include "platform/files.h"
#include "server/database/tree_path.h"

namespace velmora::server {
namespace {

using std::filesystem::path;

// Never returns, so callers may use a result straight after their failure branch. The message
// holds the file's name without its folders.
[[noreturn]] void Fail(const path& file, const std::string& problem) {
  throw std::runtime_error(file.filename().string() + ": " + problem);
}

std::string ReadText(const path& file) {
  const Expected<std::string> text = Files::Read(file);
  if (!text) Fail(file, text.Error());
  return *text;
}

template <class Record>
std::vector<Record> ReadList(const path& file) {
  const auto list = FromJson<std::vector<Record>>(ReadText(file), JsonMode::Strict);
  if (!list) Fail(file, list.Error());
  return *list;
}

// One bad entry fails the whole file. With repeatDays 7, an entry that lasts seven days passes and
// one of eight does not, since its rounds would overlap.
template <class Record>
Schedule<Record> ReadSchedule(const path& file) {
  Schedule<Record> schedule = ReadList<Scheduled<Record>>(file);
  std::set<std::string> ids;
  for (const Scheduled<Record>& entry : schedule) {
    const std::string& id = entry.record.id;
    if (!TreePath::IsKey(id) || !ids.insert(id).second) Fail(file, "the id \"" + id + "\" is not valid or not unique");
    if (!entry.IsValid()) Fail(file, "the dates of \"" + id + "\" do not fit together");
  }
  return schedule;
}

std::string ReadRemoteConfig(const path& file) {
  // With exceptions off, broken text gives a discarded value, which is no object and so fails
  // below. Comments are accepted in the file and are gone from the text that is returned.
  const Json values = Json::parse(ReadText(file), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  // Fractions, nulls, lists and nested objects are refused, while an empty object passes.
  const auto isPlain = [](const Json& v) { return v.is_string() || v.is_boolean() || v.is_number_integer(); };
  if (!values.is_object() || !std::ranges::all_of(values, isPlain)) {
    Fail(file, "expected an object of texts, whole numbers and booleans");
  }
  return ToJsonText(values);
}

// A missing folder means no pages and is no failure, but a page that cannot be read is one.
std::map<std::string, std::string> ReadPages(const path& folder) {
  std::map<std::string, std::string> pages;
  if (!is_directory(folder)) return pages;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Forward slashes on every platform, so legal/terms.txt below the folder has that same key
    // everywhere.
    const std::string name = entry.path().lexically_relative(folder).generic_string();
    pages[name] = ReadText(entry.path());
  }
  return pages;
}

// Every cycle is ranked by a tier list that is there, and every bot has a name, a score and a party of at most five.
void CheckArena(const path& folder, const ServerContent& content) {
  const auto hasTiers = [&](const Scheduled<ArenaCycle>& cycle) {
    // A tier list of the right version that is empty counts as missing.
    return std::ranges::any_of(content.arenaTiers, [&](const VersionedTiersDto& tiers) {
      return tiers.tierVersion == cycle.record.tiersVersion && !tiers.tiers.empty();
    });
  };
  for (const Scheduled<ArenaCycle>& cycle : content.arenaCycles) {
    if (!hasTiers(cycle)) Fail(folder / "arena_cycles.json", "\"" + cycle.record.id + "\" names no tier list");
  }
  const ArenaBots& bots = content.arenaBots;
  const auto isTooLarge = [](const CharacterPartyDTO& party) {
    // Holds for an empty party too, so that one to five heroes pass.
    return party.characters.empty() || party.characters.size() > 5;
  };
  const auto isBlank = [](const std::string& name) { return name.empty(); };
  // The three lists run side by side, with one bot at each index, so their lengths must agree.
  // Three empty lists pass.
  if (bots.inputParties.size() != bots.inputScores.size() || bots.inputParties.size() != bots.inputNames.size() ||
      std::ranges::any_of(bots.inputParties, isTooLarge) || std::ranges::any_of(bots.inputNames, isBlank)) {
    Fail(folder / "arena_bots.json", "every bot needs a name, a score and a party of one to five heroes");
  }
}

// Each league comes once, with cycles whose dates fit, groups of at least two and structures on its own maps.
void CheckLeagues(const path& file, const std::vector<LeagueSchedule>& leagues) {
  std::set<std::string> names;
  for (const LeagueSchedule& entry : leagues) {
    const std::optional<ArenaTypes> arena = FindArenaByLeagueName(entry.league);
    // The name is looked up first, so only known leagues enter the set, and a second entry for one
    // of them fails at the insert.
    if (!arena || !names.insert(entry.league).second) Fail(file, "\"" + entry.league + "\" is no league, or twice");
    // Wrapped as a Scheduled so that the dates meet the same test as those of the other schedules.
    const Scheduled<velmora::ArenaCycle> cycle{entry.cycle, entry.repeatDays};
    if (!TreePath::IsKey(entry.cycle.id) || !cycle.IsValid() || entry.cycle.groupSize < 2) {
      Fail(file, "the cycle of \"" + entry.league + "\" needs an id, dates that fit and a group of two or more");
    }
    for (const std::string& tile : entry.tiles) {
      // A tile passes only through the continue. One that throws invalid_argument, one that
      // ToString would write differently and one whose map is not among the arena's all go on to
      // Fail.
      try {
        const OverworldLocation location(tile);
        if (location.ToString() == tile && std::ranges::count(GetArenaDefinition(*arena).mapIds, location.mapID) > 0)
          continue;
      } catch (const std::invalid_argument&) {
      }
      Fail(file, "\"" + tile + "\" is no structure of the maps of \"" + entry.league + "\"");
    }
  }
}

// The gold mines' table of the game's content, of which the server's files are a folder.
MineEconomy ReadGoldMines(const path& folder) {
  // For content/server this opens content, the folder above it.
  const ContentStore store(folder.parent_path());
  const auto keyRows = store.LoadFamily<UpgradeMineEconomyData>("data/mine_levels");
  // No rows is no failure: the default MineEconomy is used instead.
  if (keyRows.empty()) return {};
  std::map<int32_t, UpgradeMineEconomyData> levels;
  // Keyed by level, so a later row for the same level replaces an earlier one.
  for (const UpgradeMineEconomyData& row : ExpandKeyRows(keyRows, "data/mine_levels.json")) levels[row.level] = row;
  return MineEconomy(std::move(levels));
}

template <class Record>
Record ReadRecord(const path& file) {
  const auto record = FromJson<Record>(ReadText(file), JsonMode::Strict);
  if (!record) Fail(file, record.Error());
  return *record;
}

}  // namespace

ServerContent ServerContent::Load(const path& folder) {
  // The members are read in the order written here, so of several bad files the first in this
  // order is the one reported.
  ServerContent content{.remoteConfig = ReadRemoteConfig(folder / "remote_config.json"),
                        .sales = ReadSchedule<LiveSaleData>(folder / "sales.json"),
                        .offers = ReadSchedule<BackendOfferDTO>(folder / "offers.json"),
                        .events = ReadSchedule<LiveEventDataDto>(folder / "events.json"),
                        .featuredHeroes = ReadSchedule<FeaturedHeroEventDto>(folder / "featured_heroes.json"),
                        .seasons = ReadList<SeasonConfigBackendDto>(folder / "seasons.json"),
                        .arenaCycles = ReadSchedule<ArenaCycle>(folder / "arena_cycles.json"),
                        .arenaTiers = ReadList<VersionedTiersDto>(folder / "arena_tiers.json"),
                        .arenaBots = ReadRecord<ArenaBots>(folder / "arena_bots.json"),
                        .leagues = ReadList<LeagueSchedule>(folder / "leagues.json"),
                        .guildCampaigns = ReadList<GuildCampaignKind>(folder / "guild_campaigns.json"),
                        .goldMines = ReadGoldMines(folder),
                        .pages = ReadPages(folder / "public")};
  CheckArena(folder, content);
  CheckLeagues(folder / "leagues.json", content.leagues);
  GuildCampaignRounds::Check(content.guildCampaigns);
  return content;
}

std::vector<LiveEventDataDto> ServerContent::EventsAt(int64_t now) const {
  // An event that does not repeat drops out once it ends, while a repeating one goes on to its
  // next round. With repeatDays 7 and a first end on day 3, day 12 gives (12 - 3) / 7 + 1 = 2:
  // event x is listed as x-2, ends on day 17 and gets the group event-x-2.
  std::vector<LiveEventDataDto> listed = ListedAt(events, now);
  // Chat is routed by the group alone, so no two events may share one.
  for (LiveEventDataDto& event : listed) event.groupId = "event-" + event.id;
  return listed;
}

}  // namespace velmora::server
