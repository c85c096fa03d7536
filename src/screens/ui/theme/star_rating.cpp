/*
 * Draws a rating as a row of child images, rebuilt from scratch on every change of count or
 * pictures.
 */
#include "screens/ui/theme/star_rating.h"

#include "engine/view.h"

namespace velmora {

void StarRating::Bind(engine::Binder& b) {
  b("count", count);
  b("total", total);
  b("starSize", starSize);
  b("litSprite", litSprite);
  b("unlitSprite", unlitSprite);
}

void StarRating::SetSprites(std::string lit, std::string unlit) {
  litSprite = std::move(lit);
  unlitSprite = std::move(unlit);
  // Redraws with the same numbers, since existing stars keep their old pictures.
  SetCount(count, total);
}

void StarRating::SetCount(int lit, int all) {
  count = lit;
  total = all;
  Object().DestroyChildren();
  for (int i = 0; i < total; ++i) {
    const auto star = Object().CreateChild("Star");
    // With 3 of 5, indices 0 to 2 are lit.
    star->Add<engine::Image>()->SetSprite(i < count ? litSprite : unlitSprite);
    star->SetSize({starSize, starSize});
  }
}

}  // namespace velmora
