/*
 * Fills the rows that describe an ability or a hero's stats, with the controls that buy and return
 * levels. CharacterAbilityInfo hands each row a source: the hero and ability shown, their
 * originals, and perhaps an artifact. A row decides whether it applies, sets up its controls, then
 * reads its value, colours it and adds its sub-stats. Level changes are written straight into the
 * shown data and reported through onUpgradeClicked; the difference from the original is what
 * colours a value as pending and permits a downgrade. ShowInfo swaps the values for explanations,
 * and Refresh brings them back.
 */
#include "screens/ui/dialogs/character_ability_info.h"

#include <algorithm>
#include <tuple>

#include "core/collections/list_functions.h"
#include "core/di/container.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "core/time/time_formatter.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/character_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/training/hero_training_points_unlock_condition.h"
#include "screens/ui/dialogs/character_ability_dialog.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/tables/ability_param_info.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

// Mass has no name and gives an empty text; the row for the range itself reads "All " in that
// case.
std::string RangeTypeName(AbilityRangeType rangeType) {
  switch (rangeType) {
    case AbilityRangeType::Single:
      return "Single";
    case AbilityRangeType::Area:
      return "Area";
    case AbilityRangeType::Adjacent:
      return "Adjacent";
    case AbilityRangeType::Continuous:
      return "Piercing";
    case AbilityRangeType::AllOnPath:
      return "All targets on path";
    case AbilityRangeType::HeroArea:
      return "Hero Area";
    case AbilityRangeType::Self:
      return "Self";
    case AbilityRangeType::Chain:
      return "Chain Reaction";
    case AbilityRangeType::Cone:
      return "Cone";
    case AbilityRangeType::Mass:
      break;
  }
  return "";
}

SpriteRef RangeTypeSprite(AbilityRangeType rangeType) {
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  switch (rangeType) {
    case AbilityRangeType::Continuous:
    case AbilityRangeType::AllOnPath:
      return sprites.lineOfSightSprite;
    case AbilityRangeType::Chain:
      return sprites.chainReactionSprite;
    case AbilityRangeType::Cone:
      return sprites.coneAttackSprite;
    default:
      return sprites.areaDamageSprite;
  }
}

}  // namespace

void AbilityParamSubStat::Bind(Binder& b) {
  b("valueToShow", valueToShow);
  b("description", description);
  b("icon", icon);
}

void AbilityParamSubStat::Load(const StatModifier& modifier, const Character& owner, Color color) {
  // ShowSubModifiers switches off the lines it does not need, so a line that is used again has to
  // be switched back on.
  SetActive(true);
  const StatModifier::DisplayValues shown = modifier.GetDisplayValues(&owner);
  valueToShow->SetText(shown.value);
  valueToShow->SetColor(color);
  description->SetText(shown.label);
  description->SetColor(color);
  icon->SetSprite(PrefabeStoreManager::Instance().abilitySprites.SpriteForEffect(modifier));
  icon->SetActive(false);
}

void AbilityParam::Bind(Binder& b) {
  // The parameter is bound with the row's parts and Init never changes it. A row therefore stays
  // with one parameter, and only the hero, ability and artifact behind it change.
  b("type", type);
  b("varId", varId);
  b.Optional("icon", icon);
  b("valueText", valueText);
  b("valueDescriptionText", valueDescriptionText);
  b.Optional("modifierIcon", modifierIcon);
  b.Optional("isActive", isActiveMarker);
  b.Optional("downgradeButton", downgradeButton);
  b.Optional("upgradeButton", upgradeButton);
  b.Optional("levelBar", levelBar);
  b.Optional("subStats", subStats);
  b.Optional("immunities", immunities);
  b.Optional("timer", timer);
  b.Optional("timerPlusButton", timerPlusButton);
  b.Optional("modifierUp", modifierUp);
  b.Optional("modifierDown", modifierDown);
  b.Optional("modifierNew", modifierNew);
}

void AbilityParam::OnCreated() {
  // The button is looked up on the row's own object instead of being bound. A row without one
  // cannot be tapped for the details of its status.
  rowButton = Get<Button>();
  if (rowButton) rowButton->onClick.Add(this, &AbilityParam::RowClicked);
  if (upgradeButton) {
    upgradeButton->onUpgradeClicked.Add(this, &AbilityParam::UpgradeClicked);
    upgradeButton->onUpgradeError.Add(this, &AbilityParam::ShowErrorMessage);
  }
  if (downgradeButton) {
    downgradeButton->onClick.Add(this, &AbilityParam::DowngradePressed);
    downgradeButton->onDisabledClick.Add(this, &AbilityParam::OnDowngradeDisabledPressed);
  }
}

// The row type decides which loader keeps a row: LoadAbility hides HeroStats rows and
// LoadHeroStats hides Ability rows. Status rows reach Init from both, and IsShownFor settles them.
// HeroImmunities counts as a hero stat although RefreshStatusRow draws it, and BattleStatus counts
// as a status although its content comes from the ability.
AbilityParam::RowType AbilityParam::GetRowType() const {
  switch (type) {
    case AbilityParamTypes::HeroPower:
    case AbilityParamTypes::HeroDefense:
    case AbilityParamTypes::HeroVitality:
    case AbilityParamTypes::HeroAgility:
    case AbilityParamTypes::HeroImmunities:
      return RowType::HeroStats;
    case AbilityParamTypes::BattleStatus:
    case AbilityParamTypes::HeroScenaryEffect:
    case AbilityParamTypes::OverworldAbility:
    case AbilityParamTypes::HeroBoost:
    case AbilityParamTypes::OverworldStatus:
      return RowType::Status;
    case AbilityParamTypes::SuccessChance:
    case AbilityParamTypes::ClassBonus:
      VortisanLogger::LogError("Unsupported ability type for param row");
      return RowType::HeroStats;
    default:
      return RowType::Ability;
  }
}

