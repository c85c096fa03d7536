/*
 * Gives a sacrifice popup its answers from two states of one hero, the one before the altar's work
 * and the one after it. The base class keeps both and works out what they have in common: whether
 * anything changed and what was gained. The derived classes choose the title, aura, star size,
 * slider and extra line. Init has to run first, because the comparisons read the two heroes it is
 * given.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/math/color.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "screens/ui/sliders/generic_animated_slider.h"

namespace velmora {

class Character;
class Player;
enum class ArtifactPositions : int32_t;
enum class BattleScenery : int32_t;
enum class CharacterStats : int32_t;

VELMORA_ENUM(StarType, Normal = 0, Big = 1);
VELMORA_ENUM(LevelUpgradeType, Level = 0, MaxLevel = 1);

// What an altar's upgrade changed, between the hero as it was just before and the hero now. Each altar has its member.
class BaseSacrificeCompletePopupViewModel {
 public:
  // Virtual, so that a derived model can be deleted through a base pointer.
  virtual ~BaseSacrificeCompletePopupViewModel() = default;

  void Init(Ref<Character> before, Ref<Character> after);

  const Ref<Character>& CharacterBefore() const { return characterBefore; }
  const Ref<Character>& CharacterAfter() const { return characterAfter; }

  virtual std::string Title() const = 0;
  virtual Color AuraColor() const = 0;
  // Empty unless overridden. The ascension model keeps this default and also answers false to
  // ShouldShowAdditionText, so the two agree.
  virtual std::optional<std::string> AdditionText() const { return std::nullopt; }
  virtual bool ShouldShowSlider() const = 0;
  virtual bool ShouldShowHeroOrb() const = 0;
  virtual bool ShouldShowAdditionText() const = 0;
  virtual StarType StarSize() const = 0;
  // None of the three models below overrides this, so the answer is false for all of them.
  virtual bool ShouldAllowRankUpCompleteTutorial() const { return false; }
  virtual std::optional<AnimatedSliderState> CreateSliderViewModel() const { return std::nullopt; }

  // The level, the rank or the ascension differs.
  bool DidCharacterChange() const;
  // Tied to the same test as the stat upgrades: with level, rank and ascension all equal, neither
  // the dialog nor the stats are asked for.
  bool ShouldShowDialog() const { return DidCharacterChange(); }
  bool ShouldShowStatUpgrades() const { return DidCharacterChange(); }
  std::optional<LevelUpgradeType> GetLevelUpgradeType() const;
  bool ShouldStatBeDisplayed(CharacterStats stat) const;
  // The upgrade points, then the hero points gained.
  std::pair<int32_t, int32_t> GetGainedPoints() const;
  std::vector<ArtifactPositions> GetGainedArtifactPositions() const;
  BattleScenery Background() const;

 private:
  Ref<Character> characterBefore;
  Ref<Character> characterAfter;
};

class AscendSacrificeCompletePopupViewModel : public BaseSacrificeCompletePopupViewModel {
 public:
  std::string Title() const override;
  Color AuraColor() const override;
  bool ShouldShowSlider() const override { return false; }
  bool ShouldShowHeroOrb() const override { return false; }
  bool ShouldShowAdditionText() const override { return false; }
  StarType StarSize() const override { return StarType::Big; }
};

class RankupSacrificeCompletePopupViewModel : public BaseSacrificeCompletePopupViewModel {
 public:
  // Hides the base Init and does not override it, since that one is not virtual. A call through a
  // base reference therefore runs the two-argument form and leaves orbsGained at 0 and player
  // unset.
  void Init(Ref<Character> before, Ref<Character> after, int32_t orbsGained, Ref<Player> player);

  std::string Title() const override;
  Color AuraColor() const override;
  std::optional<std::string> AdditionText() const override;
  bool ShouldShowSlider() const override { return true; }
  bool ShouldShowHeroOrb() const override { return true; }
  // A gain of 0 drops the extra line, while the slider and the orb are still shown.
  bool ShouldShowAdditionText() const override { return orbsGained > 0; }
  StarType StarSize() const override { return StarType::Normal; }
  std::optional<AnimatedSliderState> CreateSliderViewModel() const override;

 private:
  int32_t orbsGained = 0;
  Ref<Player> player;
};

class LevelUpSacrificeCompletePopupViewModel : public BaseSacrificeCompletePopupViewModel {
 public:
  // Like the rank-up form, this hides the base Init, so it has to be called on this type for
  // xpGained to be set.
  void Init(Ref<Character> before, Ref<Character> after, int32_t xpGained);

  std::string Title() const override;
  Color AuraColor() const override;
  std::optional<std::string> AdditionText() const override;
  bool ShouldShowSlider() const override { return true; }
  bool ShouldShowHeroOrb() const override { return false; }
  bool ShouldShowAdditionText() const override { return xpGained > 0; }
  StarType StarSize() const override { return StarType::Normal; }
  std::optional<AnimatedSliderState> CreateSliderViewModel() const override;

 private:
  int32_t xpGained = 0;
};

}  // namespace velmora
