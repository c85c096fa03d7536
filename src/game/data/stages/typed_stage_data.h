/*
 * Gives the kinds of stage their own records behind one base class. The base keeps the type and
 * each final class fixes it in its constructor, so the type tells a caller which of them it holds.
 * Campaign stages also carry an end time, which IsEnded checks against the clock.
 */
#pragma once

#include "core/ownership/ref.h"
#include "game/data/enums/stage_type.h"

namespace velmora {

class Campaign;
class Character;
class RandomArea;
struct CampaignMapHexData;

// What kind of stage a stage is, with whatever belongs to that kind.
class ITypedStageData {
 public:
  virtual ~ITypedStageData() = default;

  StageType GetStageType() const { return stageType; }

 protected:
  // Protected, so that only a derived class can choose the type; there is no setter to change it
  // later.
  explicit ITypedStageData(StageType stageType) : stageType(stageType) {}

 private:
  StageType stageType;
};

struct RegularStageData final : ITypedStageData {
  RegularStageData() : ITypedStageData(StageType::RegularStage) {}
};

// Takes the type as a parameter because boss and hero stages share this record.
struct CharacterStageData : ITypedStageData {
  CharacterStageData(StageType stageType, Ref<Character> character)
      : ITypedStageData(stageType), character(std::move(character)) {}

  Ref<Character> character;  // empty when the stage names none
};

struct BossStageData final : CharacterStageData {
  explicit BossStageData(Ref<Character> boss) : CharacterStageData(StageType::BossStage, std::move(boss)) {}
};

struct HeroStageData final : CharacterStageData {
  explicit HeroStageData(Ref<Character> recruit) : CharacterStageData(StageType::HeroStage, std::move(recruit)) {}
};

struct CampaignStageData final : ITypedStageData {
  CampaignStageData(Ref<RandomArea> area, Ref<Campaign> campaign, Ref<CampaignMapHexData> tile, int64_t campaignEndTime)
      : ITypedStageData(StageType::CampaignStage),
        campaignEndTime(campaignEndTime),
        area(std::move(area)),
        campaign(std::move(campaign)),
        tile(std::move(tile)) {}

  int64_t campaignEndTime;
  Ref<RandomArea> area;
  Ref<Campaign> campaign;
  Ref<CampaignMapHexData> tile;

  bool IsEnded() const;
};

}  // namespace velmora
