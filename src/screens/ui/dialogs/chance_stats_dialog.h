#pragma once

#include <optional>

#include "screens/ui/sprites/async_sprite_provider.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

namespace engine {
class ScrollView;
}

// One thing a random reward can give: its icon, how many, what, and how likely (1 is certain).
struct ChanceStatsCellViewModel {
  Ref<IAsyncSpriteProvider> asyncSpriteProvider;
  std::pair<int32_t, int32_t> range{1, 1};
  std::string description;
  float chance = 0;
};

// A whole list of chances: a title, a picture between two texts, and the cells below.
struct ChanceStatsDialogViewModel {
  std::string titleText;
  std::string imageTopText;
  std::string imageLowerText;
  SpriteRef imageSprite;
  // Each in a cell of its own.
  std::vector<ChanceStatsCellViewModel> singleItemViewModels;
  // Each list together in one cell.
  std::vector<std::vector<ChanceStatsCellViewModel>> multiItemsViewModels;
};

class ChanceStatsRow : public Component, public IAsyncSpriteListener {
 public:
  void Bind(Binder& b) override;
  void LoadRow(Ref<IAsyncSpriteProvider> spriteProvider, std::pair<int32_t, int32_t> range,
               const std::string& description, float chance);
  void OnSpriteRefreshed(const SpriteRef& sprite) override;

 protected:
  void OnDestroyed() override;

 private:
  Weak<engine::Image> icon;
  Weak<Text> text;
  Weak<Text> chanceText;
  Ref<IAsyncSpriteProvider> spriteProvider;
};

class ChanceStatsCell : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadCell(const ChanceStatsCellViewModel& viewModel) { LoadCell(std::vector{viewModel}); }
  // Rows whose chance is not above 0 are left out.
  void LoadCell(const std::vector<ChanceStatsCellViewModel>& viewModels);
  Weak<ChanceStatsRow> GetCell(size_t index);

 private:
  TemplateRef rowPrefabe;
  Weak<SceneObject> rowsContainer;
  std::vector<Weak<ChanceStatsRow>> rows;
  bool hasRows = false;
};

// What a chest, a summon or another random reward can give, and how likely, optionally paging through several.
class ChanceStatsDialog : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "ChanceStatsDialog"; }
  void Bind(Binder& b) override;
  // Fills the dialog and shows it.
  void LoadDialog(const ChanceStatsDialogViewModel& viewModel);
  void LoadDialogWithMultiple(std::vector<ChanceStatsDialogViewModel> models, size_t startIndex);
  void OnLeftButtonClicked();
  void OnRightButtonClicked();
  Weak<ChanceStatsCell> GetCell(size_t index);
  size_t CurrentViewModelIndex() const { return currentViewModelIndex; }

 private:
  void SetupListCells(const ChanceStatsDialogViewModel& viewModel);
  void SetupScrollArrows();

  Weak<Text> imageTopText;
  Weak<engine::Image> imageImage;
  Weak<Text> imageBottomText;
  TemplateRef cellPrefab;
  Weak<SceneObject> cellsContainer;
  Weak<SceneObject> leftButton;
  Weak<SceneObject> rightButton;
  Weak<Text> titleText;
  Weak<engine::ScrollView> scrollRect;
  Weak<SceneObject> imageRow;
  std::vector<Weak<ChanceStatsCell>> cells;
  bool hasCells = false;
  std::optional<std::vector<ChanceStatsDialogViewModel>> viewModels;
  size_t currentViewModelIndex = 0;
};

}  // namespace velmora
