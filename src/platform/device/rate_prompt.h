#pragma once

#include <functional>
#include <string>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"

namespace velmora {

// What the prompt asks and the three answers it takes, each with what the prompt does on it. The game puts it before
// the player in its own way.
struct RateAlert {
  struct Answer {
    std::string title;
    std::function<void()> handler;
  };

  std::string message;
  Answer positive;
  Answer neutral;
  Answer negative;
};

class IRatePrompt {
 public:
  virtual ~IRatePrompt() = default;

  // Offers a good moment. The prompt itself decides whether to appear, unless it is forced.
  virtual void Show(bool force = false) = 0;

  // The question is to be put to the player now.
  Event<const RateAlert&> onShown;
  // Set by the game: whether it is free to put the question now. While it is not, the prompt waits.
  std::function<bool()> mayAsk;
};

class ITimeProvider;

// Asks once per installation and keeps the answer. It asks at the tenth good moment, or at the first one after it at
// which the player would not mind: never on the day of install, nor while the game is not free (a lesson running or
// waiting to show, another dialog up).
class LocalRatePrompt : public IRatePrompt, public IInitializable {
 public:
  static constexpr int MOMENT_TO_ASK = 10;
  // The preference that keeps the good moments offered, up to the one at which it asked.
  static constexpr char MOMENTS_KEY[] = "ratePrompt.moments";
  // The preference that keeps the day of install, as the clock's ticks at its midnight.
  static constexpr char INSTALL_DAY_KEY[] = "ratePrompt.installDay";
  // The preference that keeps the answer: 1 went to rate the game, 0 would rather later, -1 never.
  static constexpr char ANSWER_KEY[] = "ratePrompt.answer";

  // Notes the day of install, on the game's first start.
  void Initialize() override { (void)InstallDay(); }
  void Show(bool force = false) override;

  // The prompt's own words.
  RateAlert Alert() const;

 private:
  int64_t InstallDay();
  bool MayAskNow();

  Inject<ITimeProvider> clock;
};

}  // namespace velmora
