#include "screens/party/party_mgmt_widgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/heroes/character.h"
#include "screens/heroes/list/all_heroes_cell.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

constexpr Color OK_TEXT = Color::WHITE;
constexpr Color ISSUE_TEXT = Color::FromRgba(0xff6b5eff);

}  // namespace

void PartyMgmtCell::Bind(Binder& b) {
  b("frame", frame);
  b("portrait", portrait);
  b("emptyMark", emptyMark);
  b("highlight", highlight);
  b("lockMark", lockMark);
  b("levelText", levelText);
  b("Pressed", &PartyMgmtCell::Pressed);
}

void PartyMgmtCell::Init(int32_t slotPosition, Ref<Character> hero) {
  position = slotPosition;
  character = std::move(hero);
  emptyMark->SetActive(!character);
  lockMark->SetActive(false);
  portrait->Object().SetActive(static_cast<bool>(character));
  levelText->Object().GetInParents<Image>()->Object().SetActive(static_cast<bool>(character));
  if (!character) {
    frame->SetSprite("ui/frame@common");
    return;
  }
  frame->SetSprite(RarityFrameSprite(character->Rarity()));
  portrait->SetSprite("portraits/" + character->CharClass());
  levelText->SetText(fmt::format("{0}", character->DisplayLevel()));
}

void PartyMgmtCell::SetHighlighted(bool value) { highlight->SetActive(value && !IsLocked()); }

void PartyMgmtCell::SetLocked(bool value) {
  lockMark->SetActive(value);
  if (value) emptyMark->SetActive(false);
}

void PartyMgmtCell::Pressed() {
  if (onPressed) onPressed(*this);
}

void BattleRuleVisuals::Bind(Binder& b) {
  b("ruleIcon", ruleIcon);
  b("anyHeroIcon", anyHeroIcon);
  b("statusIcon", statusIcon);
  b("ruleText", ruleText);
  b("additionalText", additionalText);
}

void BattleRuleVisuals::Init(const BattleRule& rule, RequirementStatus status) {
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
