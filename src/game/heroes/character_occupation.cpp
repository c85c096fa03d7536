/*
 * Tracks what a hero is doing in the world, where it is posted and how long the task lasts, all
 * stored in the character data. A changed status or position refreshes the stats, because battle
 * rules depend on both. Task time is a start in Unix milliseconds plus a cost in seconds, from
 * which the finish, the time left and the busy state are derived. CompareTo uses the same values
 * to order the roster.
 */
#include "game/heroes/character.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/time/timestamps.h"
#include "game/data/heroes/character_data.h"

namespace velmora {
namespace {

// Negative numbers put Party ahead of Training; other statuses keep their enum number.
int32_t RosterGroup(CharacterWorldStatus status) {
  if (status == CharacterWorldStatus::Party) return -2;
  if (status == CharacterWorldStatus::Training) return -1;
  return static_cast<int32_t>(status);
}

}  // namespace

CharacterWorldStatus Character::Status() const { return data->worldStatus; }
int32_t Character::Position() const { return data->positionIndex; }
int32_t Character::ReservesPosition() const { return data->reservesIndex; }
void Character::SetReservesPosition(int32_t position) { data->reservesIndex = position; }
const OverworldLocation& Character::UniqueAssignmentLocation() const { return data->overworldLocation; }
void Character::SetUniqueAssignmentLocation(const OverworldLocation& location) { data->overworldLocation = location; }
int64_t Character::StatusStartTime() const { return data->statusStartTime; }
void Character::SetStatusStartTime(int64_t unixMilliseconds) { data->statusStartTime = unixMilliseconds; }
int32_t Character::StatusCostSeconds() const { return data->statusCostSeconds; }
// Widening before the multiplication matters: 3,000,000 seconds make 3,000,000,000 milliseconds,
// more than a signed 32-bit number holds.
int64_t Character::StatusFinishTime() const { return StatusStartTime() + int64_t{StatusCostSeconds()} * 1000; }

void Character::SetStatus(CharacterWorldStatus status) {
  // Setting the same status again does nothing. Otherwise the stats are rebuilt first, so
  // listeners to the event see them for the new status.
  if (std::exchange(data->worldStatus, status) == status) return;
  RefreshStats();
  onWorldStatusChanged();
}

void Character::SetPosition(int32_t position) {
  if (std::exchange(data->positionIndex, position) != position) RefreshStats();
}

int32_t Character::StatusSecondsLeft() const {
  // The cap matters for a start in the future: a 60 second task that begins in 30 seconds reports
  // 60, not 90.
  return std::min(StatusCostSeconds(), LocalSecondsUntilTimestamp(StatusFinishTime()));
}

bool Character::IsCurrentlyBusy() const { return StatusSecondsLeft() >= 1 && IsInPast(StatusStartTime()); }

void Character::FinishStatus() {
  data->statusCostSeconds = 0;
  data->statusStartTime = 0;
}

void Character::SetInReservesStatus() {
  SetStatus(CharacterWorldStatus::Reserves);
  // The slot remembered for the reserves becomes the position again.
  SetPosition(ReservesPosition());
  SetUniqueAssignmentLocation(OverworldLocation::Zero);
  FinishStatus();
}

bool Character::IsInReserves() const {
  return Status() == CharacterWorldStatus::Reserves && UniqueAssignmentLocation().IsZero();
}

std::string Character::StatusVerb() const {
  switch (Status()) {
    case CharacterWorldStatus::Reserves:
      return "waiting";
    // A party hero asked to leave its post is an ordinary question, not a fault.
    case CharacterWorldStatus::Party:
      return "adventuring";
    case CharacterWorldStatus::Mining:
      return "mining";
    case CharacterWorldStatus::Resting:
      return "resting";
    case CharacterWorldStatus::Exploring:
      return "exploring";
    case CharacterWorldStatus::DedOvoArena:
      return "defending";
    case CharacterWorldStatus::TrainingGrounds:
      return "training";
    default:
      VortisanLogger::LogReportedError("Unhandled status " + ToString(Status()));
      return "wondering";
  }
}

int32_t Character::CompareTo(const Character& other) const {
  if (Status() != other.Status()) return velmora::CompareTo(RosterGroup(Status()), RosterGroup(other.Status()));
  if (Status() == CharacterWorldStatus::Reserves)
    return velmora::CompareTo(ReservesPosition(), other.ReservesPosition());
  // Trainees are ordered by who finishes first.
  if (Status() == CharacterWorldStatus::Training)
    return velmora::CompareTo(StatusFinishTime(), other.StatusFinishTime());
  // The remaining statuses group heroes by location and then by position within it.
  const int32_t byLocation = velmora::CompareTo(UniqueAssignmentLocation(), other.UniqueAssignmentLocation());
  return byLocation != 0 ? byLocation : velmora::CompareTo(Position(), other.Position());
}

}  // namespace velmora
