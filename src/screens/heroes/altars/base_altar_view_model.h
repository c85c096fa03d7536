#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/heroes_grid/i_all_heroes_data_provider.h"

namespace velmora {

class AltarActionViewModel;
class AltarMessage;
class BaseSacrificeCompletePopupViewModel;
class Character;
class IAnalyticsManager;
class ILocalPlayerProvider;
class IPlayerAssignmentManager;
class IPlayerViewingContextManager;
class ISaveGameService;
class ITutorialService;
class Player;
namespace engine {
class SceneObject;
}  // namespace engine
// What the three altars share: the hero to upgrade and the heroes offered for it, the tests that every offering
// passes, the grid's data, and the altar's button kept in step with the choice. Each altar supplies its own rules.
class BaseAltarViewModel : public IAllHeroesDataProvider, public Tracked {
 public:
  using Heroes = std::vector<Ref<Character>>;

  // What tells one altar from another where no rule of its own is involved.
  struct Kind {
    std::string gameSource;
    std::string sacrificeNotAllowedMessage;
    bool showsSacrifices = false;
  };

  explicit BaseAltarViewModel(Kind kind) : kind(std::move(kind)) {}
  ~BaseAltarViewModel() override = default;

  // Player input.
  virtual void OnCellPressed(IAllHeroesCell& cell);
  void OnCharacterPressed(Ref<Character> hero);
  void OnCellInfoPressed(const Ref<Character>& hero, const Heroes& presented);
  // The hero that the next OnScreenDisplayed starts from; none starts without a target.
  void SetRequestedTarget(Ref<Character> hero);
  void OnScreenDisplayed();
  void HandleUnAssignInteraction(Ref<Character> hero, bool didAccept);
  void HandleUnlockInteraction(Ref<Character> hero);
  void OnAltarsClosed();

  // Queries.
  Ref<Player> GetPlayer() const;
  const Ref<Character>& TargetCharacter() const { return targetCharacter; }
  const Heroes& SacrificedCharacters() const { return sacrificedCharacters; }
  AltarActionViewModel& ActionViewModel();
  bool IsCharacterSelected(const Character& hero) const;
  const Ref<Character>& ReturnCharacter() const { return returnCharacter; }
  bool DoesCopyCountAllowSacrifice(const Character& hero);

  // The altar's own rules.
  virtual int32_t SacrificesCount() const { return static_cast<int32_t>(sacrificedCharacters.size()); }
  virtual int32_t SacrificesRequired() const { return targetCharacter ? 1 : 0; }
  virtual int32_t SacrificeRankRequired() const { return 0; }
  const std::string& GameSource() const { return kind.gameSource; }
  bool ShouldShowSacrifices() const { return kind.showsSacrifices; }
  const std::string& SacrificeNotAllowedMessage() const { return kind.sacrificeNotAllowedMessage; }
  virtual bool IsAtDeadEnd() const = 0;
  virtual std::string DeadEndBeastText() const = 0;
  virtual std::string AltarButtonsText() const = 0;
  virtual std::optional<AltarType> AltarButtonType() const = 0;
  virtual std::string GetStepGuideText() const = 0;
  virtual bool ShouldHeroCellBeLocked(const Character& hero) const;

  // The grid's data.
  Event<>& OnUpdateFilterRequired() override { return onUpdateFilterRequired; }
  Event<>& OnResetFilterRequired() override { return onResetFilterRequired; }
  Event<>& OnUIRefreshRequired() override { return onUIRefreshRequired; }
  Event<>& OnResetSortingRequired() override { return onResetSortingRequired; }
  CharacterWorldStatus DefaultFilterStatus() const override;
  bool IsDefaultAscending() const override;
  std::optional<std::string> SortingMethod() const override;
  std::vector<BattleRule> GetFilteredBattleRules(const std::vector<BattleRule>& rules) const override { return rules; }
  std::optional<BattleRuleType> BattleRuleFilterType() const override { return std::nullopt; }
  int32_t BattleRuleFilterValue() const override { return 0; }
  bool IsCellSelected(const IAllHeroesCell& cell) const override;
  std::vector<Ref<Character>> SelectedCharacters() const override { return selectedCharacters; }
  bool ShouldIncludeCharacter(const Character& hero) const override;
  std::optional<std::string> TitleText() const override;
  std::optional<bool> IsClassFilterInteractable() const override { return true; }
  std::optional<bool> IsRankFilterInteractable() const override { return true; }
  int32_t NonHeroCellCount() const override { return 0; }
  IAllHeroesCell* CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row, const std::vector<Ref<Character>>& heroes,
                                     const std::string& sortingMethod, bool filterIsAscending) override;
  std::optional<PlayerViewingContext> ViewingContext() const override;

  Event<> OnRefreshRequired;
  Event<Ref<Character>> OnMoveCharacterToReserveRequested;
  Event<Ref<Character>> OnSacrificeLockedCharacterRequest;
  Event<Ref<Character>> OnCantSacrificeLastCopyRequested;
  Event<BaseSacrificeCompletePopupViewModel&> OnAltarMainActionRequested;
  Event<Ref<Character>> OnSacrificeNotAllowedRequested;

 protected:
  virtual bool IsSacrificeAllowed() const = 0;
  virtual void OnInvokeRefreshEvents() {}
  virtual bool PerformSelectionAction(Ref<Character> hero, bool isAfterUpgrade);
  virtual void Reset(bool shouldResetReturnCharacter);
  virtual void OnMainActionPerformed();
  virtual BaseSacrificeCompletePopupViewModel& InitCompletionDialogViewModel() = 0;
  virtual AltarActionViewModel& InitActionViewModel() = 0;
  // The first hero's cell carries the altar's lesson tag, where the altar has one.
  virtual void AddTutorialTagToHeroCell(engine::SceneObject& cell) = 0;

  void HandleSelect(Ref<Character> hero, bool isAfterUpgrade);
  void HandleDeselect(const Ref<Character>& hero);
  void InvokeRefreshEvents();
  void ShowCharacterCard(Ref<Character> hero, CardStates state);
  // An altar cell for the presented hero at that index, without a context of its own.
  IAllHeroesCell* AddAltarCell(int32_t heroIndex, AllHeroesRow& row, const std::vector<Ref<Character>>& heroes);
  void ResetFilter() { onResetFilterRequired(); }
  void ResetSorting() { onResetSortingRequired(); }

  Heroes selectedCharacters;
  Heroes sacrificedCharacters;
  std::map<int32_t, int32_t> characterCopiesCountMap;
  Ref<Character> returnCharacter;
  Ref<Character> targetCharacter;
  Ref<Character> requestedTarget;
  // Whichever altar pays; set by the concrete altar's InitActionViewModel.
  AltarActionViewModel* actionViewModel = nullptr;

  // The concrete altar's own action view model, made on first use and kept; it is the one that pays.
  template <class Action>
  Action& ReusedActionViewModel(std::unique_ptr<Action>& action) {
    if (!action) action = std::make_unique<Action>();
    actionViewModel = action.get();
    return *action;
  }

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<ITutorialService> tutorialService;
  Inject<ICharacterCardUIController> characterCardUIController;
  Inject<AltarMessage> altarMessage;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<IPlayerAssignmentManager> playerAssignmentManager;
  Inject<ISaveGameService> saveGameService;

 private:
  Kind kind;
  Event<> onUpdateFilterRequired;
  Event<> onResetFilterRequired;
  Event<> onUIRefreshRequired;
  Event<> onResetSortingRequired;
};

}  // namespace velmora
