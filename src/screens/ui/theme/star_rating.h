#pragma once

#include <string>

#include "engine/scene/component.h"

namespace velmora {

// Fills its row with stars, of which the first few are lit.
class StarRating : public engine::Component {
 public:
  void Bind(engine::Binder& b) override;

  void SetCount(int lit) { SetCount(lit, total); }
  void SetCount(int lit, int all);
  // The pictures of a lit and of an unlit star, as a story difficulty colours them.
  void SetSprites(std::string lit, std::string unlit);

 protected:
  void OnInjected() override { SetCount(count); }

 private:
  int32_t count = 0;
  int32_t total = 5;
  float starSize = 34;
  std::string litSprite = "ui/star";
  std::string unlitSprite = "ui/star_empty";
};

}  // namespace velmora
