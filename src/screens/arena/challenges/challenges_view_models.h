/*
 * Declares the data side of the challenges popups: a list model, the row models that it returns,
 * and a requirements model inside each row. The popup sets the active tier, calls ReloadData and
 * shows each returned row in one row object; a pressed row comes back through OnChallengeClicked.
 * Tiers are zero-based tab indices throughout. The abstract list model keeps the tier, the
 * challenge lists and the battle start, and leaves the challenge type, the tier count, the source
 * data and the choice of rows to its subclasses.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/party/character_assignment.h"

namespace velmora {

// Forward declarations are enough here because the header names these types only through Ref,
// Inject, references and pointers. A source file that calls into them needs the full headers.
class BattleOrchestrator;
class Character;
class ICompletedChallengesStateProvider;
class IDeviceNotificationsHelper;
class ILocalPlayerProvider;
class IPartyMgmtUIController;
class IPlayerAssignmentManager;
class IPlayerViewingContextManager;
class ISeasonManager;
class Player;
class RewardCell;
struct ArenaChallengeData;
using IGameStaticDataContainer = class GameStaticDataContainer;

// The heroes that a challenge asks for, its open party slots and its enemies.
class IRequirementsViewModel {
 public:
  virtual ~IRequirementsViewModel() = default;
  // A reference into the model, valid only while the model lives. The popup shows as many enemies
  // as the row has cells for and turns spare cells off.
  virtual const std::vector<Ref<Character>>& Enemies() const = 0;
  virtual std::string MinLevelText() const = 0;
  // A slot without a hero is an open one.
  virtual const std::vector<std::pair<Ref<Character>, RequirementStatus>>& HeroRequirementsStatus() const = 0;
};

// The public methods are const and hand out stored vectors, so a model is a snapshot: heroes that
// change later need a new model.
class ChallengeRequirementsViewModel : public IRequirementsViewModel, public Tracked {
 public:
  // allCharacters has no member to live on in, so whatever is needed from it must be taken during
  // construction.
  ChallengeRequirementsViewModel(Ref<ArenaChallenge> challenge, const std::vector<Ref<Character>>& allCharacters);

  const std::vector<Ref<Character>>& Enemies() const override { return enemies; }
  std::string MinLevelText() const override;
  const std::vector<std::pair<Ref<Character>, RequirementStatus>>& HeroRequirementsStatus() const override {
    return requirementStatuses;
  }

 private:
  Ref<ArenaChallenge> challenge;
  // Entry i goes to the row's hero cell i. With 4 entries and 3 cells, the last entry is not
  // shown.
  std::vector<std::pair<Ref<Character>, RequirementStatus>> requirementStatuses;
  std::vector<Ref<Character>> enemies;
};

// Handed to the constructor of a row, which keeps no member for it, so a row can make its
// requirements model only while it is being built.
class IChallengeaRequirementsViewModelProvider {
 public:
  virtual ~IChallengeaRequirementsViewModelProvider() = default;
  virtual Ref<IRequirementsViewModel> CreateViewModel(Ref<ArenaChallenge> challenge,
                                                      const std::vector<Ref<Character>>& allCharacters) = 0;
};

class ChallengeaRequirementsViewModelProvider : public IChallengeaRequirementsViewModelProvider {
 public:
  // Makes a new model on every call and caches nothing, so rows never share one.
  Ref<IRequirementsViewModel> CreateViewModel(Ref<ArenaChallenge> challenge,
                                              const std::vector<Ref<Character>>& allCharacters) override {
    return MakeRef<ChallengeRequirementsViewModel>(std::move(challenge), allCharacters);
  }
};

// One row of a challenges list.
class IChallengeListItemViewModel {
 public:
  virtual ~IChallengeListItemViewModel() = default;
  virtual std::string EnemyRankText() const = 0;
  virtual bool IsHard() const = 0;
  virtual std::string ChallengeNameText() const = 0;
  virtual Ref<IRequirementsViewModel> RequirementsViewModel() const = 0;
  virtual int32_t ChallengeId() const = 0;
  virtual Ref<ArenaChallenge> Challenge() const = 0;
  // Row objects are reused for other challenges, so this has to overwrite whatever the previous
  // challenge left in the cell.
  virtual void SetupRewardCell(RewardCell& cell) = 0;
  // Not const, like LockedReasonText, which leaves an implementation free to store its answer on
  // the first call.
  virtual bool IsPlayable() = 0;
  // The row's label takes this text on every refresh without asking IsPlayable, so the result for
  // a playable row is shown as well.
  virtual std::string LockedReasonText() = 0;
};

class ChallengeListItemViewModel : public IChallengeListItemViewModel, public Tracked {
 public:
  ChallengeListItemViewModel(Ref<ArenaChallenge> challenge, Ref<Player> localPlayer,
                             IChallengeaRequirementsViewModelProvider& requirementsProvider,
                             ICompletedChallengesStateProvider& completedChallengesStateProvider,
                             IPlayerAssignmentManager& playerAssignmentManager);

  std::string EnemyRankText() const override;
  bool IsHard() const override { return challenge->IsHard(); }
  std::string ChallengeNameText() const override { return challenge->ChallengeName(); }
  Ref<IRequirementsViewModel> RequirementsViewModel() const override { return requirementsViewModel; }
  int32_t ChallengeId() const override { return challenge->ChallengeId(); }
  Ref<ArenaChallenge> Challenge() const override { return challenge; }
  void SetupRewardCell(RewardCell& cell) override;
  bool IsPlayable() override;
  std::string LockedReasonText() override;

 private:
  // A reference result needs a pair that outlives the call; the optional below gives it a place
  // for as long as the row lives.
  const std::pair<bool, std::string>& SatisfyRequirementResult();

  Ref<ArenaChallenge> challenge;
  Ref<Player> localPlayer;
  // Both services are plain references, so they must outlive every row that is made with them.
  ICompletedChallengesStateProvider& completedChallengesStateProvider;
  IPlayerAssignmentManager& playerAssignmentManager;
  // Asked once: a reload makes new rows when the heroes change.
  std::optional<std::pair<bool, std::string>> cachedSatisfyRequirementResult;
  Ref<IRequirementsViewModel> requirementsViewModel;
};

class IChallengeListItemViewModelProvider {
 public:
  virtual ~IChallengeListItemViewModelProvider() = default;
  virtual Ref<IChallengeListItemViewModel> CreateViewModel(Ref<ArenaChallenge> challenge) = 0;
};

// Collects the services of a row by injection, so a caller supplies only the challenge.
class ChallengeListItemViewModelProvider : public IChallengeListItemViewModelProvider {
 public:
  Ref<IChallengeListItemViewModel> CreateViewModel(Ref<ArenaChallenge> challenge) override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IChallengeaRequirementsViewModelProvider> requirementsProvider;
  Inject<ICompletedChallengesStateProvider> completedChallengesStateProvider;
  Inject<IPlayerAssignmentManager> playerAssignmentManager;
};

// The result of one reload. The default value, no rows and a count of 0, is what the popup holds
// before its first reload.
struct ChallengesViewModelData {
  ChallengesViewModelData() = default;
  // Takes the rows by value and moves them in. In the initialiser list the names inside the
  // parentheses are the parameters, not the members.
  ChallengesViewModelData(std::vector<Ref<IChallengeListItemViewModel>> currentChallengeVMs, int32_t playableChallenges)
      : playableChallenges(playableChallenges), currentChallengeVMs(std::move(currentChallengeVMs)) {}

  // The listed rows that can be played now.
  int32_t playableChallenges = 0;
  // Row i fills the popup's row object i; row objects past the end are hidden.
  std::vector<Ref<IChallengeListItemViewModel>> currentChallengeVMs;
};

class IChallengesViewModel {
 public:
  virtual ~IChallengesViewModel() = default;
  virtual int32_t ActiveTier() const = 0;
  // Changes no rows by itself: the popup follows it with a reload. The value is -1 when no tab is
  // on.
  virtual void SetActiveTier(int32_t tier) = 0;
  virtual bool IsChallengesUnlocked() const = 0;
  // Separates two kinds of empty list: the seasonal popup shows "coming soon" when this is false,
  // and "completed all" when it is true but a reload gives no rows.
  virtual bool HasChallenges() = 0;
  virtual bool HasIncompleteChallenges() = 0;
  // Read by the popup only while IsChallengesUnlocked is false.
  virtual std::string TierLockedText() const = 0;
  // The popup subscribes to OnRefreshTiers before this call, so a tier raised from inside it still
  // reaches the tabs.
  virtual void HandleOnEnable() = 0;
  virtual void HandleOnDisable() = 0;
  virtual Event<int32_t>& OnRefreshTiers() = 0;
  // Asked for each tab label before ReloadData runs, so the text can't count on the rows of the
  // reload in progress.
  virtual std::string GetTiersCompletedText(int32_t tier) = 0;
  // Takes the row by value so that the coroutine keeps it alive across suspensions, even when a
  // reload replaces the list.
  virtual Task<> OnChallengeClicked(Ref<IChallengeListItemViewModel> row) = 0;
  virtual ChallengesViewModelData ReloadData() = 0;
};

// The tiers, texts and reload of a challenges list, and the start of a challenge's battle.
class AbstractChallengesViewModel : public IChallengesViewModel, public Tracked {
 public:
  int32_t ActiveTier() const override { return activeTier; }
  void SetActiveTier(int32_t tier) override { activeTier = tier; }
  bool IsChallengesUnlocked() const override;
  bool HasChallenges() override;
  virtual ChallengeType GetChallengeType() const = 0;
  bool HasIncompleteChallenges() override;
  std::string TierLockedText() const override;
  Event<int32_t>& OnRefreshTiers() override { return onRefreshTiers; }
  virtual int32_t TiersCount() const = 0;
  void HandleOnEnable() override;
  void HandleOnDisable() override;
  Task<> OnChallengeClicked(Ref<IChallengeListItemViewModel> row) override;
  std::string GetTiersCompletedText(int32_t tier) override;
  ChallengesViewModelData ReloadData() override;

 protected:
  // The subclass writes its choice of rows into output; the base's own row vector is private and
  // out of its reach.
  virtual void InitCurrentChallengeViewModels(std::vector<Ref<IChallengeListItemViewModel>>& output) = 0;
  // Empty when there is nothing to list; asked again on the next use.
  virtual std::optional<std::vector<Ref<ArenaChallengeData>>> PopulateChallengesList() = 0;

  const std::vector<Ref<ArenaChallengeData>>& GetChallengesSortedByOrderId();

  // Protected because subclasses need them to choose and build rows. The battle and formation
  // services stay private to the base.
  Inject<IGameStaticDataContainer> gameStaticDataContainer;
  Inject<ICompletedChallengesStateProvider> completedChallengesStateProvider;
  Inject<IChallengeListItemViewModelProvider> challengeListItemViewModelProvider;

 private:
  // A pointer can be null where a reference can't, which leaves room for "no list"; check it
  // before use.
  const std::vector<Ref<ArenaChallengeData>>* AllChallenges();
  // By value, so the coroutine owns the assignments; a reference could dangle after the first
  // suspension.
  Task<> FormationClosed(std::vector<CharacterAssignment> assignments);
  void UnsubscribeFromFormation();

  Inject<BattleOrchestrator> battleOrchestrator;
  Inject<IPartyMgmtUIController> partyMgmtUIController;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IPlayerAssignmentManager> playerAssignmentManager;

  // Unset is not the same as an empty vector: unset means that there is no answer yet.
  std::optional<std::vector<Ref<ArenaChallengeData>>> allChallenges;
  Ref<ArenaChallenge> selectedChallenge;
  std::vector<Ref<IChallengeListItemViewModel>> challengeVMs;
  std::vector<Ref<ArenaChallengeData>> allChallengesSortedByOrderId;
  // Stored as given, with no range check.
  int32_t activeTier = 0;
  // Carries the index of the tab to show as selected. The popup moves its toggles silently, so
  // raising this neither sets activeTier nor reloads.
  Event<int32_t> onRefreshTiers;
  Task<> formationTask;
};

// The standard challenges of one tier at a time.
class StandardChallengesViewModel : public AbstractChallengesViewModel {
 public:
  ChallengeType GetChallengeType() const override { return ChallengeType::Standard; }
  // The popup loops over its own bound tabs and doesn't ask for this number, so the layout has to
  // agree with it: 3 tiers are tabs 0, 1 and 2.
  int32_t TiersCount() const override { return 3; }

 protected:
  void InitCurrentChallengeViewModels(std::vector<Ref<IChallengeListItemViewModel>>& output) override;
  std::optional<std::vector<Ref<ArenaChallengeData>>> PopulateChallengesList() override;
};

// The current season's challenges, each at the lowest tier that the player has not won.
class SeasonsChallengesViewModel : public AbstractChallengesViewModel {
 public:
  ChallengeType GetChallengeType() const override { return ChallengeType::Seasonal; }
  int32_t TiersCount() const override { return 3; }

 protected:
  void InitCurrentChallengeViewModels(std::vector<Ref<IChallengeListItemViewModel>>& output) override;
  std::optional<std::vector<Ref<ArenaChallengeData>>> PopulateChallengesList() override;

 private:
  Inject<ISeasonManager> seasonManager;
};

}  // namespace velmora
