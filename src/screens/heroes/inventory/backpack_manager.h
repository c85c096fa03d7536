#pragma once

#include <vector>

#include "core/text/enum.h"
#include "screens/ui/inventory/i_backpack.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

namespace engine {
class Grid;
class ScrollView;
class Toggle;
}  // namespace engine

class IAlertDialogs;
class IAnalyticsManager;
class RewardCell;
class RewardEvoItemCell;
class SelectionGridArtifactCell;
class UpgradeArtifactPopup;

// What the player holds besides the ordinary items: the orbs of each hero kind, and the artifacts that nobody wears. An
// orb leads to getting more of it; an artifact opens its upgrade.
class BackpackManager : public ModalPopup, public IBackpack {
 public:
  std::string AnalyticsName() const override { return "BackpackManager"; }
  using Tabs = BackpackTabs;

  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void BackgroundTapped() override;
  void OnTabSelectionChanged(bool isSelected);
  void ShowBackpack() override { Show(); }
  void ShowTab(Tabs tab) override;

  const std::vector<Weak<SelectionGridArtifactCell>>& ArtifactCells() const { return artifactCells; }

 protected:
  void OnEnabled() override;

 private:
  void ShowOrbs();
  void ShowArtifacts();
  void OrbPressed(RewardCell& cell);
  void ShowRecruitProgress(RewardEvoItemCell& cell, int32_t baseId);
  void ArtifactPressed(SelectionGridArtifactCell& cell);

  Inject<IAlertDialogs> recruitAlerts;
  Inject<IAnalyticsManager> analytics;
  Weak<engine::ScrollView> scrollView;
  Weak<engine::Grid> gridContainer;
  Weak<engine::Toggle> orbsToggle;
  Weak<engine::Toggle> artifactsToggle;
  Weak<UpgradeArtifactPopup> upgradeArtifactPopup;
  Weak<Text> emptyStateText;
  TemplateRef orbTemplate;
  TemplateRef artifactTemplate;
  std::vector<Weak<RewardEvoItemCell>> orbCells;
  std::vector<Weak<SelectionGridArtifactCell>> artifactCells;
};

}  // namespace velmora