// Relies on the hero and ability that Init has just stored. Ability rows need an ability, while
// the status rows of the hero himself need its absence, so the two kinds do not appear together.
// BattleStatus is the exception among the status rows, since it belongs to an ability.
bool AbilityParam::IsShownFor() const {
  const RowType rowType = GetRowType();
  const bool abilityRow = rowType == RowType::Ability && ability;
  const bool statusRow = rowType == RowType::Status;
  switch (type) {
    case AbilityParamTypes::Damage:
      // Healing is negative damage, so the test is for anything but zero: -20 keeps the row and 0
      // hides it.
      return abilityRow && ability->Damage() != 0;
    case AbilityParamTypes::Cooldown:
      return abilityRow && ability->Cooldown() > 0;
    case AbilityParamTypes::CriticalChance:
      return abilityRow && ability->CriticalChance() > 0;
    case AbilityParamTypes::Range:
      return abilityRow && ability->GetAbilityType() != AbilityType::Melee &&
             ability->RangeType() != AbilityRangeType::Self;
    case AbilityParamTypes::RangeType:
      return abilityRow && ability->Damage() != 0 && ability->RangeType() != AbilityRangeType::Single;
    case AbilityParamTypes::BattleStatus:
      return statusRow && ability && static_cast<bool>(ability->GetCurrentBattleStatus());
    case AbilityParamTypes::Var:
      return abilityRow && std::ranges::count(ability->VarIds(), varId) > 0;
    case AbilityParamTypes::HeroPower:
    case AbilityParamTypes::HeroDefense:
    case AbilityParamTypes::HeroVitality:
    case AbilityParamTypes::HeroAgility:
      return rowType == RowType::HeroStats;
    case AbilityParamTypes::Passive:
      return abilityRow && ability->IsPassive();
    case AbilityParamTypes::HeroScenaryEffect:
      return statusRow && !ability && character && character->GetCharacterBattleScenaryStatus();
    case AbilityParamTypes::RetaliatePower:
      return abilityRow && ability->BaseData().retaliatePower.startingValue != 0;
    case AbilityParamTypes::OverworldAbility:
      return statusRow && !ability && character && character->GetCharacterOverworldScenaryStatus();
    case AbilityParamTypes::RetaliateSupress:
      return abilityRow && ability->SupressRetaliation();
    case AbilityParamTypes::RetaliateMulti:
      return abilityRow && ability->RetaliationType() == AbilityRetaliationType::Everytime;
    case AbilityParamTypes::HeroImmunities:
      return rowType == RowType::HeroStats && character && !character->Immunities().empty();
    case AbilityParamTypes::RepeatTimes:
      // Tests the highest level and not the present count, so an ability whose repeats cannot be
      // raised has no such row.
      return abilityRow && ability->BaseData().repeat.maxLevel > 0;
    case AbilityParamTypes::DerivedAbility:
      return abilityRow && static_cast<bool>(ability->DerivedAbility());
    case AbilityParamTypes::HeroBoost:
      return !ability && character && character->IsBoosted();
    case AbilityParamTypes::OverworldStatus:
      // Here varId chooses one of the hero's external statuses, whereas in a Var row it chooses a
      // variable of the ability.
      return statusRow && !ability && character && character->GetExternalOverworldScenaryStatus(varId);
    case AbilityParamTypes::Accuracy:
      // A starting value of zero hides the row even when the ability's present accuracy is above
      // zero.
      return abilityRow && ability->Accuracy() > 0 && ability->BaseData().accuracy.startingValue != 0;
    default:
      // The remaining types have no rule of their own and keep the active state they already had.
      return IsActiveSelf();
  }
}

void AbilityParam::Init(Source source) {
  // A row may be loaded before it was ever shown, while its value still has the template's colour.
  if (!colorsRead) {
    // Read only once: on a later load the value may still wear the red, green or pending colour of
    // the previous one, which would then pass for the default.
    colorsRead = true;
    defaultTextColor = valueText->GetColor();
  }
  // Rows are reused. A status left from the previous load would keep the row open to taps and let
  // an artifact's modifier match the wrong status.
  battleStatus = {};
  characterStat.reset();
  character = std::move(source.shown);
  originalCharacter = std::move(source.original);
  ability = std::move(source.ability);
  originalAbility = std::move(source.originalAbility);
  upgradeStatus = source.status;
  artifact = std::move(source.selectedArtifact);
  ShowModifier(ModifierMode::None);
  switch (type) {
    case AbilityParamTypes::HeroPower:
      characterStat = CharacterStats::Strength;
      break;
    case AbilityParamTypes::HeroDefense:
      characterStat = CharacterStats::Defense;
      break;
    case AbilityParamTypes::HeroVitality:
      characterStat = CharacterStats::Vitality;
      break;
    case AbilityParamTypes::HeroAgility:
      characterStat = CharacterStats::Agility;
      break;
    default:
      break;
  }
  // Comes after all the fields above, which IsShownFor reads, and before the controls and the
  // text, because Refresh does nothing for an inactive row.
  SetActive(IsShownFor());
  // Each parameter has its own symbol; a few rows change it for the ability.
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  // Hero stats have a table of symbols keyed by the stat; the other rows are looked up by
  // parameter type. When no symbol is found, the icon keeps the one it has.
  const auto symbol = characterStat ? sprites.heroPointsParams.At(*characterStat) : sprites.abilityParams.At(type);
  if (icon && symbol) icon->SetSprite(symbol);
  if (IsActiveSelf()) {
    InitUpgradeButton();
    Refresh();
  }
  // Taps are off while values are shown; ShowInfo turns them on for a row that has a status to
  // explain.
  if (rowButton) rowButton->SetInteractable(false);
}

