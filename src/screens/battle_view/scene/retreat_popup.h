#pragma once

#include <functional>

#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class BattleInfo;
class IBattleOrchestrator;
enum class BattleInfoResult : int32_t;

// Leaving a battle: a question while it runs, or the way back after it was lost. Where the battle counts against the
// heroes' health, leaving costs one of them.
class RetreatPopup : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "RetreatPopup"; }
  enum class PlayerRetryChoices { Run = 0, Leave = 1 };
  using ExitCallback = std::function<void(PlayerRetryChoices)>;

  static constexpr int32_t ADVISOR_ID = 1001;

  void Bind(Binder& b) override;
  void ShowPopup(bool allowRun, ExitCallback onExit, BattleInfoResult battleInfoResult);
  void OnExitActionPressed();
  void DismissRequested();
  void BackgroundTapped() override;
  static std::string GetRetreatText(BattleInfoResult battleInfoResult);
  void KillRandomLocalCharacter();
  // The base id of the hero who speaks, or 0 before the popup was first shown.
  int32_t PresentingHero() const { return presentingHero; }
  Weak<SceneObject> Avatar() const { return avatar; }

 private:
  void PresentSpeaker(int32_t baseId, bool isGhost);
  Ref<BattleInfo> CurrentBattle() const;
  bool IsEffectingHealth() const;

  Weak<Text> title;
  Weak<Text> exitActionButtonText;
  Weak<SceneObject> cancelButton;
  Weak<SceneObject> closeButton;
  Weak<SceneObject> commanderContainer;
  Weak<SceneObject> infoContainer;
  Weak<SceneObject> infoIcon;
  Weak<Text> infoText;
  Weak<Text> runTitleText;
  std::string authoredRunText;
  ExitCallback onExitCallback;
  Weak<SceneObject> avatar;
  int32_t presentingHero = 0;
  PlayerRetryChoices exitChoice = PlayerRetryChoices::Run;
  bool isRetreatMode = true;
  Inject<IBattleOrchestrator> battleOrchestrator;
};

}  // namespace velmora
