/*
 * Declares the tabs that the arena screen switches between. Each is a popup that binds its scene
 * parts as weak references, is given its view model by injection and starts its work when enabled.
 * The tabs do not call each other: the battle log hears of a finished battle through the attack
 * tab's view model, and the screen hears of a click on the tier bar through an event.
 */
#pragma once

#include <vector>

#include "game/arena/dedovo/battle_card_model.h"
#include "game/arena/dedovo/battle_list_view_model.h"
#include "screens/arena/dedovo/attack_tab_view_model.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

// Declarations are enough where members hold these types through Weak or Inject. The attack tab's
// view model is included in full because inline bodies below call into it.
class BattleListView;
class HeroHolder;
class IBattleLogTabViewModel;
class IDedOvoScreenViewModel;
class IDefenseTabViewModel;
class IErrorDialogs;
class ILoadingOverlay;
class ILoadingProgressOverlay;
class IPartyMgmtUIController;
class IPlayerViewingContextManager;
class IVictoryAnimationManagerProvider;
class RefreshContainerView;
class TierProgressView;
struct CharacterAssignment;
namespace engine {
class Toggle;
}

// The opponents to attack, the refresh of the list and the bar of the player's tier.
class AttackTabView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "AttackTabView"; }
  static constexpr char LEAVING_BATTLE[] = "Leaving Battle";

  void Bind(Binder& b) override;
  Task<> ExecuteBattle(BattleCardModel model);
  // The screen asks this before a tab change refreshes from the backend.
  bool IsScoreUpdateAllowed() const { return viewModel->IsScoreUpdateAllowed(); }

  // Passes the tier bar's click on to the screen, which opens the arena's info, so the tab needs
  // no link to that popup.
  Event<> OnTierProgressViewClicked;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void UpdateSingleCard(const BattleCardModel& before, const BattleCardModel& after);
  void UpdateTierProgressUI();
  void OnRefreshList(const std::vector<BattleCardModel>& cards);
  void OnShowListLoader(bool shouldShow);
  void OnLoadingRequested(bool shouldBlock);
  void OnErrorHandler(AttackErrorSource source, int32_t code, const std::string& refusal);
  void OnLostConnection();
  void OnTierProgressClicked() { OnTierProgressViewClicked(); }
  void OnBeforeRefresh(int64_t seconds) { viewModel->ReportRefresh(seconds); }
  void OnRefresh() { viewModel->RefreshForceRegenerate(); }

  Weak<BattleListView> battleListView;
  Weak<RefreshContainerView> refreshContainerView;
  Weak<TierProgressView> tierProgressView;
  Weak<ILoadingOverlay> localLoadingOverlay;
  Inject<IAttackTabViewModel> viewModel;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManager;
  Inject<IErrorDialogs> errorDialogs;
  Inject<IDedOvoScreenViewModel> dedOvoScreenViewModel;
  Inject<ILoadingProgressOverlay> loadingProgressOverlay;
  // Holds the coroutine of the battle under way; a further press assigns a new one.
  Task<> attack;
};

// The heroes who defend the player, their power, and the way to change them.
class DefenseTabView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "DefenseTabView"; }
  static constexpr char TEAM_POWER[] = "Team Power: {0}";

  void Bind(Binder& b) override;
  void Refresh();
  void OnEditPartyClicked();
  static Ref<Character> GetPartyMemberByPos(const std::vector<Ref<Character>>& party, int32_t pos);

 protected:
  void OnEnabled() override;

 private:
  Task<> EditParty();
  void OnCharacterSelectionConfirmed(std::vector<CharacterAssignment> assignments);
  void OnCharacterSelectionDismissed();
  void HandleCharacterSelectionClosed();

  std::vector<Weak<HeroHolder>> heroHolders;
  Weak<Text> partyPower;
  // Goes to every holder's Init; 115 is the default that Bind offers under this name.
  float characterScale = 115;
  Inject<IPartyMgmtUIController> partyMgmtUIController;
  Inject<IDefenseTabViewModel> viewModel;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  // The army screen that it opened for the defence, until a party is confirmed or the screen closes.
  Subscriptions heardOfPartyChooser{*this, Subscriptions::Until::Destroyed};
  // Holds EditParty while it waits for the army screen to load.
  Task<> editing;
};

// The player's past battles, the defences or the attacks.
class BattleLogTabView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "BattleLogTabView"; }
  void Bind(Binder& b) override;
  void RefreshList();
  void OnFilterToggleChanged(int32_t i, bool value);

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  Task<> LoadLogs();
  void OnBattleEnded();
  void OnResetRequiredHandler();
  void OnDefencesToggled(bool value) { OnFilterToggleChanged(0, value); }
  void OnAttacksToggled(bool value) { OnFilterToggleChanged(1, value); }

  Weak<BattleListView> battleListView;
  // Index 0 stands for the defences and index 1 for the attacks; OnCreated connects just those
  // that are there.
  std::vector<Weak<engine::Toggle>> toggles;
  Weak<SceneObject> spinner;
  Inject<IBattleLogTabViewModel> viewModel;
  Inject<IAttackTabViewModel> attackTabViewModel;
  Inject<IErrorDialogs> errorDialogs;
  // The last successful answer, even an empty one, so it can differ from the rows shown.
  std::vector<BattleLogModel> battleLog;
  BattleListFilter filter = BattleListFilter::Defenses;
  // Starts true, so the tab loads the first time it is shown.
  bool refreshRequested = true;
  // True while LoadLogs runs, which keeps a second load from starting beside it.
  bool isRefreshing = false;
};

}  // namespace velmora
