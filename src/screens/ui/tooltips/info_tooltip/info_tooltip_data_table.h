#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/rewards/records/player_reward.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_payload.h"

namespace velmora {

class Archive;

// What the tooltip says of one reward, whatever its amount.
class InfoTooltipDataRow {
 public:
  TooltipMode Mode() const { return mode; }
  const Ref<PlayerReward>& Reward() const { return reward; }
  const std::string& Title() const { return title; }
  const std::string& Description() const { return description; }

  void Fields(Archive& a);

  TooltipMode mode = TooltipMode::ShortDescription;
  Ref<PlayerReward> reward;
  std::string title;
  std::string description;
};

// The rows in the order they are searched.
class InfoTooltipDataTable {
 public:
  const std::vector<InfoTooltipDataRow>& Data() const { return data; }

  void Fields(Archive& a);

  std::vector<InfoTooltipDataRow> data;
};

}  // namespace velmora
