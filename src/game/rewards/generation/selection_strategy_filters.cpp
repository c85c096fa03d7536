/*
 * Decides whether a hero, artifact, tome class or chest faction may be picked under a reward's
 * filters. The public functions hand the candidate to PassesAll, which applies the Passes overload
 * for its type to the filters. An overload selects one whitelist by the filter's type and looks
 * the candidate's value up in it. Nothing is kept between calls; the side effects are log entries.
 */
#include "game/rewards/generation/selection_strategy_filters.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/heroes/character_base_data.h"

namespace velmora {

namespace {

using Config = StrategySelectionFilterConfig;
using Type = SelectionStrategyFilter;

// T is deduced from both the list and the value, so the two must have the same type. A filter
// whose values sit in the wrong list counts as empty: type Rarity with just ids = {5} reads
// rarities, logs the warning and rejects the candidate.
template <class T>
bool Lists(const std::vector<T>& whitelist, T value, std::string_view filterName) {
  if (whitelist.empty()) VortisanLogger::LogWarning(Format("{0} filter is null.", filterName));
  return Contains(whitelist, value);
}

// Answers true so that a misplaced filter does not rule out the candidates: an ArtifactStars
// filter on a hero is reported, and the hero's other filters still decide.
bool PassUnsupported(std::string_view candidateKind, Type type) {
  VortisanLogger::LogReportedError(Format("Unexpected - unsupported {0} filter: {1}", candidateKind, ToString(type)));
  return true;
}

bool Passes(const CharacterBaseData& hero, const Config& filter) {
  switch (filter.type) {
    case Type::Rarity:
      return Lists(filter.value.rarities, hero.charValue, "HeroSelectionStrategyFiltersUtil: Rarity");
    case Type::HeroFaction:
      return Lists(filter.value.heroFactions, hero.faction, "SelectionStrategyHeroFactionFilter: heroFactions");
    case Type::HeroId:
      return Lists(filter.value.ids, hero.id, "SelectionStrategyHeroIdFilter: ids");
    case Type::HeroClass:
      // The cast gives classId the element type of heroClasses, which Lists needs to deduce T.
      return Lists(filter.value.heroClasses, static_cast<CharacterClass>(hero.classId),
                   "SelectionStrategyHeroClassFilter: heroClasses");
    default:
      return PassUnsupported("hero", filter.type);
  }
}

bool Passes(const ArtifactData& artifact, const Config& filter) {
  switch (filter.type) {
    case Type::Rarity:
      return Lists(filter.value.rarities, artifact.rarity, "SelectionStrategyArtifactsRarityFilter: Rarity");
    case Type::ArtifactType:
      return Lists(filter.value.artifactTypes, artifact.artifactType,
                   "SelectionStrategyArtifactsTypeFilter: artifactTypes");
    case Type::ArtifactId:
      return Lists(filter.value.ids, artifact.itemID, "SelectionStrategyArtifactsIdFilter: ids");
    case Type::ArtifactStars:
      return Lists(filter.value.artifactStars, artifact.Stars(),
                   "SelectionStrategyArtifactsStarsFilter: artifactStars");
    default:
      return PassUnsupported("artifact", filter.type);
  }
}

bool Passes(TomeClass tomeClass, const Config& filter) {
  if (filter.type != Type::TomeClass) return PassUnsupported("tome class", filter.type);
  return Lists(filter.value.tomeClasses, tomeClass, "TomeClassSelectionStrategyFilter: tomeClasses");
}

bool Passes(ChestFaction faction, const Config& filter) {
  // Given a Rarity filter and a ChestFaction filter, the second alone decides.
  if (filter.type != Type::ChestFaction) return true;
  if (!filter.value.chestFactions.empty()) return Contains(filter.value.chestFactions, faction);
  VortisanLogger::LogWarning("Unexpected null value for ChestFaction filter.");
  return true;
}

// A Passes overload for a further kind of candidate must be declared above this template, since
// argument-dependent lookup does not search an unnamed namespace.
template <class Candidate>
bool PassesAll(const Candidate& candidate, const std::vector<Config>& filters) {
  return All(filters, [&](const Config& filter) { return Passes(candidate, filter); });
}

}  // namespace

namespace SelectionStrategyFiltersProvider {

bool IsHeroWhitelisted(const CharacterBaseData& data, const Filters& filters) {
  // The character's own flags are tested first, so one that they rule out causes no filter
  // warnings.
  return data.type == CharacterTypes::CharacterTypeHero && !data.shouldExcludeFromOffers &&
         !data.ShouldExcludeFromPurchase() && PassesAll(data, filters);
}

bool IsArtifactWhitelisted(const ArtifactData& data, const Filters& filters) { return PassesAll(data, filters); }

bool IsTomeClassWhitelisted(TomeClass tomeClass, const Filters& filters) { return PassesAll(tomeClass, filters); }

bool IsChestFactionWhitelisted(ChestFaction faction, const Filters& filters) { return PassesAll(faction, filters); }

}  // namespace SelectionStrategyFiltersProvider

}  // namespace velmora
