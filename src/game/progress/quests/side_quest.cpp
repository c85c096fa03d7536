/*
 * Runs a side quest in play by combining its template, the player's progress and a reward. The
 * constructor first writes the target into the template's condition, then scales the reward for
 * the daily, weekly and monthly templates. Targets come from a fixed goal or from the level, and
 * status and progress changes notify listeners. Since template and reward are changed in place,
 * the order and number of these steps matter.
 */
#include "game/progress/quests/side_quest.h"

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "core/log/log.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/player/economy/gold_system.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

namespace {

constexpr int32_t GOLD_REWARD_STEP = 1000;

bool IsScaledByCastle(SideQuestType type) {
  return type == SideQuestType::DailyTemplate || type == SideQuestType::WeeklyTemplate ||
         type == SideQuestType::MonthlyTemplate;
}

float ScaleFor(const PlayerReward& reward, const KingdomLevelQuestsRewardsScales& scales) {
  if (reward.rewardType == RewardType::gold) return scales.goldRewardScale;
  if (reward.rewardType == RewardType::evoItem) return scales.orbRewardScale;
  // A scale of 0 means "leave alone", which is how other reward types pass through
  // ApplyRewardScales unchanged.
  return reward.IsXpItem() ? scales.xpRewardScale : 0;
}

}  // namespace

SideQuest::SideQuest(Ref<SideQuestData> data, Ref<SideQuestProgress> progress, Ref<PlayerReward> reward)
    : data(std::move(data)), progress(std::move(progress)), reward(std::move(reward)) {
  RefreshVictoryCondition();
  // Goes through the accessor because the name reward here means the constructor's parameter,
  // which has already been moved from. Scaling works in place, so building a second quest on the
  // same reward would scale it again: 10 orbs at scale 2 become 20, then 40.
  if (Reward() && IsScaledByCastle(Type())) ApplyRewardScales(*Reward());
}

void SideQuest::SetStatus(QuestStatus status) {
  // The new value is stored before the event fires, so listeners read the current state. Setting
  // the same status again is silent.
  if (std::exchange(progress->status, status) != status) onProgressUpdated();
}

void SideQuest::SetCurrProgress(int32_t value) {
  if (std::exchange(progress->currProgress, value) != value) onProgressUpdated();
}

// The size becomes signed before the subtraction, so an empty list gives -1, raised to 0, instead
// of wrapping to a huge number.
int32_t SideQuest::MaxLevel() const { return std::max(0, static_cast<int32_t>(data->variable1Levels.size()) - 1); }

int32_t SideQuest::AdjustedLevel() const { return std::min(Level(), MaxLevel()); }

// A non-zero saved goal overrides the template. Otherwise, with levels 10, 20 and 50, a quest at
// level 7 is capped to index 2 and its target is 50. An empty list gives 0, and so does a negative
// level, which the cast turns into an index past the end.
int32_t SideQuest::TargetValue() const {
  if (progress->goal != 0) return progress->goal;
  const auto level = static_cast<size_t>(AdjustedLevel());
  return level < data->variable1Levels.size() ? data->variable1Levels[level] : 0;
}

bool SideQuest::IsCharacterSpecific() const {
  return data->victoryCondition.conditionType == VictoryConditionType::WinBattlesWithHero;
}

bool SideQuest::ShouldAddRomanLiteralsToName() const { return Type() == SideQuestType::Seasonal && MaxLevel() > 0; }

// The numeral is held to the name by a space that does not break, so that a long name never leaves it on a line alone.
std::string SideQuest::FormattedName() const {
  // Levels count from 0 and numerals from 1, so level 0 shows I.
  return ShouldAddRomanLiteralsToName() ? data->name + "\u00A0" + IntToRoman(AdjustedLevel() + 1) : data->name;
}

std::string SideQuest::FormattedDescription() const {
  // The text comes from content and may hold a pattern that cannot be formatted; the player then
  // sees it raw instead of the quest failing.
  try {
    return Format(data->shortDescription, Format("{0:n0}", TargetValue()));
  } catch (const std::exception& failure) {
    ErrorReportWrapper::Breadcrumb("questInfo", BreadcrumbType::Manual,
                                   {{"id", std::to_string(QuestID())},
                                    {"name", data->name},
                                    {"description", data->shortDescription},
                                    {"targetValue", std::to_string(TargetValue())},
                                    {"exception", failure.what()},
                                    {"stacktrace", Log::CurrentStackTrace()}});
    VortisanLogger::LogReportedError("Error formatting side quest description");
    return data->shortDescription;
  }
}

void SideQuest::ApplyRewardScales(PlayerReward& scaled) const {
  const float scale = ScaleFor(scaled, data->kingdomLevelRewardScales);
  // A scale that is zero or negative keeps the amount instead of wiping the reward.
  if (scale <= 0) return;
  scaled.amount = RoundToInt(scale * static_cast<float>(scaled.amount));
  // Gold is rounded only after scaling, so the final amount is the one fitted to the step.
  if (scaled.rewardType == RewardType::gold) scaled.amount = GoldSystem::Round(scaled.amount, GOLD_REWARD_STEP);
}

void SideQuest::RefreshVictoryCondition() { data->victoryCondition.variableData1 = TargetValue(); }

}  // namespace velmora
