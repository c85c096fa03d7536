/*
 * Declares the tests that gate a scenario, one class for each TutorialUnlockType value, behind a
 * common base whose Initialize and IsUnlocked can be called without knowing the class. Each
 * concrete subclass hands its own type value to the base constructor, which ties class and enum
 * together and lets UnlockConditionEnumToType make the class from that value. Settings are public
 * fields, while the other fields hold what Initialize takes from the scene.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

class Character;
class Container;
class IGameProgressManager;
class IPlayerKingdomLevelManager;
class ITutorialService;
class IUnlockConditionsManager;
class Player;
struct ExploreSceneMessage;

namespace engine {
class Binder;
}

class IAutoExploreManager;

// BindUnlockCondition parses an element's tag as one of these names, so renaming one makes content
// with the old tag fail to bind.
VELMORA_ENUM(TutorialUnlockType, Empty = 0, Episode = 1, CanLevelUpCharacter = 2, CanRankUpCharacter = 3,
             CanTrainCharacter = 4, DidRecruitCharacter = 5, TutorialProgress = 6, HpGettingLow = 7,
             UnlockableManager = 8, KingdomLevel = 9, AutoExploreEnabled = 10);

// One test that a scenario passes before it starts by itself. It takes what it reads from the container of the
// scenario's scene before every test.
class TutorialUnlockCondition : public Tracked {
 public:
  TutorialUnlockCondition() = default;
  explicit TutorialUnlockCondition(TutorialUnlockType type) : unlockConditionType(type) {}
  ~TutorialUnlockCondition() override = default;

  virtual void Initialize(Container& /*container*/) {}
  // The base passes without a test, so an Empty condition holds no scenario back.
  virtual bool IsUnlocked() { return true; }
  virtual void OnValidate() {}
  virtual void Bind(engine::Binder& /*b*/) {}

  // Can be changed apart from the class; UpdateUnlockConditions then swaps the object for a new
  // one of the matching class, and the old settings are lost.
  TutorialUnlockType unlockConditionType = TutorialUnlockType::Empty;
};

// Ties a tutorial to a stage on one difficulty, either while the party is at that stage or from
// its completion on.
class TutorialEpisodeUnlockCondition : public TutorialUnlockCondition {
 public:
  TutorialEpisodeUnlockCondition() : TutorialUnlockCondition(TutorialUnlockType::Episode) {}
  void Initialize(Container& container) override;
  bool IsUnlocked() override;
  void Bind(engine::Binder& b) override;

  SagaDifficulty difficulty = SagaDifficulty::Normal;
  int32_t episode = 0;
  EpisodeType episodeType = EpisodeType::Story;
  std::string unlockStageId;
  // False asks for the exact episode and stage; true accepts later episodes as well, but needs the
  // stage to be complete.
  bool unlockBeyond = false;

 private:
  // Null until Initialize, and IsUnlocked uses it without a check.
  IGameProgressManager* progress = nullptr;
};

// A hero of the player's, alive, passes a test.
class CanSelectCharacterUnlockConditon : public TutorialUnlockCondition {
 public:
  using TutorialUnlockCondition::TutorialUnlockCondition;
  void Initialize(Container& container) override;
  bool IsUnlocked() override;
  // When true, heroes whose status is other than Reserves are passed over before
  // CharacterSelectionCondition sees them.
  virtual bool ShouldBeInReserves() const = 0;
  // IsUnlocked calls this for living heroes, after localPlayer was found to be set, so an override
  // may rely on both.
  virtual bool CharacterSelectionCondition(const Character& hero) const = 0;

 protected:
  Ref<Player> localPlayer;
  Container* container = nullptr;
};

class CanLevelUpCharacterUnlockCondition : public CanSelectCharacterUnlockConditon {
 public:
  CanLevelUpCharacterUnlockCondition() : CanSelectCharacterUnlockConditon(TutorialUnlockType::CanLevelUpCharacter) {}
  bool ShouldBeInReserves() const override { return true; }
  bool CharacterSelectionCondition(const Character& hero) const override;
};

