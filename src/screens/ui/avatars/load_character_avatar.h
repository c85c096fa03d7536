#pragma once

#include "screens/ui/avatars/hero_bars.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/sorting/sorting_layer_controller.h"

namespace velmora {

class HeroAnimations;
class IPlayerViewingContextManager;
class TextTimerVisuals;

// What a screen has to say about the hero in a slot.
struct CharacterInfo {
  std::string info;
  Color color = Color::WHITE;
  bool shouldShowAura = false;
  bool shouldShowHP = false;
  bool shouldShowXP = true;
  std::function<int64_t()> timerMethod;
  SpriteRef icon;
};

struct AvatarOptions {
  float avatarScale = 1;
  // The heroes that the card pages through.
  std::vector<Ref<Character>> party{};
  bool forceRecreate = false;
  bool showHero = true;
  bool isDead = false;
  std::optional<bool> shouldLookRight{};
  bool shouldShowHP = false;
  bool shouldShowClassWithLevel = false;
  CardStates cardState = CardStates::ViewAndManage;
};

// A place on a screen where a hero stands, with its bars and a line of information. A tap opens the hero's card.
// Every part of it is optional; the figure stands on the element "stand", or else on the slot's pivot.
class LoadCharacterAvatar : public SortingLayerController {
 public:
  using CharacterInfoEventHandler = std::function<void(LoadCharacterAvatar&, const Ref<Character>&, CharacterInfo&)>;

  void Bind(Binder& b) override;

  // No hero empties the slot. Gives the figure, if one is shown.
  Weak<SceneObject> LoadAvatar(Ref<Character> newCharacter, AvatarOptions options = {});
  void UpdateAvatarState(bool forceUpdate, bool dead);
  void UpdateInfo();
  void UpdateBattleStatuses();
  void UpdateOrder();
  void UpdateCanvas(int32_t index) override;
  void AvatarClicked();
  void ShowCard(CardStates state);

  // The figure looks at its hero in this context from now on, as it does in the one current when it was loaded.
  void SetViewingContext(const PlayerViewingContext& context) { playerViewingContext = context; }
  const Ref<Character>& GetCharacter() const { return character; }
  Weak<SceneObject> Hero() const { return hero; }
  Weak<HeroAnimations> Animations() const;
  bool IsLocked() const { return lockedCell && lockedCell->IsActiveSelf(); }
  // An empty slot that a tap fills: its plus shows and it takes taps.
  void SetInvitesHero(bool value);

  CharacterInfoEventHandler getCharacterInfo;
  // Takes the place of opening the card.
  std::function<void(LoadCharacterAvatar&)> onCharacterActionPressed;
  bool allowPressing = true;
  // An empty slot takes taps too.
  bool forceInteractable = false;
  Weak<HeroBar> heroStats;
  Weak<DualHeroBars> dualHeroBars;

 protected:
  void OnCreated() override;

 private:
  void Update() override;
  void ShowSurroundings(const AvatarOptions& options);
  void CreateModel(const AvatarOptions& options);
  void ShowInfo(const CharacterInfo& info);
  void RefreshButton();

  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<ICharacterCardUIController> characterCardUIController;

  Weak<SceneObject> stand;
  Weak<TextTimerVisuals> heroTimer;
  Weak<Text> bottomInfo;
  Weak<Image> bottomInfoIcon;
  Weak<SceneObject> missingAvatar;
  Weak<SceneObject> lockedCell;
  Weak<SceneObject> missingPlusImage;
  Weak<SceneObject> shadow;
  Weak<SceneObject> aura;
  std::vector<Weak<HeroBattleStatusItem>> battleStatusItems;
  bool updateStatsBarOrder = true;

  Ref<Character> character;
  Weak<SceneObject> hero;
  std::string heroClassLoaded;
  std::vector<Ref<Character>> party;
  std::optional<PlayerViewingContext> playerViewingContext;
  CardStates cardState = CardStates::ViewAndManage;
  // Until a screen gives it a place, the figure is drawn with its surroundings.
  std::optional<int32_t> baseSortingIndex;
  bool isDead = false;
  bool shouldShowClassWithLevel = false;
};

}  // namespace velmora