// Gathers the level shown, the level before any pending change, the highest level there is, and
// the limit that the hero's rank allows at present. When the hero, the ability or its original is
// missing, the untouched defaults are returned. The brace lists below fill current, maximum and
// original in that order, and the limit is added at the end.
AbilityParam::Levels AbilityParam::GetCurrAndMaxLevels() const {
  Levels levels;
  if (characterStat) {
    if (!character || !originalCharacter) return levels;
    levels.current = character->StatLevel(*characterStat);
    levels.original = originalCharacter->StatLevel(*characterStat);
    levels.maximum = GameConsts::Characters::EvolutionValues::MAX_LEVEL_PER_HERO_STAT;
    levels.limit = CharacterProgressionConfig::GetRankConfig(character->Rank()).MaxBaseStatLevel();
    // A negative limit from the rank's configuration means that it sets none, and the general
    // skill limit for the rank takes its place.
    if (levels.limit < 0) levels.limit = ProgressionSystem::GetSkillUpgradeLimit(character->Rank(), levels.maximum);
    return levels;
  }
  if (!ability || !originalAbility) return levels;
  const AbilityData& now = ability->Data();
  const AbilityData& before = originalAbility->Data();
  const AbilityBaseData& definition = ability->BaseData();
  switch (type) {
    case AbilityParamTypes::Damage:
      levels = {now.damageLevel, definition.damage.maxLevel, before.damageLevel};
      break;
    case AbilityParamTypes::Cooldown:
      levels = {now.cooldownLevel, definition.cooldown.maxLevel, before.cooldownLevel};
      break;
    case AbilityParamTypes::CriticalChance:
      levels = {now.criticalChanceLevel, definition.criticalChance.maxLevel, before.criticalChanceLevel};
      break;
    case AbilityParamTypes::RetaliatePower: {
      const auto retaliation = definition.RetaliatePower();
      levels = {now.retaliatePowerLevel, retaliation ? retaliation->maxLevel : 0, before.retaliatePowerLevel};
      break;
    }
    case AbilityParamTypes::RepeatTimes:
      levels = {now.repeatLevel, definition.repeat.maxLevel, before.repeatLevel};
      break;
    case AbilityParamTypes::Accuracy:
      levels = {now.accuracyLevel, definition.accuracy.maxLevel, before.accuracyLevel};
      break;
    case AbilityParamTypes::Range:
      // Levels count from zero, so a list of five steps has 4 as its highest level. An empty list
      // gives -1, which InitUpgradeButton and ShowInfo treat as having no levels.
      levels = {now.rangeLevel, static_cast<int32_t>(definition.range.size()) - 1, before.rangeLevel};
      break;
    case AbilityParamTypes::BattleStatus:
      // A status that is not the ability's own has no levels to buy, so the defaults are returned
      // without a limit.
      if (!ability->HasNativeBattleStatus()) return levels;
      levels = {ability->BattleStatusLevel(),
                static_cast<int32_t>(ability->NativeBattleStatusData()->levels.size()) - 1,
                originalAbility->BattleStatusLevel()};
      break;
    case AbilityParamTypes::Var: {
      const AbilityVarData* var = ability->VarData(varId);
      if (!var) return levels;
      levels = {ability->VarLevel(varId), static_cast<int32_t>(var->levels.size()) - 1,
                originalAbility->VarLevel(varId)};
      break;
    }
    default:
      VortisanLogger::LogError("Trying to init upgrade button & level bar with illegal ability param type");
      return levels;
  }
  // The rank is the hero's, so an ability row needs its hero here as well as its ability.
  levels.limit = ProgressionSystem::GetSkillUpgradeLimit(character->Rank(), levels.maximum);
  return levels;
}

