#pragma once

#include <cstdint>
#include <map>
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

// A named backdrop that an offer's layout may ask for in place of a scenery: the template that draws it, and whether
// its ground strip is left out.
struct OfferPanelBackground {
  std::string name;
  std::string prefabRef;
  bool shouldHideBottom = false;

  void Fields(Archive& a);
};

// The named backdrops of offer panels. Names match whatever their case; of two with one name the later holds.
struct OfferPanelBackgrounds {
  std::vector<OfferPanelBackground> backgrounds;

  // Empty when no backdrop has that name.
  const OfferPanelBackground* Find(std::string_view backgroundName) const;

  void Fields(Archive& a);

 private:
  // Lower-cased name to the index of its backdrop, made when first asked.
  mutable std::map<std::string, size_t, std::less<>> nameToBackground;
};

// The named backdrops that move, which a panel draws over its backdrop or scenery.
struct OfferPanelAnimatedBackgrounds : OfferPanelBackgrounds {};

}  // namespace velmora
