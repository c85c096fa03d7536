#pragma once

#include "engine/scene/component.h"

namespace velmora {

// Fills its row with stars, of which the first few are lit.
class StarRating : public engine::Component {
 public:
  void Bind(engine::Binder& b) override;

  void SetCount(int lit) { SetCount(lit, total); }
  void SetCount(int lit, int all);

 protected:
  void OnInjected() override { SetCount(count); }

 private:
  int32_t count = 0;
  int32_t total = 5;
  float starSize = 34;
  std::string litSprite = "ui/star";
};

}  // namespace velmora
