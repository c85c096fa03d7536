#pragma once

#include <vector>

#include "game/rewards/generation/selection_strategy_config.h"

namespace velmora {

struct ArtifactData;
struct CharacterBaseData;

// Whether a candidate passes all of a reward's filters. A filter that lists nothing is warned about and lets nothing
// through; one meant for another kind of candidate is reported and ignored.
namespace SelectionStrategyFiltersProvider {

using Filters = std::vector<StrategySelectionFilterConfig>;

// Whatever the filters, only heroes that offers and shops may hold.
bool IsHeroWhitelisted(const CharacterBaseData& data, const Filters& filters);
bool IsArtifactWhitelisted(const ArtifactData& data, const Filters& filters);
bool IsTomeClassWhitelisted(TomeClass tomeClass, const Filters& filters);
// More lenient: it passes over other kinds of filter silently, and over an empty one with a warning.
bool IsChestFactionWhitelisted(ChestFaction faction, const Filters& filters);

}  // namespace SelectionStrategyFiltersProvider

}  // namespace velmora