namespace {

// Whether the parameter has levels to buy; the other rows carry no upgrade controls.
bool HasLevels(AbilityParamTypes type) {
  // The parameters listed must agree with the cases in GetCurrAndMaxLevels and UpdateLevel. One
  // added only here would log an error when its levels are read, and a click on it would change
  // nothing.
  switch (type) {
    case AbilityParamTypes::Damage:
    case AbilityParamTypes::Cooldown:
    case AbilityParamTypes::CriticalChance:
    case AbilityParamTypes::RetaliatePower:
    case AbilityParamTypes::RepeatTimes:
    case AbilityParamTypes::Accuracy:
    case AbilityParamTypes::Range:
    case AbilityParamTypes::BattleStatus:
    case AbilityParamTypes::Var:
    case AbilityParamTypes::HeroPower:
    case AbilityParamTypes::HeroDefense:
    case AbilityParamTypes::HeroVitality:
    case AbilityParamTypes::HeroAgility:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Prepares the buttons and the bar for the levels found. It runs once for each load of a visible
// row; later changes are picked up by ShowLevelsAndModifiers.
void AbilityParam::InitUpgradeButton() {
  if (!upgradeButton && !levelBar) return;
  if (!HasLevels(type)) {
    for (SceneObject* control :
         {upgradeButton ? &upgradeButton->Object() : nullptr, downgradeButton ? &downgradeButton->Object() : nullptr,
          levelBar ? &levelBar->Object() : nullptr}) {
      if (control) control->SetActive(false);
    }
    // ShowInfo brings controls back only when the highest level is above zero, so -1 keeps them
    // hidden after an explanation is closed.
    maxLevel = -1;
    return;
  }
  const Levels levels = GetCurrAndMaxLevels();
  currParamLevel = levels.current;
  maxLevel = levels.maximum;
  originalParamLevel = levels.original;
  const bool shown = upgradeStatus != UpgradeStatus::Hidden;
  if (upgradeButton) {
    upgradeButton->SetActive(shown);
    if (shown) {
      // Only four kinds of parameter supply a cost function here. For the others it stays empty
      // and is handed to the button like that.
      UpgradeButton::CostFunc cost;
      bool disabled = upgradeStatus == UpgradeStatus::Disabled;
      // The functions below outlive this call. They hold their own reference to the ability and
      // their own copy of the variable's id, so the next Init can replace the row's fields without
      // changing what they price.
      const Ref<Ability> shownAbility = ability;
      const int32_t var = varId;
      switch (type) {
        case AbilityParamTypes::Range:
          cost = [shownAbility](int32_t level) {
            // An empty list has to be turned away first: clamp needs an upper bound no lower than
            // its lower one, and size minus one would be -1.
            if (!shownAbility || shownAbility->BaseData().range.empty()) {
              VortisanLogger::LogError(!shownAbility ? "ability is null!" : "ability.rangeLevels is null!");
              return 0;
            }
            const auto& steps = shownAbility->BaseData().range;
            // The level is held inside the list. With four steps, level 7 reads the cost of step 3
            // and level -1 that of step 0.
            return steps.at(static_cast<size_t>(std::clamp(level, 0, static_cast<int32_t>(steps.size()) - 1))).cost;
          };
          break;
        case AbilityParamTypes::BattleStatus:
          cost = [](int32_t level) {
            return ProgressionSystem::UpgradePointCostPerAbilityParam(AbilityParamTypes::BattleStatus, level);
          };
          // The button stays visible but disabled when the status is not the ability's own, since
          // there is no level to raise.
          disabled = disabled || !ability->HasNativeBattleStatus();
          break;
        case AbilityParamTypes::Var:
          cost = [shownAbility, var](int32_t level) {
            const AbilityVarData* data = shownAbility ? shownAbility->VarData(var) : nullptr;
            if (!data) {
              VortisanLogger::LogError("ability is null!");
              return 0;
            }
            return data->levels
                .at(static_cast<size_t>(std::clamp(level, 0, static_cast<int32_t>(data->levels.size()) - 1)))
                .cost;
          };
          break;
        case AbilityParamTypes::RepeatTimes:
          cost = [](int32_t level) {
            return ProgressionSystem::UpgradePointCostPerAbilityParam(AbilityParamTypes::RepeatTimes, level);
          };
          break;
        default:
          break;
      }
      upgradeButton->InitButton(character, type, levels.current, levels.maximum, levels.limit, disabled, cost);
    }
  }
  if (downgradeButton) {
    // Read after InitButton, so that the downgrade button follows the state in which that call
    // left the upgrade button. Without an upgrade button the row's status decides.
    downgradeButton->SetActive(upgradeButton ? upgradeButton->IsActiveSelf() : shown);
    UpdateDowngradeButton();
  }
  if (levelBar) {
    levelBar->SetActive(levels.maximum > 0);
    if (levels.maximum > 0) levelBar->Init(levels.current, levels.maximum, levels.limit);
  }
}

void AbilityParam::UpdateDowngradeButton() {
  if (!downgradeButton || !downgradeButton->IsActiveSelf()) return;
  // Only levels above the original can be taken back. With an original level of 2 and a current
  // one of 4, two steps down are possible, and at 2 the button locks. A press on the locked button
  // goes to OnDowngradeDisabledPressed.
  downgradeButton->SetInteractable(upgradeStatus != UpgradeStatus::Disabled && originalParamLevel < currParamLevel);
}

// Changes the level in the shown hero or ability itself. No bound is checked here, so the buttons
// have to keep the level in range before they call. The row's own copies, currParamLevel among
// them, stay old until the row is refreshed.
void AbilityParam::UpdateLevel(int32_t delta) {
  if (characterStat) {
    // Vitality goes through the hero's own method; the other stats have their level changed in
    // place, with the stat's enum value as the index.
    if (*characterStat == CharacterStats::Vitality) {
      character->UpdateVitalityLevel(delta);
    } else {
      character->Data()->statLevels.at(static_cast<size_t>(*characterStat)) += delta;
    }
    return;
  }
  if (!ability) return;
  AbilityData& levels = ability->Data();
  switch (type) {
    case AbilityParamTypes::Damage:
      levels.damageLevel += delta;
      break;
    case AbilityParamTypes::Cooldown:
      levels.cooldownLevel += delta;
      break;
    case AbilityParamTypes::CriticalChance:
      levels.criticalChanceLevel += delta;
      break;
    case AbilityParamTypes::Range:
      levels.rangeLevel += delta;
      break;
    case AbilityParamTypes::BattleStatus:
      ability->SetBattleStatusLevel(ability->BattleStatusLevel() + delta);
      break;
    case AbilityParamTypes::RetaliatePower:
      levels.retaliatePowerLevel += delta;
      break;
    case AbilityParamTypes::Accuracy:
      levels.accuracyLevel += delta;
      break;
    case AbilityParamTypes::Var:
      // In a Var row the variable's id doubles as its index in the list of levels.
      levels.varsLevels.at(static_cast<size_t>(varId)) += delta;
      break;
    case AbilityParamTypes::RepeatTimes:
      levels.repeatLevel += delta;
      break;
    default:
      break;
  }
}

void AbilityParam::UpgradeClicked(OnUpgradeClickedEventArgs args) {
  // The level changes before the event is raised, so a listener that reads the hero or refreshes
  // the rows already sees the new one. The row does not redraw itself here.
  UpdateLevel(1);
  onUpgradeClicked({.cost = args.cost, .type = type});
}

void AbilityParam::DowngradePressed() {
  if (!upgradeButton) return;
  UpdateLevel(-1);
  const int32_t refund = upgradeButton->Downgrade();
  // A refund is reported as a negative cost: 3 points returned arrive as -3. A listener can
  // subtract the cost in both directions without asking which button was pressed.
  onUpgradeClicked({.cost = -refund, .type = type});
}

void AbilityParam::OnDowngradeDisabledPressed() {
  // At level 0 there is nothing to forget, so the press passes without a message.
  if (currParamLevel > 0) ShowErrorMessage("My lord, I heard you can forget training by using a memory stone");
}

// The message is spoken by the hero of the row. Without a hero or a dialog service it is dropped.
void AbilityParam::ShowErrorMessage(const std::string& text) {
  auto* dialogs = ProjectServicesLocator::TryLocate<IAlertDialogs>();
  if (!dialogs || !character) return;
  notificationDialog = dialogs->LoadDefaultDialog(character->BaseId(), text);
  if (notificationDialog) {
    // Once the player has closed the message the row forgets it, so HideParamInfo will not dismiss
    // it again.
    notificationDialog->onDismissed.Add(this, [this] { notificationDialog = {}; });
  }
}

void AbilityParam::HideParamInfo() {
  ShowExtraInfo(false);
  // The field is emptied before the dismissal, because the handler set in ShowErrorMessage writes
  // to the same field.
  if (const Weak<IAlertDialog> open = std::exchange(notificationDialog, {})) open->Dismiss(false);
}

std::string AbilityParam::DisabledReason() const { return upgradeButton ? upgradeButton->DisabledReason() : ""; }

void AbilityParam::SetDisabledReason(const std::string& reason) {
  if (upgradeButton) upgradeButton->SetDisabledReason(reason);
}

// Fills the rows that describe the hero's own statuses, and his immunities. Where a status is
// found for a scenery, boost or external row it is also kept in battleStatus, which makes the row
// open to taps and lets artifact modifiers be matched. The hero must be set, as Refresh has
// checked.
void AbilityParam::RefreshStatusRow(std::string& value, std::string& description, SpriteRef& sprite) {
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  switch (type) {
    case AbilityParamTypes::HeroScenaryEffect: {
      battleStatus = character->GetCharacterBattleScenaryStatus();
      if (!battleStatus) break;
      sprite = sprites.SpriteForStatus(battleStatus->Id());
      const StatModifier* first = battleStatus->FirstEffect();
      // An effect on the overworld is told by its name alone, with no power and no mention of
      // battles.
      if (first && first->DoesAffectsOverworld()) {
        description = battleStatus->Name();
      } else {
        std::string name = battleStatus->Name();
        // This one status shows the title of its scenery instead of a power. The value stays
        // empty, and so the percent sign is left out below.
        if (battleStatus->battleScenery && battleStatus->Id() == 8) {
          name = battleStatus->BattleSceneryTitle();
        } else {
          value = ToGamePercentString(battleStatus->FirstEffectPower());
        }
        // The percent sign belongs to the description, as the unit after the value. A value of 15
        // with the name Forest reads "15" and "% IN FOREST BATTLES"; without a value only "IN
        // FOREST BATTLES" remains.
        description = ToUpper((value.empty() ? "" : "% ") + std::string("In ") + name + " battles");
      }
      if (isActiveMarker) {
        const auto& active = character->ActiveOverworldStatuses();
        // The marker lights up when the status with this id is among those now active for the hero
        // on the overworld.
        isActiveMarker->SetActive(std::ranges::any_of(
            active, [this](const Ref<CharacterBattleStatus>& status) { return status->Id() == battleStatus->Id(); }));
      }
      break;
    }
    case AbilityParamTypes::OverworldAbility:
      if (const auto status = character->GetCharacterOverworldScenaryStatus(); status && status->FirstEffect()) {
        const StatModifier& effect = *status->FirstEffect();
        const StatModifier::DisplayValues shown = effect.GetDisplayValues(character.Get());
        value = shown.value;
        description = shown.label;
        sprite = sprites.SpriteForEffect(effect);
      }
      break;
    case AbilityParamTypes::HeroImmunities: {
      // All icons are cleared first, because the hero shown before may have had more immunities
      // than this one.
      for (const auto& immunityIcon : immunities) immunityIcon->SetActive(false);
      const std::vector<int32_t> ids = character->Immunities();
      // Stops at whichever list ends first. Seven immunities on five icons show the first five,
      // and the warning below reports the rest.
      for (size_t i = 0; i < ids.size() && i < immunities.size(); ++i) {
        immunities[i]->SetActive(true);
        immunities[i]->SetSprite(sprites.SpriteForStatus(ids[i]));
      }
      if (ids.size() > immunities.size()) VortisanLogger::LogWarning("AbilityParam: Too many immunities");
      description = "Immunity";
      break;
    }
    case AbilityParamTypes::HeroBoost:
      battleStatus = character->GetBoostStatus();
      if (battleStatus) {
        std::tie(value, description) = GameConsts::Characters::GetBattleStatusInfo(*battleStatus);
        sprite = sprites.SpriteForStatus(battleStatus->Id());
      }
      if (timerPlusButton) timerPlusButton->SetActive(false);
      // Forces the timer to be drawn: ShowBoostTimer skips a count equal to the last one, and that
      // may have been left by another hero.
      shownBoostSeconds = -1;
      ShowBoostTimer();
      break;
    case AbilityParamTypes::OverworldStatus:
      battleStatus = character->GetExternalOverworldScenaryStatus(varId);
      if (!battleStatus) break;
      sprite = sprites.SpriteForStatus(battleStatus->Id());
      // A difference this close to zero counts as none, and the row tells the status in words.
      // Otherwise the fraction is scaled to a percentage, so 0.25 is passed on as 25.
      if (std::abs(battleStatus->PowerDiff()) < 1e-5f) {
        description = ToUpper(battleStatus->Name() + ": " + battleStatus->Description());
      } else {
        value = ToGamePercentString(battleStatus->PowerDiff() * 100);
        description = ToUpper("% In " + battleStatus->Name() + " battles");
      }
      break;
    default:
      break;
  }
}

// Reads the row's content anew from the hero or ability and then recolours it. The order of the
// branches matters: BattleStatus is kept out of the status branch so that the ability can supply
// it, and HeroImmunities needs a branch of its own because its row type is a hero stat without a
// characterStat.
void AbilityParam::Refresh() {
  if (!IsActiveSelf()) return;
  if (isActiveMarker) isActiveMarker->SetActive(false);
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  // The texts start from what is on display, so a row that none of the branches reads is written
  // back unchanged.
  std::string value = valueText->GetText();
  std::string description = valueDescriptionText->GetText();
  SpriteRef sprite = icon ? icon->GetSprite() : SpriteRef();
  if (characterStat && character) {
    ReadStat(value, description);
  } else if (GetRowType() == RowType::Status && type != AbilityParamTypes::BattleStatus && character) {
    value.clear();
    description.clear();
    RefreshStatusRow(value, description, sprite);
  } else if (type == AbilityParamTypes::HeroImmunities && character) {
    value.clear();
    RefreshStatusRow(value, description, sprite);
  } else if (ability) {
    ReadAbility(sprites, value, description, sprite);
  }
  valueText->SetText(value);
  valueDescriptionText->SetText(description);
  // An empty sprite leaves the symbol chosen by Init in place.
  if (icon && sprite) icon->SetSprite(sprite);
  ShowLevelsAndModifiers();
}

void AbilityParam::ReadStat(std::string& value, std::string& description) const {
  switch (*characterStat) {
    case CharacterStats::Strength:
      // Attack and defence are rounded for display, so 41.6 reads 42. Vitality is shown below as
      // the health it gives, not as its level.
      value = std::to_string(RoundToInt(character->Attack()));
      break;
    case CharacterStats::Defense:
      value = std::to_string(RoundToInt(character->Defense()));
      break;
    case CharacterStats::Vitality:
      value = std::to_string(character->MaxHealth());
      break;
    case CharacterStats::Agility:
      value = std::to_string(character->Agility());
      break;
  }
  description = GameConsts::Characters::CharacterCard::StatToShortString(*characterStat);
}

void AbilityParam::ReadAbility(const AllAbilitySprites& sprites, std::string& value, std::string& description,
                               SpriteRef& sprite) {
  value.clear();
  description.clear();
  switch (type) {
    case AbilityParamTypes::Damage:
      // The sign goes into the unit and the symbol: -30 reads "30" with "HP" and the healing
      // sprite, while 30 reads "30" with "DMG".
      value = std::to_string(std::abs(ability->Damage()));
      description = ability->Damage() > 0 ? "DMG" : "HP";
      sprite = ability->Damage() < 1 ? sprites.healSprite : sprites.damageSprite;
      break;
    case AbilityParamTypes::Cooldown:
      value = Format("{0:0.0}", ability->Cooldown());
      description = "SEC";
      break;
    case AbilityParamTypes::CriticalChance:
      value = std::to_string(ability->CriticalChance());
      description = "%";
      break;
    case AbilityParamTypes::Range:
      value = ability->RangeType() == AbilityRangeType::Mass ? "All " : std::to_string(ability->Range().max);
      description = "RNG";
      break;
    case AbilityParamTypes::RangeType:
      value = RangeTypeName(ability->RangeType());
      description = ToUpper("Range Type");
      sprite = RangeTypeSprite(ability->RangeType());
      break;
    case AbilityParamTypes::BattleStatus:
      if (const auto status = ability->GetCurrentBattleStatus()) {
        value = status->Name();
        battleStatus = status;
        // Levels are stored from zero and shown from one, so level 0 reads LV1.
        description = Format("LV{0}", status->Level() + 1);
        sprite = sprites.SpriteForStatus(status->Id());
      }
      break;
    case AbilityParamTypes::Var:
      // An unknown variable leaves both texts empty. The value comes from the variable's data and
      // the label from its base.
      if (const auto* data = ability->VarData(varId)) {
        value = Format("{0}", ability->VarValue(*data));
        if (const auto* base = ability->VarBase(varId)) description = base->label;
        sprite = sprites.SpriteForAbilityVar(data->type);
      }
      break;
    case AbilityParamTypes::Passive:
      value = "0";
      description = ToUpper("Passive Ability");
      break;
    case AbilityParamTypes::RetaliatePower:
      // Retaliation is a share of the full power: 0.5 reads 50 with a percent sign.
      value = std::to_string(RoundToInt(ability->RetaliatePower() * 100));
      description = "%";
      break;
    case AbilityParamTypes::RetaliateSupress:
      description = ToUpper("No Enemy Retaliation");
      break;
    case AbilityParamTypes::RetaliateMulti:
      description = ToUpper("Multiple Retaliations");
      break;
    case AbilityParamTypes::RepeatTimes: {
      // The ability counts only the repeats after the first use: 0 gives "1 Time" and 2 gives "3
      // Times".
      const int32_t times = ability->RepeatTimes() + 1;
      value = std::to_string(times);
      description = times >= 2 ? "Times" : "Time";
      break;
    }
    case AbilityParamTypes::DerivedAbility:
      if (const auto& derived = ability->DerivedAbility()) {
        description = AbilityParamInfo::GetDerivedAbilityDescription(*ability, *derived);
        sprite = sprites.SpriteForAbility(*derived, AllAbilitySprites::Strength::Normal);
      }
      break;
    case AbilityParamTypes::Accuracy:
      value = std::to_string(RoundToInt(ability->Accuracy()));
      description = "ACR";
      break;
    default:
      VortisanLogger::LogWarning(Format("AbilityParam Refresh: Missing display info for {0}", type));
      break;
  }
}

// Brings the controls, the colours and the sub-stats up to date after the text. Colour is settled
// in two stages: first by pending levels, then by the artifact, whose mark overrides the first.
void AbilityParam::ShowLevelsAndModifiers() {
  if (upgradeButton && upgradeButton->IsActiveSelf()) upgradeButton->UpdateButtonState();
  if (levelBar && HasLevels(type) && (ability || characterStat)) {
    const Levels levels = GetCurrAndMaxLevels();
    // The copies are renewed here because UpdateLevel changes only the data behind them. The
    // colour and the downgrade button below depend on both numbers.
    currParamLevel = levels.current;
    originalParamLevel = levels.original;
    if (levelBar->IsActiveSelf()) levelBar->Reload(levels.current, levels.original);
  }
  // An original level of 2 and a current one of 3 give the colour of a pending upgrade; equal
  // levels give the template's. This has to come before ShowModifier, which copies the value's
  // colour to the unit when there is no mark.
  valueText->SetColor(originalParamLevel == currParamLevel ? defaultTextColor : POTENTIAL_UPGRADE_POINT_COLOR);
  UpdateDowngradeButton();
  if (artifact) {
    ShowModifiersForArtifact();
  } else {
    ShowModifier(ModifierMode::None);
  }
  ShowSubModifiers();
}

// Finds how the selected artifact touches this row. Status rows are matched through battleStatus,
// which Refresh fills while reading the text, so this has to run after it. When several modifiers
// concern the row the last one decides: a buff followed by a nerf shows as a nerf.
void AbilityParam::ShowModifiersForArtifact() {
  ModifierMode mode = ModifierMode::None;
  for (const StatModifier& modifier : artifact->modifiers) {
    const RowType rowType = GetRowType();
    const bool concerns =
        (rowType == RowType::Status && battleStatus && modifier.status == battleStatus->Id()) ||
        (rowType == RowType::Ability && ability && modifier.DoesAffectAbilityParam(*ability, type)) ||
        (rowType == RowType::HeroStats && characterStat && modifier.DoesAffectCharacterStat(*characterStat));
    if (!concerns) continue;
    // The harmful effect is tested first, so a modifier that adds or multiplies but does harm is
    // still shown as a nerf. Among the others, those two calculations count as a buff and any
    // other kind as something new.
    if (modifier.BuffOrNerfEffect() == BuffOrNerf::Nerf) {
      mode = ModifierMode::Nerf;
    } else if (modifier.calc == ModifyTypes::Add || modifier.calc == ModifyTypes::Mult) {
      mode = ModifierMode::Buff;
    } else {
      mode = ModifierMode::New;
    }
  }
  ShowModifier(mode);
}

// The icon is optional and the colour is not: a row without an icon still turns red for a nerf, or
// green for a buff or a new effect.
void AbilityParam::ShowModifier(ModifierMode mode) {
  modifierMode = mode;
  if (modifierIcon) {
    modifierIcon->SetActive(mode != ModifierMode::None);
    if (mode == ModifierMode::Buff) modifierIcon->SetSprite(modifierUp);
    if (mode == ModifierMode::Nerf) modifierIcon->SetSprite(modifierDown);
    if (mode == ModifierMode::New) modifierIcon->SetSprite(modifierNew);
  }
  if (mode == ModifierMode::None) {
    // Without a mark the unit reads as its value does: in the template's ink, or as a level still to be paid.
    valueDescriptionText->SetColor(valueText->GetColor());
    return;
  }
  const Color color = mode == ModifierMode::Nerf ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
  valueText->SetColor(color);
  valueDescriptionText->SetColor(color);
}

// Pairs the hero's modifiers for this parameter with the lines by position. With four lines and
// two modifiers, the first two are loaded and the others hidden; modifiers beyond the last line
// are not shown.
void AbilityParam::ShowSubModifiers() {
  if (!character || subStats.empty()) return;
  const std::vector<StatModifier> modifiers = character->GetSubModifiersForAbilityParam(type);
  size_t i = 0;
  for (; i < subStats.size() && i < modifiers.size(); ++i) {
    Color color = defaultTextColor;
    if (artifact) {
      // Taken as a copy on purpose, since its ability types may be narrowed below and the
      // artifact's own list must stay whole.
      for (StatModifier own : artifact->modifiers) {
        // A part names its one kind of attack: the artifact's effect is its own when it counters that kind too.
        if (!modifiers[i].abilityTypes.empty() && Contains(own.abilityTypes, modifiers[i].abilityTypes.front())) {
          own.abilityTypes = modifiers[i].abilityTypes;
        }
        // Power is left out of the comparison, because the hero's figure need not equal the
        // artifact's. An artifact that counters two kinds of attack, narrowed above to the one
        // this line names, can match it here and colour it.
        if (own.EqualsExceptPower(modifiers[i])) {
          color = modifiers[i].BuffOrNerfEffect() == BuffOrNerf::Nerf ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
        }
      }
    }
    subStats[i]->Load(modifiers[i], *character, color);
  }
  for (; i < subStats.size(); ++i) subStats[i]->SetActive(false);
}

void AbilityParam::ShowBoostTimer() {
  if (!timer || !character) return;
  const int32_t secondsLeft = character->BoostSecondsLeft();
  // Update calls this repeatedly, so the text is set only when the count of seconds has changed.
  if (secondsLeft == shownBoostSeconds) return;
  shownBoostSeconds = secondsLeft;
  timer->SetActive(secondsLeft > 0);
  if (secondsLeft > 0) timer->SetText(TimeFormatter::FormatSecondsText(secondsLeft));
}

void AbilityParam::Update() {
  // Only a running count goes on from here. A boost that had no seconds left when it was loaded is
  // therefore never hidden by the check below, and a row without a timer text keeps its count at
  // -1 and stops here too.
  if (type != AbilityParamTypes::HeroBoost || !character || shownBoostSeconds <= 0) return;
  ShowBoostTimer();
  // A boost with an end time is over when its count reaches nothing; one without lasts.
  if (shownBoostSeconds <= 0 && character->Data()->boostEndTime != 0) SetActive(false);
}

void AbilityParam::RowClicked() { ShowExtraInfo(true); }

// Opens the dialog for the row's status, or closes it. A call to show on a row without a status
// falls through to the closing part.
void AbilityParam::ShowExtraInfo(bool shouldShow) {
  if (shouldShow && battleStatus) {
    // Opened through LoadDialog and not LoadDialogWithStatus, so looking at a status from a row
    // does not record it as known to the player.
    const Weak<CharacterAbilityDialog> dialog = CharacterAbilityDialog::LoadDialog(character, {}, battleStatus, {});
    if (!dialog) return;
    statusDialog = &dialog->Object();
    dialog->onDismiss.Add(this, [this] { statusDialog = {}; });
    return;
  }
  // The field is emptied first, because dismissing the dialog runs the handler above, which writes
  // to it.
  if (const Weak<SceneObject> open = std::exchange(statusDialog, {})) {
    if (const Weak<CharacterAbilityDialog> dialog = open->Get<CharacterAbilityDialog>()) dialog->Dismiss();
  }
}

// Switches a visible row between its value and its explanation. Buttons, bar and immunity icons
// give way to the text and return with the value, which Refresh reads anew.
void AbilityParam::ShowInfo(bool shouldShow) {
  if (!IsActiveSelf()) return;
  const bool hasLevels = maxLevel > 0;
  if (upgradeButton) upgradeButton->SetActive(!shouldShow && upgradeStatus != UpgradeStatus::Hidden && hasLevels);
  if (downgradeButton) downgradeButton->SetActive(!shouldShow && upgradeStatus != UpgradeStatus::Hidden && hasLevels);
  if (levelBar) levelBar->SetActive(!shouldShow && hasLevels);
  // Only a row with a status has a dialog to open, so only such a row accepts taps, and only while
  // it is being explained.
  if (rowButton) rowButton->SetInteractable(shouldShow && battleStatus);
  const size_t immunityCount = character ? character->Immunities().size() : 0;
  for (size_t i = 0; i < immunities.size(); ++i) immunities[i]->SetActive(!shouldShow && i < immunityCount);
  if (!shouldShow) return Refresh();
  valueText->SetText("");
  std::string text;
  // The status comes first, even in an ability's row, because its full explanation is in the
  // dialog that a tap opens.
  if (battleStatus) {
    text = "Tap to view details";
  } else if (type == AbilityParamTypes::HeroImmunities) {
    text = "This hero will not be affected by these statuses";
  } else if (type == AbilityParamTypes::OverworldAbility) {
    const auto status = character ? character->GetCharacterOverworldScenaryStatus() : nullptr;
    text = status ? status->Description() : "Automatically applied";
  } else if (characterStat && !ability) {
    text = AbilityParamInfo::GetHeroStatInfo(*characterStat);
  } else if (ability) {
    text = AbilityParamInfo::GetAbilityParamInfo(*ability, type, varId);
  }
  valueDescriptionText->SetText(text);
}

void CharacterAbilityInfo::Bind(Binder& b) {
  b("abilityName", abilityName);
  b("abilityParams", abilityParams);
}

void CharacterAbilityInfo::LoadAbility(Ref<Character> shown, Ref<Ability> value) {
  // The same hero and ability serve as shown and as original, so no level counts as pending and
  // nothing can be taken back.
  LoadAbility({.shown = shown, .original = shown, .ability = value, .originalAbility = value});
}

void CharacterAbilityInfo::LoadAbility(const AbilityParam::Source& source) {
  ability = source.ability;
  // Init fills the visible rows with values again, so the next ShowInfo has to begin with the
  // explanations.
  isShowingInfo = false;
  if (!ability) return;
  abilityName->SetText(ability->Name());
  for (const auto& param : abilityParams) {
    if (param->GetRowType() == AbilityParam::RowType::HeroStats) {
      param->SetActive(false);
      continue;
    }
    // The reason is handed over before Init, so it is already in place when the upgrade button is
    // set up.
    param->SetDisabledReason(disabledReason);
    param->Init(source);
  }
}

void CharacterAbilityInfo::LoadHeroStats(Ref<Character> shown, Ref<Character> original,
                                         AbilityParam::UpgradeStatus status, Ref<ArtifactData> selectedArtifact,
                                         const IHeroTrainingPointsUnlockCondition* trainingCondition) {
  // Without both heroes there is nothing to compare, and the rows keep what they showed before.
  if (!shown || !original) return;
  ability = {};
  isShowingInfo = false;
  abilityName->SetText("Hero Stats");
  for (const auto& param : abilityParams) {
    // Status rows stay in the loop: Init shows those that the hero has and hides the ability's
    // BattleStatus, since no ability is passed.
    if (param->GetRowType() == AbilityParam::RowType::Ability) {
      param->SetActive(false);
      continue;
    }
    param->SetDisabledReason(disabledReason);
    // A locked condition replaces the general reason with its own. The status is changed for the
    // rest of the loop too, and as Disabled is not Hidden, each later row passes the same test and
    // gets the same reason. Hidden controls stay hidden whatever the condition says.
    if (status != AbilityParam::UpgradeStatus::Hidden && trainingCondition && !trainingCondition->IsUnlocked()) {
      param->SetDisabledReason(trainingCondition->LockedReasonText());
      status = AbilityParam::UpgradeStatus::Disabled;
    }
    param->Init({.shown = shown, .original = original, .status = status, .selectedArtifact = selectedArtifact});
  }
}

void CharacterAbilityInfo::Refresh() {
  isShowingInfo = false;
  // Rows that are not active ignore the call, so rows hidden by the last load stay hidden.
  for (const auto& param : abilityParams) param->Refresh();
}

void CharacterAbilityInfo::ShowInfo() {
  // The flag turns only after the loop, so that all rows receive the same request.
  for (const auto& param : abilityParams) param->ShowInfo(!isShowingInfo);
  isShowingInfo = !isShowingInfo;
}

void CharacterAbilityInfo::HideParamInfo() {
  for (const auto& param : abilityParams) param->HideParamInfo();
}

bool CharacterAbilityInfo::IsParamInfoShown() const {
  return std::ranges::any_of(abilityParams, [](const Weak<AbilityParam>& param) { return param->IsParamInfoShown(); });
}

std::string CharacterAbilityInfo::DisabledReason() const { return disabledReason; }

void CharacterAbilityInfo::SetDisabledReason(const std::string& reason) {
  // Kept as well as passed on, because both loaders hand it to the rows again on the next load,
  // which also removes a reason set by a training condition.
  disabledReason = reason;
  for (const auto& param : abilityParams) param->SetDisabledReason(reason);
}

}  // namespace velmora
