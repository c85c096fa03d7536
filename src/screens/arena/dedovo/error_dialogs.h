#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "game/data/consts/arena_consts.h"

namespace velmora {

class CharacterAlertDialog;
class IAnalyticsManager;
class IGameFlow;
class IInternetConnectionManager;
class ISupportMail;
class ITutorialService;

// The arena's error dialogs, spoken by the advisor.
class IErrorDialogs {
 public:
  virtual ~IErrorDialogs() = default;

  // Why the player cannot play online, with a way to write to support.
  virtual void DisplaySupportCancelError(const std::string& source) = 0;
  virtual void DisplayConnectionError() = 0;
  virtual void DisplayInternalServerError(const std::string& analyticsEventName, std::function<void()> closeAction,
                                          int32_t errorCode) = 0;
  virtual void DisplayCycleEnded() = 0;
  // What the server refused, in its own words; the code goes to the analytics event alone.
  virtual void DisplayRefusal(const std::string& analyticsEventName, const std::string& refusal, int32_t errorCode) = 0;
};

// Never shows two of its guarded dialogs at once, and none of them while a tutorial plays.
class ErrorDialogs final : public IErrorDialogs, public Tracked {
 public:
  static constexpr const auto& CONNECTION_ERROR = GameConsts::DedOvo::CONNECTION_ERROR;
  static constexpr char INTERNAL_ERROR[] =
      "My lord, apologies, we're experiencing internal difficulties,\nPlease come back later.";
  static constexpr char CYCLE_ENDED[] =
      "My lord, apologies, the current cycle has ended.\nPlease engage in the next cycle.";

  void DisplaySupportCancelError(const std::string& source) override;
  void DisplayConnectionError() override;
  void DisplayInternalServerError(const std::string& analyticsEventName, std::function<void()> closeAction,
                                  int32_t errorCode) override;
  void DisplayCycleEnded() override;
  void DisplayRefusal(const std::string& analyticsEventName, const std::string& refusal, int32_t errorCode) override;

 private:
  bool IsGuarded() const;
  void DisplaySimpleErrorDialog(const std::string& msg, std::optional<int32_t> errorCode,
                                std::function<void()> onClosedAction, const std::string& analyticsEventName);

  Weak<CharacterAlertDialog> dialog;
  // The words of the open simple dialog, and what is done when it closes.
  std::string openText;
  std::shared_ptr<std::vector<std::function<void()>>> openActions;
  Inject<ITutorialService> tutorialService;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IGameFlow> gameFlow;
  Inject<ISupportMail> supportMail;
  Inject<IInternetConnectionManager> connection;
};

}  // namespace velmora
