#pragma once

#include "engine/controls/slider.h"
#include "engine/view.h"

namespace velmora {

class Character;
class CharacterBattleStatus;
class ExperienceHolder;

class CharacterClassAndLevelIcon : public Component {
 public:
  static constexpr int32_t NO_CLASS = -1;

  void Bind(Binder& b) override;
  void UpdateIcon(const Ref<Character>& character);
  void SetLevel(const Ref<Character>& character);
  void SetIcon(int32_t classId);

 private:
  Weak<Image> icon;
  Weak<Text> level;
};

// On a slider: the way to the next level.
class ExperienceSlider : public Component {
 public:
  void Bind(Binder& b) override { b("registerToCharacterEvents", registerToCharacterEvents); }
  void Init(Weak<ExperienceHolder> holder);
  void UpdateValues();

 private:
  Weak<ExperienceHolder> target;
  bool registerToCharacterEvents = true;
  std::optional<Tracked> subscriptions;
};

// On a health slider: changes its fill when little is left.
class HeroBattleHPBar : public Component {
 public:
  static constexpr float LOW_VALUE = 0.3f;

  void Bind(Binder& b) override;
  void Refresh();

  SpriteRef HPBar;
  SpriteRef HPLowBar;

 protected:
  void OnCreated() override;
};

class HeroBattleStatusItem : public Component {
 public:
  void Bind(Binder& b) override { b("statusIcon", statusIcon); }
  // It shows while there is a status with time left.
  void LoadBattleStatus(Ref<CharacterBattleStatus> newStatus);
  void RefreshBattleStatus();
  void StartAnimation() { Get<Animator>()->SetTrigger("Loaded"); }
  const Ref<CharacterBattleStatus>& Status() const { return status; }

 private:
  Weak<Image> statusIcon;
  Ref<CharacterBattleStatus> status;
};

}  // namespace velmora
