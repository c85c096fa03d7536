/*
 * Carries what one tooltip shows: a mode that picks the visible parts, and the texts and numbers
 * to fill them with.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/text/enum.h"

namespace velmora {

// Which parts of the tooltip are shown.
VELMORA_ENUM(TooltipMode, ShortDescription = 0, LongDescription = 1, NoTitle = 2, Amount = 3, AmountWithCap = 4);

struct InfoTooltipProperties {
  std::string Description;
  std::string Title;
  int32_t Amount = 0;
  int32_t Cap = 0;

  bool operator==(const InfoTooltipProperties&) const = default;
};

struct InfoTooltipPayload {
  TooltipMode Mode = TooltipMode::ShortDescription;
  InfoTooltipProperties Properties;

  // Two payloads are equal only if the mode, both texts and both numbers match.
  bool operator==(const InfoTooltipPayload&) const = default;
};

}  // namespace velmora
