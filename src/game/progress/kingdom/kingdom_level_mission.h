#pragma once

#include "core/di/inject.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/missions/mission_dto.h"
#include "game/progress/quests/side_quest_type.h"

namespace velmora {

class ILocalPlayerProvider;
class Player;

// The base of the castle missions. A mission keeps nothing of the player, so it stays right when the player changes
// or is replaced.
class KingdomLevelMission : public IKingdomLevelMission {
 public:
  using MissionType = KingdomLevelMissionType;

  // Logs a warning and gives none for a type that has no kind of mission.
  static Ref<IKingdomLevelMission> Create(const KingdomMissionDto& dto, int32_t kingdomLevel);

  KingdomLevelMission(KingdomMissionDto dto, int32_t kingdomLevel) : dto(std::move(dto)), kingdomLevel(kingdomLevel) {}

  virtual int32_t CurrentValue() const { return 0; }
  bool IsCompleted() const override { return CurrentValue() >= Counter(); }
  MissionType Type() const override { return dto.missionType; }
  int32_t Counter() const override { return dto.counter; }
  std::string GetProgressString() const override;
  std::string ReportedAnalyticsId() const override;

 protected:
  Player& LocalPlayer() const;

  const KingdomMissionDto dto;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  int32_t kingdomLevel;
};

}  // namespace velmora
