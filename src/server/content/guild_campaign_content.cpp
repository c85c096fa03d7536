/*
 * Works out guild campaign rounds from the clock alone, with no stored state: a round's number
 * gives its dates and its id. ListedAt derives the rounds to show from the time, and Find looks an
 * id up among just those. Both rely on kinds that pass Check, and the rounds point into the vector
 * of kinds, which must outlive them.
 */
#include "server/content/guild_campaign_content.h"

#include <set>
#include <stdexcept>

#include "core/json/archive.h"
#include "core/text/string_functions.h"
#include "server/database/tree_path.h"

namespace velmora::server {

namespace {

// 64 bits wide, so that products with the 32-bit days and hours do not overflow.
constexpr int64_t HOUR_MS = 60 * 60 * 1000;
constexpr int64_t DAY_MS = 24 * HOUR_MS;
constexpr char PREFIX[] = "guild";
constexpr int32_t MIN_MAP_SIDE = 2;
constexpr int32_t MAX_MAP_SIDE = 12;

GuildCampaignRound Round(const GuildCampaignKind& kind, int64_t number) {
  // Round 0 is the first. With repeatDays 7, round 2 starts and ends 14 days after it.
  const int64_t shift = number * kind.repeatDays * DAY_MS;
  const int64_t endTime = kind.endTime + shift;
  return {.campaignId = std::string(PREFIX) + "_" + kind.id + "_" + std::to_string(number),
          .kind = &kind,
          .number = number,
          .startTime = kind.startTime + shift,
          .endTime = endTime,
          .removalTime = endTime + kind.removalHours * HOUR_MS};
}

// The round that runs or, between two, the next.
int64_t CurrentNumber(const GuildCampaignKind& kind, int64_t now) {
  // A kind that does not repeat stays at round 0 even after its end, which also keeps the division
  // below from dividing by zero.
  if (kind.repeatDays == 0 || now < kind.endTime) return 0;
  // A round's end already belongs to the next: with repeatDays 7, the 7 days from the first end
  // give round 1, and the moment they are over gives 2.
  return (now - kind.endTime) / (kind.repeatDays * DAY_MS) + 1;
}

}  // namespace

void GuildCampaignKind::Fields(Archive& a) {
  a("id", id);
  a("shortTitle", shortTitle);
  a("startTime", startTime);
  a("endTime", endTime);
  a("repeatDays", repeatDays);
  a("removalHours", removalHours);
  a("rank", rank);
  a("area", area);
  a("completionRewards", completionRewards);
  a("tileReward", tileReward);
}

namespace GuildCampaignRounds {

std::vector<GuildCampaignRound> ListedAt(const std::vector<GuildCampaignKind>& kinds, int64_t now) {
  std::vector<GuildCampaignRound> listed;
  for (const GuildCampaignKind& kind : kinds) {
    const int64_t number = CurrentNumber(kind, now);
    if (number > 0) {
      // Only one round back is looked at, however long removalHours is.
      if (GuildCampaignRound previous = Round(kind, number - 1); now < previous.removalTime)
        listed.push_back(std::move(previous));
    }
    // This can fail only for round 0 of a kind that does not repeat, since any later number is of
    // a round that has not ended.
    if (GuildCampaignRound current = Round(kind, number); now < current.removalTime)
      listed.push_back(std::move(current));
  }
  return listed;
}

std::optional<GuildCampaignRound> Find(const std::vector<GuildCampaignKind>& kinds, const std::string& campaignId,
                                       int64_t now) {
  const std::vector<std::string> parts = Split(campaignId, '_');
  if (parts.size() != 3 || parts[0] != PREFIX) return std::nullopt;
  for (const GuildCampaignRound& round : ListedAt(kinds, now)) {
    // The whole id is compared, so a number written otherwise, such as 01 for 1, finds nothing.
    if (round.campaignId == campaignId) return round;
  }
  return std::nullopt;
}

void Check(const std::vector<GuildCampaignKind>& kinds) {
  std::set<std::string> ids;
  for (const GuildCampaignKind& kind : kinds) {
    // It throws, so the first problem ends the check, and `front()` below is reached only with
    // exactly one level.
    const auto fail = [&](const std::string& problem) {
      throw std::runtime_error("guild_campaigns.json: \"" + kind.id + "\" " + problem);
    };
    // An underscore in the name would give the campaign id more than the three parts that Find
    // accepts.
    if (!TreePath::IsKey(kind.id) || kind.id.find('_') != std::string::npos || !ids.insert(kind.id).second)
      fail("needs a name of its own without \"_\"");
    // A round may last as long as the repeat but no longer, or two would overlap: 7 days fit a
    // repeat of 7, not of 6.
    const int64_t length = kind.endTime - kind.startTime;
    if (length <= 0 || kind.removalHours < 0 || kind.repeatDays < 0 ||
        (kind.repeatDays > 0 && length > kind.repeatDays * DAY_MS))
      fail("has dates that do not fit together");
    if (kind.area.campaigns.size() != 1) fail("needs one level");
    const CampaignDataDTO& level = kind.area.campaigns.front();
    for (const int32_t side : {level.campaignMapWidth, level.campaignMapHeight}) {
      // The message spells out MIN_MAP_SIDE and MAX_MAP_SIDE, so it changes along with them.
      if (side < MIN_MAP_SIDE || side > MAX_MAP_SIDE) fail("needs a map of 2 to 12 hexes a side");
    }
    if (level.minSize < 1 || level.overrideMaxLevel < level.minSize) fail("needs a size for the stages of its tiles");
    if (kind.completionRewards.empty() || !kind.tileReward) fail("needs a completion reward and a tile reward");
  }
}

}  // namespace GuildCampaignRounds

}  // namespace velmora::server
