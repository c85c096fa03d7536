#include "screens/ui/tooltips/info_tooltip/info_tooltip_payload_provider.h"

#include "core/json/archive.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_data_table.h"

namespace velmora {

void InfoTooltipDataRow::Fields(Archive& a) {
  a("mode", mode);
  a("reward", reward);
  a("title", title);
  a("description", description);
}

void InfoTooltipDataTable::Fields(Archive& a) { a("data", data); }

namespace {

// An item written without its type in the table is of its catalogue's type, as the game makes its rewards.
bool Explains(const PlayerReward& written, const PlayerReward& reward) {
  if (written.IsItem() && written.var1 == 0 && written.itemId != 0) {
    return PlayerReward(written.rewardType, written.amount, written.itemId).IsSmiliarReward(reward);
  }
  return written.IsSmiliarReward(reward);
}

}  // namespace

InfoTooltipPayload InfoTooltipPayloadProvider::GetForReward(const PlayerReward& reward) {
  for (const InfoTooltipDataRow& row : dataTable->Data()) {
    if (row.Reward() && Explains(*row.Reward(), reward)) {
      return {.Mode = row.Mode(), .Properties = {.Description = row.Description(), .Title = row.Title()}};
    }
  }
  return {.Mode = TooltipMode::NoTitle, .Properties = {.Description = reward.NameWithoutQuantity()}};
}

}  // namespace velmora
