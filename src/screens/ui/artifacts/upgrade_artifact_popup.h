#pragma once

#include <vector>

#include "core/di/inject.h"
#include "game/heroes/artifacts/artifact_pick.h"
#include "screens/ui/artifacts/artifact_cells.h"
#include "screens/ui/stack/modal_popup.h"
#include "screens/ui/stats/artifact_params_list.h"

namespace velmora {

namespace engine {
class Slider;
}  // namespace engine
class AllHeroesFilterSelection;
class AllHeroesFilterSelectionButton;
enum class AllHeroesFilterSelectionTypes : int32_t;
class IAlertDialog;
class IAnalyticsManager;
class Player;
struct StatModifier;

// Narrows the salvage grid by whether an artifact is worn, by its type and by its rarity.
class UpgradeArtifactsFilter : public Component {
 public:
  static constexpr const char* FILTER_STATUS_OPTIONS[] = {"All Statuses", "Unequipped", "Equipped"};
  static constexpr int32_t FILTER_STATUS_OPTIONS_ALL = 0;
  static constexpr int32_t FILTER_STATUS_OPTIONS_UNEQUIPPED = 1;
  static constexpr int32_t FILTER_STATUS_OPTIONS_EQUIPPED = 2;
  static constexpr char FILTER_ALL_TYPES[] = "All Types";
  static constexpr char FILTER_ALL_RARITY[] = "Any Rarity";

  void Bind(Binder& b) override;
  // Back to the defaults.
  void Init(Ref<Player> owner);
  std::vector<ArtifactEntry> GetArtifactsList() const;
  void SelectDefaultFilter();
  // 0 the status, 1 the type, 2 the rarity.
  void Select(int32_t kind, const std::string& text);
  bool IsAtDefaults() const;

  Event<> onFilterChanged;

 protected:
  void OnCreated() override;

 private:
  void RefreshButtons();
  // A list of choices below the button pressed, or none when that list is open already.
  void OpenFilterOptions(AllHeroesFilterSelectionTypes kind, AllHeroesFilterSelectionButton& button);
  void OpenStatusFilterOptions();
  void OpenTypeFilterOptions();
  void OpenRarityFilterOptions();
  void FilterSelectionButtonPressed(AllHeroesFilterSelectionTypes kind, const std::string& selection, int32_t id);
  void HideFilterSelectionAndBlocking();

  Weak<AllHeroesFilterSelectionButton> statusesFilterButton;
  Weak<AllHeroesFilterSelectionButton> typesFilterButton;
  Weak<AllHeroesFilterSelectionButton> rarityFilterButton;
  Weak<Button> clearFilterButton;
  Weak<AllHeroesFilterSelection> filterSelection;
  // Shown while a list is open: a tap beside it closes it. What lies over it lets such taps through meanwhile.
  Weak<SceneObject> blockingPanel;
  Weak<SceneObject> coveredWhileOpen;
  Ref<Player> player;
  std::string selectedStatusFilter = FILTER_STATUS_OPTIONS[0];
  std::string selectedTypeFilter = FILTER_ALL_TYPES;
  std::string selectedRarityFilter = FILTER_ALL_RARITY;
};

// The artifacts that could be salvaged for the one being upgraded. The counts shown leave out what is already picked,
// and the artifact being upgraded itself.
class ArtifactSelectionGrid : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<Player> owner, Ref<ArtifactData> toUpgrade, Ref<Character> wearer, ArtifactPositions slot);
  void Refresh();
  void SelectionChanged();
  const std::vector<ArtifactPick>& SelectedArtifacts() const { return selectedArtifacts; }
  void SetAllowSelection(bool value) { allowSelection = value; }
  const std::vector<Weak<SelectionGridArtifactCell>>& Cells() const { return cells; }
  const std::vector<ArtifactEntry>& Shown() const { return playerArtifactsCopy; }
  // The question to a wearer whose artifact was picked, while it stands.
  Weak<IAlertDialog> Alert() const { return alert; }
  void CellPressed(SelectionGridArtifactCell& cell);
  void CellDeselectPressed(SelectionGridArtifactCell& cell);

  Event<> onSelectionChanged;

 protected:
  void OnCreated() override;

 private:
  void AddPick(const ArtifactPick& pick, const Weak<SceneObject>& at);

  TemplateRef cellTemplate;
  Weak<SceneObject> cellsContainer;
  Weak<UpgradeArtifactsFilter> artifactsFilter;
  std::vector<Weak<SelectionGridArtifactCell>> cells;
  std::vector<ArtifactPick> selectedArtifacts;
  bool allowSelection = true;
  Ref<Player> player;
  Ref<ArtifactData> artifact;
  Ref<Character> owner;
  ArtifactPositions position = ArtifactPositions::Head;
  std::vector<ArtifactEntry> playerArtifactsCopy;
  Weak<IAlertDialog> alert;
};

// An artifact with its stats and, where a next star exists, the salvage that buys it: other artifacts are picked
// until their points reach the need, and the upgrade costs gold. Surplus points are kept for the next upgrade.
class UpgradeArtifactPopup : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "UpgradeArtifactPopup"; }
  void Bind(Binder& b) override;
  // Presents the popup. Artifacts that nobody wears have no owner and `Head`.
  void LoadWithArtifact(Ref<Player> player, Ref<ArtifactData> shown, Ref<Character> wearer, ArtifactPositions slot,
                        bool isViewOnly);
  void ReloadScreenData() override;
  void BackgroundTapped() override;
  void UpgradeArtifactPressed();
  void UpgradeArtifactDisabledPressed();

  bool IsUpgradeMode() const { return upgradedArtifact && !viewOnly; }
  int32_t Progress() const;
  const Ref<ArtifactData>& Shown() const { return artifact; }
  Weak<ArtifactSelectionGrid> Grid() const { return artifactSelection; }

  Event<> onUpgradeClosed;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void LoadScreenData(Ref<Player> player, Ref<ArtifactData> shown, Ref<Character> wearer, ArtifactPositions slot,
                      bool isViewOnly);

  Weak<Text> title;
  Weak<BaseArtifactCell> artifactCell;
  Weak<ArtifactParamsList> paramsList;
  Weak<SceneObject> artifactsFilterObject;
  Weak<SceneObject> progressSliderContainer;
  Weak<SceneObject> artifactSelectionContainer;
  Weak<ArtifactSelectionGrid> artifactSelection;
  Weak<Slider> upgradeProgress;
  Weak<Text> upgradeProgressDetails;
  Weak<Button> upgradeButton;
  Weak<SceneObject> doneViewingButton;
  Weak<Text> upgradeCost;
  Ref<Player> owningPlayer;
  Ref<ArtifactData> artifact;
  Ref<ArtifactData> upgradedArtifact;
  Ref<Character> owner;
  ArtifactPositions position = ArtifactPositions::Head;
  bool viewOnly = true;
  Color costColor = Color::WHITE;
  bool costColorRead = false;
  Inject<IAnalyticsManager> analyticsManager;
};

}  // namespace velmora
