#pragma once

#include "screens/shop/summons/summon_stats_view_models.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

namespace engine {
class ScrollView;
class Toggle;
}  // namespace engine

// The chances of one summon and the rules of its mercy system, on two tabs.
class SummonStatsDialog : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "SummonStatsDialog"; }
  void Bind(Binder& b) override;
  // Shows the dialog on the chances tab, or on the mercy tab.
  void LoadDialog(Ref<ISummonStatsDialogViewModel> chanceViewModel, Ref<ISummonStatsDialogViewModel> mercyViewModel,
                  bool shouldShowChance);
  void OnSummonStatsTabSelected(bool isOn);
  void OnMercySystemTabSelected(bool isOn);

 protected:
  void OnEnabled() override;

 private:
  void Fill(const ISummonStatsDialogViewModel& viewModel);

  TemplateRef cellPrefab;
  Weak<SceneObject> cellsContainer;
  Weak<engine::ScrollView> scrollRect;
  Weak<engine::Toggle> summonStatsToggle;
  Weak<engine::Toggle> mercySystemToggle;
  Weak<Text> textComponent;
  std::vector<Weak<ChanceStatsCell>> cells;
  Ref<ISummonStatsDialogViewModel> chanceViewModel;
  Ref<ISummonStatsDialogViewModel> mercyViewModel;
};

}  // namespace velmora
