#pragma once

#include <functional>
#include <string>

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
};

// Asks once per installation, at the tenth good moment, and keeps the answer.
class LocalRatePrompt : public IRatePrompt {
 public:
  static constexpr int MOMENT_TO_ASK = 10;
  // The preference that keeps the answer: 1 went to rate the game, 0 would rather later, -1 never.
  static constexpr char ANSWER_KEY[] = "ratePrompt.answer";

  void Show(bool force = false) override;

  // The prompt's own words.
  RateAlert Alert() const;
};

}  // namespace velmora
