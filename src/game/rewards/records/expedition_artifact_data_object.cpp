/*
 * Turns a table of entries, each a count of artifacts with a weight over a span of levels, into a
 * random count, a count range and a weighted average for one expedition level. All three start
 * from the entries whose span includes the level, log an error when there are none, and then fall
 * back to a value of their own. The random count and the average share WeightForLevel, so the
 * average describes what the draws tend to. Rarity is drawn separately, from weights that do not
 * depend on the level.
 */
#include "game/rewards/records/expedition_artifact_data_object.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/random/random_picks.h"
#include "core/text/format.h"

namespace velmora {

namespace {

using Entry = ExpeditionArtifactWeightAndLevelRange;

// The logging sits here rather than in the public filter, which returns an empty list silently.
std::vector<Entry> EntriesOrReport(const ExpeditionArtifactDataObject& data, int32_t level) {
  std::vector<Entry> entries = data.GetExpeditionArtifactWeightAndLevelRangeByLevel(level);
  if (entries.empty())
    VortisanLogger::LogReportedError(Format("No weights found for artifact in expedition level {0}", level));
  return entries;
}

}  // namespace

// The weight moves in a straight line from weight.min at the first level to weight.max at the
// last, rounded down. Weights 10 to 20 over levels 1 to 5 give a slope of 2.5, so level 2 gets
// 12.5, which becomes 12. The level is not clamped, so one outside the span extrapolates; callers
// here filter by level first.
int32_t ExpeditionArtifactWeightAndLevelRange::WeightForLevel(int32_t level) const {
  const int32_t span = availableForLevels.max - availableForLevels.min;
  // An entry for a single level has a span of 0; the zero slope avoids the division and leaves
  // weight.min.
  const float slope = span >= 1 ? static_cast<float>(weight.max - weight.min) / static_cast<float>(span) : 0;
  return FloorToInt(slope * static_cast<float>(level - availableForLevels.min) + static_cast<float>(weight.min));
}

std::vector<Entry> ExpeditionArtifactDataObject::GetExpeditionArtifactWeightAndLevelRangeByLevel(int32_t level) const {
  return Where(expeditionArtifactWeightAndLevelRanges,
               [&](const Entry& entry) { return entry.availableForLevels.InRange(level); });
}

int32_t ExpeditionArtifactDataObject::GetRandomNumberOfArtifacts(int32_t level) const {
  std::vector<std::pair<int32_t, int32_t>> countsAndWeights;
  for (const Entry& entry : EntriesOrReport(*this, level))
    countsAndWeights.emplace_back(entry.numberOfArtifacts, entry.WeightForLevel(level));
  // A level without entries still yields one artifact, whereas the average for it is 0.
  return countsAndWeights.empty() ? 1 : RandomElementForWeights(countsAndWeights).first;
}

IntRange ExpeditionArtifactDataObject::ArtifactsAmountRangeForLevel(int32_t level) const {
  const std::vector<Entry> entries = EntriesOrReport(*this, level);
  if (entries.empty()) return {};
  // Weights play no part here, so an entry widens the range however unlikely it is to be drawn.
  const auto [fewest, most] = std::ranges::minmax(entries, {}, &Entry::numberOfArtifacts);
  return {fewest.numberOfArtifacts, most.numberOfArtifacts};
}

float ExpeditionArtifactDataObject::AverageArtifactsAmountForLevel(int32_t level) const {
  const std::vector<Entry> entries = EntriesOrReport(*this, level);
  if (entries.empty()) return 0;
  std::vector<float> weights;
  for (const Entry& entry : entries) weights.push_back(static_cast<float>(entry.WeightForLevel(level)));
  // The sum below is an average only if the weights add up to 1: counts 1 and 3 with weights 30
  // and 10 become shares 0.75 and 0.25, giving 1.5.
  weights = Normalize(std::move(weights));
  float average = 0;
  for (size_t index = 0; index < entries.size(); ++index)
    average += weights[index] * static_cast<float>(entries[index].numberOfArtifacts);
  return average;
}

ObjectRarity ExpeditionArtifactDataObject::GetRandomArtifactRarity() const {
  return GetRandomEnumValueByWeights(itemRarityWeightMap);
}

void ExpeditionArtifactWeightAndLevelRange::Fields(Archive& a) {
  a("numberOfArtifacts", numberOfArtifacts);
  a("weight", weight);
  a("availableForLevels", availableForLevels);
}

void ExpeditionArtifactDataObject::Fields(Archive& a) {
  a("expeditionArtifactWeightAndLevelRanges", expeditionArtifactWeightAndLevelRanges);
  a("itemRarityWeightMap", itemRarityWeightMap);
}

}  // namespace velmora