class CanRankUpCharacterUnlockCondition : public CanSelectCharacterUnlockConditon {
 public:
  CanRankUpCharacterUnlockCondition() : CanSelectCharacterUnlockConditon(TutorialUnlockType::CanRankUpCharacter) {}
  bool ShouldBeInReserves() const override { return true; }
  bool CharacterSelectionCondition(const Character& hero) const override;
  void Bind(engine::Binder& b) override;

  std::string characterClass = "Priest01";
};

// Heroes outside the reserves count too, unlike for levelling up and ranking up.
class CanTrainCharacterUnlockCondition : public CanSelectCharacterUnlockConditon {
 public:
  CanTrainCharacterUnlockCondition() : CanSelectCharacterUnlockConditon(TutorialUnlockType::CanTrainCharacter) {}
  bool ShouldBeInReserves() const override { return false; }
  bool CharacterSelectionCondition(const Character& hero) const override;
};

class DidRecruitCharacterUnlockCondition : public TutorialUnlockCondition {
 public:
  DidRecruitCharacterUnlockCondition() : TutorialUnlockCondition(TutorialUnlockType::DidRecruitCharacter) {}
  void Initialize(Container& container) override;
  bool IsUnlocked() override;
  void Bind(engine::Binder& b) override;

  int32_t characterId = 0;

 private:
  // Empty when the scene has no context player provider; the condition then stays locked.
  Ref<Player> contextPlayer;
};

class TutorialTutorialProgressCondition : public TutorialUnlockCondition {
 public:
  TutorialTutorialProgressCondition() : TutorialUnlockCondition(TutorialUnlockType::TutorialProgress) {}
  void Initialize(Container& container) override;
  bool IsUnlocked() override;
  void Bind(engine::Binder& b) override;

  TutorialType tutorialType = TutorialType::XP;
  // The answer wanted from the tutorial service, not a record of play.
  bool hasBeenPlayed = false;

 private:
  ITutorialService* tutorialService = nullptr;
};

class TutorialHpGettingLowCondition : public TutorialUnlockCondition {
 public:
  // A share of maximum health from 0 to 1, not a number out of 100; a hero strictly below it meets
  // the condition.
  static constexpr float HP_PERCENTAGE_THRESHOLD = 0.97f;

  TutorialHpGettingLowCondition() : TutorialUnlockCondition(TutorialUnlockType::HpGettingLow) {}
  void Initialize(Container& container) override;
  bool IsUnlocked() override;

 private:
  Ref<Player> contextPlayer;
};

class UnlockableManagerUnlockCondition : public TutorialUnlockCondition {
 public:
  UnlockableManagerUnlockCondition() : TutorialUnlockCondition(TutorialUnlockType::UnlockableManager) {}
  void Initialize(Container& container) override;
  bool IsUnlocked() override;
  void Bind(engine::Binder& b) override;

  UnlockItemType unlockItemType = UnlockItemType::DedOvoArena;

 private:
  IUnlockConditionsManager* unlocks = nullptr;
};

VELMORA_ENUM(KingdomLevelMode, LessThan = 0, EqualTo = 1, GreaterThan = 2);

class KingdomLevelUnlockCondition : public TutorialUnlockCondition {
 public:
  using Mode = KingdomLevelMode;

  KingdomLevelUnlockCondition() : TutorialUnlockCondition(TutorialUnlockType::KingdomLevel) {}
  void Initialize(Container& container) override;
  bool IsUnlocked() override;
  void Bind(engine::Binder& b) override;

  int32_t targetKingdomLevel = 0;
  Mode mode = Mode::LessThan;
  // Lets the target level itself pass in LessThan and GreaterThan.
  bool isInclusive = false;

 private:
  IPlayerKingdomLevelManager* kingdomLevels = nullptr;
};

class AutoExploreUnlockCondition : public TutorialUnlockCondition {
 public:
  AutoExploreUnlockCondition() : TutorialUnlockCondition(TutorialUnlockType::AutoExploreEnabled) {}
  void Initialize(Container& container) override;
  bool IsUnlocked() override;

 private:
  IAutoExploreManager* autoExplore = nullptr;
  // May be null, in which case the test goes by the manager alone.
  ExploreSceneMessage* message = nullptr;
};

// A new condition of the class that the type names; empty for an unknown type.
Ref<TutorialUnlockCondition> UnlockConditionEnumToType(TutorialUnlockType type);

}  // namespace velmora
