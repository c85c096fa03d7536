#include "screens/party/party_mgmt_widgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/object_rarity.h"
#include "game/heroes/character.h"
#include "game/player/economy/gold_system.h"
#include "screens/heroes/list/all_heroes_cell.h"
#include "screens/party/hero_stage.h"
#include "screens/party/upgrade_badges.h"
#include "screens/party/xp_slider_timer.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/theme/button_looks.h"

namespace velmora {

namespace {

constexpr Color OK_TEXT = Color::WHITE;
constexpr Color ISSUE_TEXT = Color::FromRgba(0xff6b5eff);
constexpr Color XP_TEXT = Color::FromRgba(0x6fc3ffff);

}  // namespace

void PartyMgmtCell::Bind(Binder& b) {
  b("frame", frame);
  b("portrait", portrait);
  b("emptyMark", emptyMark);
  b("highlight", highlight);
  b("lockMark", lockMark);
  b("levelText", levelText);
  b("limitIcon", limitIcon);
  b("infoText", infoText);
  b("statusBadge", statusBadge);
  b("statusIcon", statusIcon);
  b("xpSlider", xpSlider);
  b("upgradeNotification", upgradeNotification);
  b.Optional("heroStage", heroStage);
  b.Optional("selectedMark", selectedMark);
  b.Optional("dismissButton", dismissButton);
  b.Optional("upgradeButton", upgradeButton);
  b.Optional("skipButton", skipButton);
  b("SkipButtonPressed", &PartyMgmtCell::SkipButtonPressed);
  b("DismissButtonPressed", &PartyMgmtCell::DismissButtonPressed);
  b("UpgradeButtonPresssed", &PartyMgmtCell::UpgradeButtonPresssed);
  b("Pressed", &PartyMgmtCell::Pressed);
}

void PartyMgmtCell::Init(int32_t slotPosition, Ref<Character> hero, CellLimit cellLimit,
                         std::optional<CharacterWorldStatus> panelStatus) {
  position = slotPosition;
  character = std::move(hero);
  limit = cellLimit;
  lockMark->SetActive(false);
  SetInfo({}, Color::WHITE);
  portrait->Object().SetActive(static_cast<bool>(character));
  upgradeNotification->SetCharacter(character);
  const bool trainingHere = character && character->Status() == CharacterWorldStatus::TrainingGrounds &&
                            panelStatus == CharacterWorldStatus::TrainingGrounds;
  xpSlider->onButtonPressed.RemoveAll(this);
  if (trainingHere) xpSlider->onButtonPressed.Add(this, &PartyMgmtCell::LevelUpPressed);
  xpSlider->SetCharacter(trainingHere ? character : Ref<Character>{});
  ShowLimit();
  // On a page of the reserves, a hero at work shows where it is.
  const bool atWork = character && panelStatus == CharacterWorldStatus::Reserves &&
                      character->Status() != CharacterWorldStatus::Reserves &&
                      character->Status() != CharacterWorldStatus::Init;
  statusBadge->SetActive(atWork);
  if (atWork) {
    statusIcon->SetSprite(PrefabeStoreManager::Instance().SpriteForWorldStatus(
        character->Status(), character->UniqueAssignmentLocation().mapID));
  }
  state = States::Default;
  if (heroStage) heroStage->SetDefaultColorForCharacter(character.Get());
  Refresh();
  if (!character) {
    frame->SetSprite("ui/frame@common");
    return;
  }
  frame->SetSprite(RarityFrameSprite(character->Rarity()));
  portrait->SetSprite("portraits/" + character->CharClass());
  levelText->SetText(fmt::format("{0}", character->DisplayLevel()));
}

void PartyMgmtCell::ShowLimit() {
  const bool open = !character && !IsLocked();
  SpriteRef emblem;
  if (open && limit.type) {
    const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
    switch (*limit.type) {
      case BattleRuleType::Faction:
        if (const auto index = static_cast<size_t>(limit.value); index < store.characterFactions.size()) {
          emblem = store.characterFactions[index].sprite;
        }
        break;
      case BattleRuleType::Class:
        emblem = store.characterClasses.At(limit.value);
        break;
      default:
        VortisanLogger::LogError(
            fmt::format("Unsupported limit type in party mgmt cell {0}", static_cast<int32_t>(*limit.type)));
        break;
    }
  }
  limitIcon->Object().SetActive(static_cast<bool>(emblem));
  if (emblem) limitIcon->SetSprite(emblem);
  // The emblem says what the place takes, in place of the plain mark of an empty place.
  emptyMark->SetActive(open && !emblem);
}

void PartyMgmtCell::LevelUpPressed() {
  if (!character || !character->TrainingLevelUpIfApplicable()) return;
  SayOver("Level Up!", XP_TEXT);
  levelText->SetText(fmt::format("{0}", character->DisplayLevel()));
  xpSlider->SetCharacter(character);
  upgradeNotification->SetCharacter(character);
}

void PartyMgmtCell::SetInfo(const std::string& text, Color color) {
  infoText->Object().GetInParents<Image>()->Object().SetActive(!text.empty());
  infoText->SetText(text);
  infoText->SetColor(color);
}

void PartyMgmtCell::SayOver(const std::string& words, Color color) {
  // Outside the scrolling panels that would cut the words, and out of the flow of what holds them.
  const auto scroll = Object().GetInParents<ScrollView>();
  const Weak<SceneObject> container =
      scroll && scroll->Object().Parent() ? scroll->Object().Parent() : Weak<SceneObject>(&Object());
  const auto alert = QuickAlertDialog::LoadQuickAlert(words, color, container);
  if (!alert) return;
  LayoutRules rules = alert->Object().Rules();
  rules.floating = true;
  alert->Object().SetRules(rules);
  // Over the place's row, in the middle of the panels so that the words fit.
  const Vector2 at = Object().WorldPosition();
  alert->Object().SetWorldPosition(scroll ? Vector2{scroll->Object().WorldPosition().x, at.y} : at);
}

void PartyMgmtCell::SetHighlighted(bool value) {
  highlight->SetActive(value && !IsLocked());
  UpdateStage();
}

void PartyMgmtCell::SetState(States value) {
  state = value;
  Refresh();
}

void PartyMgmtCell::Refresh() {
  const bool selected = character && state == States::Selected;
  if (selectedMark) selectedMark->SetActive(selected);
  if (dismissButton) dismissButton->SetActive(character && allowDismissHero && allowDismissHero(*this));
  UpdateSkipButton();
  const bool skip = ShowsSkip();
  const bool upgrade = selected && !skip && allowUpgradeHeroButton && allowUpgradeHeroButton(*this);
  if (upgradeButton) upgradeButton->SetActive(upgrade);
  // The upgrade button stands where the level is written.
  levelText->Object().GetInParents<Image>()->Object().SetActive(character && !upgrade && !skip);
  UpdateStage();
}

bool PartyMgmtCell::ShowsSkip() const {
  return skipButton && character && state == States::Selected &&
         character->Status() == CharacterWorldStatus::Training && character->StatusSecondsLeft() > 0;
}

void PartyMgmtCell::UpdateSkipButton() {
  if (!skipButton) return;
  const bool shown = ShowsSkip();
  skipButton->Object().SetActive(shown);
  if (!shown) return;
  const bool free = GoldSystem::AllowFreeSkipTrainigForHero(*character);
  SetSmallButtonState(*skipButton, free ? PurchaseCurrency::Gold : PurchaseCurrency::Diamonds);
  if (const auto label = skipButton->Object().GetInChildren<Text>()) label->SetText(free ? "Free Skip" : "Skip");
}

void PartyMgmtCell::CharacterActionPressed(CellAction action) {
  if (onCellActionPressed) onCellActionPressed(*this, action);
}

void PartyMgmtCell::HandleLocked(CharacterWorldStatus status) {
  if (status != CharacterWorldStatus::TrainingGrounds) SayOver("Locked...", Color::WHITE);
}

// The platform is lit under the place chosen and grey under a place not open yet.
void PartyMgmtCell::UpdateStage() {
  if (!heroStage) return;
  using Look = HeroStage::PlatformSelectionType;
  const bool lit = highlight->IsActiveSelf() || IsSelected();
  heroStage->SetStageColor(IsLocked() ? Look::Disabled : lit ? Look::Selected : Look::Default);
}

void PartyMgmtCell::SetLocked(bool value) {
  lockMark->SetActive(value);
  UpdateStage();
  if (value) {
    emptyMark->SetActive(false);
    limitIcon->Object().SetActive(false);
  }
}

void BattleRuleVisuals::Bind(Binder& b) {
  b("toggle", toggle);
  b("ruleIcon", ruleIcon);
  b("anyHeroIcon", anyHeroIcon);
  b("statusIcon", statusIcon);
  b("ruleText", ruleText);
  b("additionalText", additionalText);
}

void BattleRuleVisuals::Init(const BattleRule& shownRule, RequirementStatus status) {
  rule = shownRule;
  const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
  const bool anyHero = rule.type == BattleRuleType::Hero && rule.characterId == 0;
  anyHeroIcon->Object().SetActive(anyHero);
  ruleIcon->Object().SetActive(!anyHero);
  const bool ok = status == RequirementStatus::OK;
  statusIcon->SetSprite(ok ? store.resultOK : store.resultIssue);
  ruleText->SetColor(ok ? OK_TEXT : ISSUE_TEXT);
  if (rule.minCharacterLevel >= 2) {
    additionalText->SetText(fmt::format("Level {0}", rule.minCharacterLevel));
  } else if (rule.minCharacterRank >= 2) {
    additionalText->SetText(fmt::format("Rank {0}", rule.minCharacterRank));
  } else {
    additionalText->SetText("Any Level");
  }
  switch (rule.type) {
    case BattleRuleType::Hero:
    case BattleRuleType::ExcludeHero: {
      if (rule.characterId < 1) {
        if (rule.type == BattleRuleType::Hero) ruleText->SetText("Any Hero");
        return;
      }
      const Ref<Character> shown = Character::CreateWithBaseInitials(rule.characterId);
      const std::string prefix = rule.type == BattleRuleType::ExcludeHero ? "Not " : "";
      ruleText->SetText(prefix + shown->DisplayName());
      ruleIcon->SetSprite("heads/" + shown->CharClass());
      return;
    }
    case BattleRuleType::Faction: {
      const auto index = static_cast<size_t>(rule.faction);
      const bool known = index < store.characterFactions.size();
      ruleText->SetText(
          fmt::format("{0} only", known ? store.characterFactions[index].name : std::string(EnumName(rule.faction))));
      if (known) ruleIcon->SetSprite(store.characterFactions[index].sprite);
      return;
    }
    default:
      VortisanLogger::LogWarning(
          fmt::format("BattleRuleVisuals: Unhandled battle rule type {0}", static_cast<int32_t>(rule.type)));
      return;
  }
}

}  // namespace velmora
