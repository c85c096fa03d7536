#pragma once

#include <cstdint>

#include "core/ownership/event.h"
#include "core/ownership/weak.h"
#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(ExperienceSource, InitCharacter = 0, NewGameCharacter = 1, SpreadingToParty = 2, Training = 3,
             OfferReward = 4, RankUp = 5, ConsumedXpItem = 6, ExperienceSlider = 7, PlayerGainedXp = 8,
             VictoryAnimation = 9, Sacrifice = 10);

// Whatever has a level and gathers experience towards the next one. It owns the rule that turns experience into
// levels; the subclass says where both are stored and what each level costs.
class ExperienceHolder : public virtual Tracked {
 public:
  using ExperienceSource = velmora::ExperienceSource;

  // Raised once per level gained.
  Event<ExperienceHolder&> onLevelUp;
  // Raised once per change, before the level-ups that it causes.
  Event<ExperienceHolder&, ExperienceSource> onXpChanged;

  virtual int32_t Level() const { return LevelData(); }
  // A higher level counts as one level-up, however many levels it skips.
  void SetLevel(int32_t level);
  virtual int32_t MaxLevel() const { return -1; }
  bool HasMoreLevels() const { return LevelData() < MaxLevel(); }
  // For callers to ask: GainExperience itself refuses nothing.
  virtual bool ShouldGainXP() const { return false; }

  // The experience that leaving `level` takes.
  virtual int32_t XpForNextLevel(int32_t level) const = 0;
  // Shown on top of the stored experience; it causes no level-up.
  virtual int32_t ExperienceBonus() const { return 0; }
  int32_t ExperienceTowardsNextLevel() const { return ExperienceTowardsNextLevelData() + ExperienceBonus(); }
  int32_t ExperienceForNextLevel() const { return XpForNextLevel(LevelData()); }
  int32_t ExperienceNeededForNextLevel() const;
  int32_t TotalXp() const;

  void SetExperienceTowardsNextLevel(int32_t value, ExperienceSource source);
  void GainExperience(int32_t experience, ExperienceSource source);

 protected:
  virtual int32_t ExperienceTowardsNextLevelData() const = 0;
  virtual void SetExperienceTowardsNextLevelData(int32_t value) = 0;
  virtual int32_t LevelData() const = 0;
  virtual void SetLevelData(int32_t level) = 0;
  // Called just before each onLevelUp, with the new level stored.
  virtual void LevelUp() {}

 private:
  void OnExperienceChanged(ExperienceSource source);
};

}  // namespace velmora
