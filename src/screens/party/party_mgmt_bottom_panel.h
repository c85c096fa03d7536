#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/view.h"
#include "game/heroes/viewing/player_viewing_context.h"

namespace velmora {

namespace engine {
class Animator;
}

class Expedition;
class IPlayerViewingContextManager;
class Mine;

VELMORA_ENUM(ProgressBarState, Progress = 0, NotEnoughPower = 1);

// What the bar of a mine's or an expedition's panel shows: how full or how far, and a word on what the work is doing.
struct PanelProgress {
  float value = 0;
  std::string text;

  bool operator==(const PanelProgress&) const = default;
  // A mine's stored gold against what it holds; while it is collected, out of reach or idle the bar is empty and says
  // so. None leaves the bar as it was.
  static std::optional<PanelProgress> ForMine(const Mine& mine);
  // The way explored; the time to the end while the explorers are on their way, "Collect!" at the end.
  static PanelProgress ForExpedition(const Expedition& expedition);
};

// The power of the heroes at a work, against the power that the work needs.
class RequiredPowerPanel : public Component {
 public:
  void Bind(Binder& b) override;
  void SetPower(int32_t power, int32_t requiredPower);

 private:
  Weak<Text> powerText;
  Weak<Text> requiredPowerText;
};

// The bar of a mine's or an expedition's panel. It follows its work each frame and fills towards it at `fillSpeed`
// bars a second, never past it. A tap on it is the panel's to answer.
class PanelProgressBar : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<Mine> mine, Ref<Expedition> expedition);
  float Progress() const { return progress; }
  float MaxProgress() const { return maxProgress; }
  float FillAmount() const;

  std::function<void()> OnPressEvent;

 protected:
  void Update() override;

 private:
  void Pressed();
  void UpdateMine();
  void UpdateExpedition();
  void UpdateFill(float seconds);
  void SetStatusText(const std::string& text);

  Weak<Image> fillImage;
  Weak<Image> icon;
  Weak<Text> progressText;
  Weak<Text> expeditionTimer;
  SpriteRef expeditionIconSprite;
  SpriteRef expeditionBarSprite;
  SpriteRef expeditionCompleteBarSprite;
  SpriteRef mineBarSprite;
  SpriteRef mineIconSprite;
  SpriteRef arenaIconSprite;
  float fillSpeed = 1;

  float progress = 0;
  float maxProgress = 0;
  Ref<Mine> mine;
  Ref<Expedition> expedition;
};

// The bottom strip of a mine's or an expedition's panel: the bar of the work, or, while the heroes there are too weak
// for it, their power against what it needs. It reads its work every frame, under the place's own rules.
class PartyMgmtBottomPanel : public Component {
 public:
  static constexpr char StateAnimatorParam[] = "State";

  void Bind(Binder& b) override;
  // None of either leaves the strip as it is.
  void Init(Ref<Mine> mine, Ref<Expedition> expedition);
  void SetState(bool animate);
  void ShowProgressBar(bool animate);
  void ShowRequiredPower(bool animate);
  bool hasEnoughPower() const;
  Weak<PanelProgressBar> ProgressBar() const { return progressBar; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  const PlayerViewingContext& ViewingContext();

  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Weak<PanelProgressBar> progressBar;
  Weak<RequiredPowerPanel> requiredPower;
  Weak<engine::Animator> animator;
  std::function<int32_t()> partyPowerGetter;
  std::function<int32_t()> requiredPowerGetter;
  Ref<Mine> mine;
  Ref<Expedition> expedition;
  std::optional<PlayerViewingContext> playerViewingContextCache;
};

}  // namespace velmora
