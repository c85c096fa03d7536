/*
 * Turns time spent in the training grounds into experience. A stint is described by its start time
 * alone: 0 means there is none, and the gain and the finish are worked out from it on demand.
 * HandleTraining starts or stops a stint to match the hero's status, and stopping banks the gain
 * through GainExperience, which may raise the level. Neither starting nor stopping does anything
 * until the grounds controller is initialized.
 */
#include "game/heroes/character.h"

#include <algorithm>

#include "core/di/project_services_locator.h"
#include "core/math/mathf.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/notification_consts.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/notifications/i_device_notifications_helper.h"

namespace velmora {
namespace {

ITrainingGroundsController& Grounds() { return ProjectServicesLocator::Locate<ITrainingGroundsController>(); }

IAnalyticsManager& Analytics() { return ProjectServicesLocator::Locate<IAnalyticsManager>(); }

IDeviceNotificationsHelper& Notifications() { return ProjectServicesLocator::Locate<IDeviceNotificationsHelper>(); }

int32_t GroundsLevelIndex() { return Grounds().CurrentTrainingGroundsLevel() - 1; }

bool HasStint(const Character& hero) { return hero.StatusStartTime() >= 1; }

}  // namespace

int32_t Character::CurrentTrainingExperiencedGained() const {
  if (!HasStint(*this)) return 0;
  // The gain is capped at what the level still lacks: with 70 of 100 stored and 50 earned, it is
  // 30. Time beyond that point adds nothing until a new stint starts.
  const int32_t missing = std::max(0, ExperienceForNextLevel() - ExperienceTowardsNextLevelData());
  return std::min(missing, Grounds().XpGainedForTime(StatusStartTime()));
}

// Counts from the start of the stint, not from now: 30 missing at 0.5 per second gives 60. The -1
// for no stint is not a duration, so check HasStint before using TimestampWhenLevelUpComplete, as
// IsInTraining does.
int64_t Character::SecondsToLevelUp() const {
  if (!HasStint(*this)) return -1;
  const auto missing = static_cast<float>(ExperienceForNextLevel() - ExperienceTowardsNextLevelData());
  return RoundToInt(missing / Grounds().XpGainedPerSecond());
}

int64_t Character::TimestampWhenLevelUpComplete() const { return StatusStartTime() + SecondsToLevelUp() * 1000; }

bool Character::IsInTraining() const { return HasStint(*this) && IsInFuture(TimestampWhenLevelUpComplete()); }

bool Character::IsTrainingComplete() const { return HasStint(*this) && !IsInTraining(); }

Character::TrainingState Character::CurrentTrainingGroundsState() const {
  if (Status() != CharacterWorldStatus::TrainingGrounds) return TrainingState::None;
  if (!HasMoreLevels()) return TrainingState::MaxReached;
  return ExperienceNeededForNextLevel() == 0 ? TrainingState::Ready : TrainingState::InProgress;
}

void Character::StartTrainingGrounds(bool reportAnalytics) {
  // A running stint blocks a second start, so calling HandleTraining again neither resets the
  // clock nor reports another assignment.
  if (Status() != CharacterWorldStatus::TrainingGrounds || StatusStartTime() != 0 || !HasMoreLevels()) return;
  if (!Grounds().IsInitialized()) return;
  // Has to come before the notification is registered, because SecondsToLevelUp answers -1 while
  // no start time is set.
  SetStatusStartTime(ToTimestamp(TimeProvider().Now()));
  if (reportAnalytics) Analytics().ReportTrainingGroundsAssign(*this, GroundsLevelIndex());
  Notifications().RegisterNotification(
      GameConsts::NotifictaionValues::MESSAGE_TEXT_FOR_TRAINING_COMPLETE(DisplayName()), SecondsToLevelUp(),
      IDeviceNotificationsHelper::NOTIF_TRAINING_GROUNDS, std::to_string(SerialId()),
      GameConsts::NotifictaionValues::TITLE_FOR_TRAINING_COMPLETE);
}

void Character::StopTrainingGrounds() {
  if (!Grounds().IsInitialized()) return;
  // Catching up with the context later, in the middle of a level-up, would start the next stint too early.
  UpdateWithViewingContextIfNeeded();
  const int32_t levelBefore = Level();
  // Read before the start time is cleared, since without a stint the gain is 0.
  const int32_t accrued = CurrentTrainingExperiencedGained();
  // The stint ends first, so that no listener sees, or banks, the same experience twice.
  SetStatusStartTime(0);
  Notifications().ClearNotification(IDeviceNotificationsHelper::NOTIF_TRAINING_GROUNDS, std::to_string(SerialId()));
  GainExperience(accrued, ExperienceSource::Training);
  if (Level() == levelBefore) return;
  Analytics().ReportTrainingGroundsLevelUp(*this, GroundsLevelIndex());
  Analytics().ReportCharacterLevelup(*this, "TrainingGrounds");
}

bool Character::TrainingLevelUpIfApplicable() {
  if (CurrentTrainingGroundsState() != TrainingState::Ready) return false;
  const int32_t levelBefore = Level();
  StopTrainingGrounds();
  // Not reported, as the hero was already assigned. If the level just gained is the last one of
  // the rank, the start is refused and the hero stays in the grounds without a stint.
  StartTrainingGrounds(false);
  return Level() != levelBefore;
}

void Character::HandleTraining() {
  if (Status() == CharacterWorldStatus::TrainingGrounds) {
    StartTrainingGrounds(true);
  } else if (HasStint(*this)) {
    StopTrainingGrounds();
  }
}

void Character::HandleXpChangedIfTraining(ExperienceHolder&, ExperienceSource source) {
  if (source != ExperienceSource::Training || Status() != CharacterWorldStatus::TrainingGrounds || !HasStint(*this))
    return;
  const int32_t accrued = CurrentTrainingExperiencedGained();
  // The clock moves before the gain is stored. GainExperience raises onXpChanged with the same
  // source, and a nested call then measures from now instead of counting the same stretch again.
  SetStatusStartTime(ToTimestamp(TimeProvider().Now()));
  GainExperience(accrued, ExperienceSource::Training);
}

}  // namespace velmora
