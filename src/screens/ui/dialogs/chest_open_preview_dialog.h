#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/text/enum.h"
#include "engine/view.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ChanceStatsDialog;
class ChestLevelView;
class IAnalyticsManager;
class PlayerChestHelper;
class PlayerChestManager;
class PossibleLoot;
class TopPanelController;
class UnlockableChest;

VELMORA_ENUM(ChestPreviewComponentGroups, StartUnlock = 0, InstantOpenChest = 1, TreasuryFull = 2);
VELMORA_ENUM(ChestPreviewButtonColoring, Green = 0, Blue = 1);

// A line over one or two buttons of the chest preview: what the buttons do, and what they cost.
class ButtonsWithHeaderGroup : public Component {
 public:
  using ButtonColoring = ChestPreviewButtonColoring;

  void Bind(Binder& b) override;
  void SetActive(bool value);
  void SetButtonText(const std::string& text);
  void SetSecondButtonText(const std::string& text);
  void SetSecondButtonActive(bool value);
  void SetHeader(const std::string& text);
  void HideHeader();
  // Any other value is an out-of-range argument.
  void SetButtonColoring(ButtonColoring coloring);
  bool IsMainButtonActive() const;
  bool IsSecondaryButtonActive() const;

 private:
  const std::vector<Weak<SceneObject>>& AllObjects();

  Weak<Text> header;
  Weak<Button> firstButton;
  Weak<Text> firstButtonText;
  Weak<SceneObject> secondButton;
  Weak<Text> secondButtonText;
  std::vector<Weak<SceneObject>> _allObjects;
};

// Shows a chest from the treasury or one just won, and the ways on: start its timer, open it at once with keys or
// diamonds, or, when the treasury had no room, open it now or give it up. The costs and times come from the chest.
class ChestOpenPreviewDialog : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "ChestOpenPreviewDialog"; }
  using ComponentGroups = ChestPreviewComponentGroups;
  using ButtonColoring = ChestPreviewButtonColoring;
  // True exactly when the chest was opened.
  using CloseCallback = std::function<void(bool)>;

  void Bind(Binder& b) override;
  void ShowWithUnlockableChest(Ref<UnlockableChest> unlockableChest, CloseCallback onCloseCallback,
                               const std::string& origin, bool isNewChest, const std::string& analyticsGameSource);

  void StartUnlockPressed();
  void UnlockWithKeysPressed();
  void UnlockWithDiamondsPressed();
  void ClosePressed();
  void OnInfoPressed();
  void HandleBackPressed() override { ClosePressed(); }
  // The back key closes as the cross does, and the dialog closes itself.
  bool OnBackCloseAttempt() override {
    ClosePressed();
    return false;
  }
  void BackgroundTapped() override { ClosePressed(); }

  bool IsTreasuryFull() const { return isTreasuryFull; }
  Weak<ButtonsWithHeaderGroup> Group(ComponentGroups group) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  int64_t RemainingSeconds() const;
  void SetupTexts();
  void SetupStartUnlock(bool startUnlockAvailable);
  void SetupInstantOpen(bool diamondsOffered);
  void SetupTreasuryFull();
  void SetupChestAndLoot();
  void SetupChestLevel(int32_t playerChestLevel, int32_t playerChestXp);
  void SetupTopBar();
  void ReportRewardedAction(const std::string& action);
  void ReportSkip(const std::string& skippedUsing, int32_t amount);
  void Claim();
  void Finish(bool opened);

  Weak<engine::Image> clockImage;
  Weak<PossibleLoot> possibleLoot;
  Weak<Text> title;
  Weak<SceneObject> treasuryFullTitle;
  Weak<engine::Image> chestImage;
  Weak<Text> tapToCollectTitle;
  Weak<ChestLevelView> chestLevelView;
  Weak<Text> chestLevelTitle;
  Weak<TopPanelController> topPanelController;
  Weak<SceneObject> closeButton;
  Weak<ChanceStatsDialog> chestStatsDialog;
  std::vector<Weak<ButtonsWithHeaderGroup>> actionButtons;

  Ref<UnlockableChest> unlockableChest;
  CloseCallback onCloseCallback;
  std::string origin;
  bool isTreasuryFull = false;
  bool isNewChest = false;
  std::string analyticsGameSource;

  Inject<PlayerChestManager> playerChestManager;
  Inject<PlayerChestHelper> playerChestHelper;
  Inject<IAnalyticsManager> analyticsManager;
};

}  // namespace velmora
