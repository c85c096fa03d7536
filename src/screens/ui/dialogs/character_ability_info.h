#pragma once

#include <optional>

#include "engine/view.h"
#include "game/heroes/abilities/ability_param_types.h"
#include "game/heroes/character_stats.h"
#include "screens/ui/dialogs/ability_param_upgrades.h"

namespace velmora {

class Ability;
class Character;
class CharacterBattleStatus;
class IAlertDialog;
class IHeroTrainingPointsUnlockCondition;
struct AllAbilitySprites;
struct ArtifactData;
struct StatModifier;

VELMORA_ENUM(AbilityParamRowType, Ability = 0, HeroStats = 1, Status = 2);
VELMORA_ENUM(AbilityParamUpgradeStatus, Enabled = 0, Disabled = 1, Hidden = 2);
VELMORA_ENUM(AbilityParamModifierMode, None = 0, Buff = 1, Nerf = 2, New = 3);

// One smaller value under a parameter, such as the defence against one kind of attack.
class AbilityParamSubStat : public Component {
 public:
  void Bind(Binder& b) override;
  void Load(const StatModifier& modifier, const Character& owner, Color color);

 private:
  Weak<Text> valueToShow;
  Weak<Text> description;
  Weak<Image> icon;
};

// One parameter of an ability or of the hero: its value with its unit beside an icon. A row shows itself only where
// it applies. On the hero card it also carries the level bar and the buttons that buy or give back a level of the
// preview copy, and marks what the artifact being chosen would do to it.
class AbilityParam : public Component {
 public:
  using RowType = AbilityParamRowType;
  using UpgradeStatus = AbilityParamUpgradeStatus;
  using ModifierMode = AbilityParamModifierMode;

  static constexpr Color POTENTIAL_UPGRADE_POINT_COLOR{1, 0.92156863f, 0.015686275f, 1};

  // What a row is loaded with: the hero as shown (on the card, the preview copy that training changes) beside the hero
  // as it is, and the ability of each, none for the hero's own stats; whether a level can be bought; and the artifact
  // being chosen, whose effect the row marks.
  struct Source {
    Ref<Character> shown;
    Ref<Character> original;
    Ref<Ability> ability;
    Ref<Ability> originalAbility;
    UpgradeStatus status = UpgradeStatus::Hidden;
    Ref<ArtifactData> selectedArtifact;
  };

  void Bind(Binder& b) override;
  void Init(Source source);
  void Refresh();
  // The explanation of the parameter in place of its value, or the value again.
  void ShowInfo(bool shouldShow);
  // Opens the details of the status that the row shows, or closes them.
  void ShowExtraInfo(bool shouldShow);
  void UpgradeClicked(OnUpgradeClickedEventArgs args);
  void DowngradePressed();
  void OnDowngradeDisabledPressed();
  void ShowErrorMessage(const std::string& text);
  void HideParamInfo();

  AbilityParamTypes Type() const { return type; }
  RowType GetRowType() const;
  bool IsParamInfoShown() const { return notificationDialog || statusDialog; }
  bool HasPotentialPointUpgrade() const { return originalParamLevel != currParamLevel; }
  ModifierMode Mark() const { return modifierMode; }
  Weak<UpgradeButton> GetUpgradeButton() const { return upgradeButton; }
  std::string DisabledReason() const;
  void SetDisabledReason(const std::string& reason);

  Event<OnUpgradeClickedEventArgs> onUpgradeClicked;
  Event<AbilityParamTypes> onPlusPressed;

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  struct Levels {
    int32_t current = -1;
    int32_t maximum = -1;
    int32_t original = -1;
    int32_t limit = -1;
  };

  bool IsShownFor() const;
  Levels GetCurrAndMaxLevels() const;
  void InitUpgradeButton();
  void UpdateDowngradeButton();
  void UpdateLevel(int32_t delta);
  void RefreshStatusRow(std::string& value, std::string& description, SpriteRef& sprite);
  // What a hero stat's row shows.
  void ReadStat(std::string& value, std::string& description) const;
  // What an ability's row shows of its parameter; a parameter with nothing to show is warned of.
  void ReadAbility(const AllAbilitySprites& sprites, std::string& value, std::string& description, SpriteRef& sprite);
  // The levels bar, the value's colour, the downgrade button and the artifact's marks.
  void ShowLevelsAndModifiers();
  void ShowModifiersForArtifact();
  void ShowModifier(ModifierMode mode);
  void ShowSubModifiers();
  void RowClicked();
  void ShowBoostTimer();

  AbilityParamTypes type = AbilityParamTypes::Damage;
  int32_t varId = 0;
  Weak<Image> icon;
  Weak<Image> modifierIcon;
  Weak<SceneObject> isActiveMarker;
  Weak<Text> valueText;
  Weak<Text> valueDescriptionText;
  Weak<Button> downgradeButton;
  Weak<UpgradeButton> upgradeButton;
  Weak<LevelBar> levelBar;
  std::vector<Weak<AbilityParamSubStat>> subStats;
  std::vector<Weak<Image>> immunities;
  Weak<Text> timer;
  Weak<SceneObject> timerPlusButton;
  // The row itself: while explanations show, a row with a status opens its details.
  Weak<Button> rowButton;
  // The colour that the template gives the value; the unit follows the value's colour.
  Color defaultTextColor = Color::WHITE;
  bool colorsRead = false;
  SpriteRef modifierUp, modifierDown, modifierNew;

  Ref<Character> character;
  Ref<Character> originalCharacter;
  Ref<Ability> ability;
  Ref<Ability> originalAbility;
  Ref<ArtifactData> artifact;
  Ref<CharacterBattleStatus> battleStatus;
  std::optional<CharacterStats> characterStat;
  UpgradeStatus upgradeStatus = UpgradeStatus::Hidden;
  ModifierMode modifierMode = ModifierMode::None;
  int32_t originalParamLevel = -1;
  int32_t currParamLevel = -1;
  int32_t maxLevel = -1;
  Weak<IAlertDialog> notificationDialog;
  Weak<SceneObject> statusDialog;
  int32_t shownBoostSeconds = -1;
};

// The parameters of one ability of a hero, or the hero's own stats, as a column of rows laid out in its template.
// In a dialog it only shows them; on the hero card the rows also train the preview copy.
class CharacterAbilityInfo : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadAbility(Ref<Character> shown, Ref<Ability> value);
  // Loads the ability of the source into each of its rows.
  void LoadAbility(const AbilityParam::Source& source);
  void LoadHeroStats(Ref<Character> shown, Ref<Character> original, AbilityParam::UpgradeStatus status,
                     Ref<ArtifactData> selectedArtifact, const IHeroTrainingPointsUnlockCondition* trainingCondition);
  void Refresh();
  // Switches every row shown between its value and its explanation.
  void ShowInfo();
  void HideParamInfo();
  bool IsParamInfoShown() const;
  // The reason that the panel's opener gives for upgrades being off. The hero stats' own lock reason stands on their
  // rows only while they are shown, and is neither read back here nor left on the rows of an ability.
  std::string DisabledReason() const;
  void SetDisabledReason(const std::string& reason);
  const std::vector<Weak<AbilityParam>>& Params() const { return abilityParams; }

 private:
  Weak<Text> abilityName;
  Ref<Ability> ability;
  bool isShowingInfo = false;
  std::string disabledReason;
  std::vector<Weak<AbilityParam>> abilityParams;
};

}  // namespace velmora
