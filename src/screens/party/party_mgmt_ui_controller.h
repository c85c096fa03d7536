#pragma once

#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/controllers/abstract_ui_controller.h"

namespace velmora {

class Container;
namespace engine {
class ComponentRegistry;
}

// Loads "PartyMgmtScene" on first use, keeps it while it is among the screens used last, and puts its army screen into
// the mode asked for before showing it.
class PartyMgmtUIController : public UIControllerBase, public IPartyMgmtUIController {
 public:
  static constexpr char SCENE_ID[] = "PartyMgmtScene";
  static constexpr char DEFENSE_DONE[] = "DONE";

  Weak<IPartyChooser> GetPartyChooser() const override;
  Weak<PartyMgmtManager> GetPartyMgmtManager() const override { return manager; }
  bool IsLoaded() const override;
  bool IsAssigningHeroes() const override;
  Task<Weak<IPartyChooser>> Load(LoadingScreenMode mode) override;
  void Hide() override;
  void Refresh() override;
  Task<> ShowFormation(bool shouldClear) override;
  void ShowFormation() override;
  void ShowFormation(CharacterWorldStatus status) override;
  void ShowFormation(CharacterWorldStatus status, OverworldLocation location) override;
  void ShowFormation(CharacterWorldStatus status, OverworldLocation location, bool isSingleWindowPopupMode) override;
  void ShowFormation(Ref<Character> hero, bool shouldClear) override;
  void ShowFormation(std::vector<BattleRule> rules) override;
  Task<> ShowFormation(ArenaTypes league) override;
  Task<> ShowFormation(InventoryCategory category, bool shouldExpand, bool shouldShowHerePanel) override;
  Task<> ShowDedOvoDefenseFormation() override;
  Task<Weak<engine::SceneObject>> RevealPlaceOf(Ref<Character> hero) override;
  void ShowBookOfHeroes() override;
  void ShowBackpack(std::optional<BackpackTabs> tab) override;

  Task<> Show(VoidPayload payload = {}, ShowOptions options = {}) override;
  void Dismiss() override { Hide(); }

 protected:
  std::string SceneName() const override { return SCENE_ID; }
  void OnCloseControllerHandler() override { Hide(); }
  void ForgetScreen() override { manager = nullptr; }

 private:
  Task<Weak<PartyMgmtManager>> LoadScreen(LoadingScreenMode mode);
  // Closes an open screen and shows it again, keeping the mode it was just given.
  void ShowOrReshow(PartyMgmtManager& shown);
  Task<> ShowWithStatus(CharacterWorldStatus status, std::optional<OverworldLocation> location = {},
                        bool isSingleWindowPopupMode = false);
  Task<> ShowWithHero(Ref<Character> hero, bool shouldClear);
  Task<> ShowWithRules(std::vector<BattleRule> rules);

  Task<> ShowBook();
  Task<> ShowWithBackpack(std::optional<BackpackTabs> tab);

  Weak<PartyMgmtManager> manager;
};

// In each home-type scene's container. The book of heroes, which opens over the army, registers its own views.
void RegisterPartyViews(engine::ComponentRegistry& views);

}  // namespace velmora
