#pragma once

#include <optional>

#include "engine/view.h"

namespace velmora {

enum class HeroActionResultType : int32_t;

// A word or a number that rises over a hero in battle, waits and fades away.
class HeroStatsEffect : public Component {
 public:
  // How fast it fades once its wait is over: from whole to gone in a sixth of a second.
  static constexpr float FADE_PER_SECOND = 6;

  void Bind(Binder& b) override;

  void LoadWithText(const std::string& message, Color color, const SpriteRef& iconSprite, float delay,
                    std::optional<HeroActionResultType> result);
  // The change of health it shows; negative for healing.
  int32_t deltaEffect = 0;
  // The roll of the blow it tells of; a word about the blow, such as its strength, carries none.
  std::optional<HeroActionResultType> resultType;
  const std::string& Message() const;

 protected:
  void OnStarted() override;

 private:
  Task<> RiseAndFade();

  Weak<Text> text;
  Weak<Image> icon;
  float animationDelay = 1;
};

}  // namespace velmora
