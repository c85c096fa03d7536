#pragma once

#include "engine/view.h"
#include "game/rewards/presentation/victory_presentation.h"

namespace velmora {

class HeroesCanvasContainer;

// The picture above a presentation's rewards, which says why they came.
class ReasonBase : public Component {
 public:
  virtual void Load(const VictoryPresentation::Reason& reason) = 0;
  // The rewards are on screen.
  virtual void RewardAccepted() = 0;
};

// A chest, orb sack, chance box, anvil or found structure: closed until its rewards show, then open.
class ReasonPicture : public ReasonBase {
 public:
  void Bind(Binder& b) override;
  void Load(const VictoryPresentation::Reason& reason) override;
  void RewardAccepted() override { SwitchState(true); }
  void SwitchState(bool isOpen);

 private:
  Weak<Image> closedImage;
  Weak<Image> openImage;
  Weak<Animator> animator;
};

// The heroes of a won battle or stage, who cheer when the rewards show.
class ReasonVictory : public ReasonBase {
 public:
  void Bind(Binder& b) override;
  void Load(const VictoryPresentation::Reason& reason) override;
  void RewardAccepted() override;

 private:
  Weak<HeroesCanvasContainer> heroes;
  VictoryPresentation::Characters characters;
  std::optional<std::vector<int32_t>> livingSerialIds;
};

}  // namespace velmora
