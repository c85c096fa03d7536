#pragma once

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "engine/view.h"

namespace velmora {

class CharacterAlertDialog;
class ISaveGameService;
struct PlayerTavernData;
class TextTimerVisuals;

// The countdown to the tavern's next supplies in the shop, and the merchant's offer to draw them anew for diamonds,
// three times between two automatic draws.
class TavernRefreshPanel : public Component {
 public:
  static constexpr int32_t MANUAL_REFRESHES = 3;
  static constexpr int32_t DIAMONDS_PER_REFRESH = 5;
  static constexpr char USAGE[] = "refreshOrbs";

  // The diamonds of the next manual refresh.
  static int32_t RefreshCost(int32_t resetsUsed) { return DIAMONDS_PER_REFRESH * resetsUsed + DIAMONDS_PER_REFRESH; }

  void Bind(Binder& b) override;
  void ManualRefreshRequested();
  Weak<CharacterAlertDialog> AlertDialog() const { return alertDialog; }

  Event<> OnTimerCompleted;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  PlayerTavernData* TavernData() const;
  void StartCountdown();
  void TimerCompleted();
  void ReloadShop();
  void Attach(Weak<CharacterAlertDialog> dialog);

  Inject<ISaveGameService> saveGameService;
  Weak<TextTimerVisuals> timerVisuals;
  Weak<CharacterAlertDialog> alertDialog;
};

}  // namespace velmora
