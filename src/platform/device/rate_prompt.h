#pragma once

#include "core/ownership/event.h"

namespace velmora {

class IRatePrompt {
 public:
  virtual ~IRatePrompt() = default;

  // Offers a good moment. The prompt itself decides whether to appear, unless it is forced.
  virtual void Show(bool force = false) = 0;
  // The player's answer, from 1 to 5.
  virtual void Rate(int stars) = 0;

  // The question is to be put to the player now.
  Event<> onShown;
};

// Asks once per installation, at the tenth good moment.
class LocalRatePrompt : public IRatePrompt {
 public:
  static constexpr int MOMENT_TO_ASK = 10;
  // The preference that keeps the answer.
  static constexpr char RATING_KEY[] = "ratePrompt.stars";

  void Show(bool force = false) override;
  void Rate(int stars) override;
};

}  // namespace velmora
