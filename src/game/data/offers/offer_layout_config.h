#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;

struct OfferPlacements {
  std::string name;
  std::vector<int32_t> cellIndices;

  void Fields(Archive& a);
};

// Which cells of an offer panel show which rewards.
struct OfferLayoutConfig {
  std::string name;
  std::string type;
  int32_t goldIndex = 0;
  int32_t diamondsIndex = 0;
  std::vector<OfferPlacements> placements;

  // Without placements, the panel arranges its rewards itself.
  bool ShouldUseCode() const { return placements.empty(); }

  void Fields(Archive& a);
};

struct AllOfferLayoutConfigs {
  std::vector<Ref<OfferLayoutConfig>> configs;

  // The last of that type; empty when there is none.
  Ref<OfferLayoutConfig> GetByType(std::string_view type) const;

  void Fields(Archive& a);
};

struct OfferPanelPreset {
  std::string name;
  std::string type;
  std::string templateKey;
  int32_t poolSize = 0;

  void Fields(Archive& a);
};

// The template that draws each type of layout.
struct OfferPanelTemplateFactoryConfig {
  std::vector<OfferPanelPreset> offerPanelPresets;

  void Fields(Archive& a);
};

}  // namespace velmora
