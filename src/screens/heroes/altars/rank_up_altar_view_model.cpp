/*
 * Works out how many orbs the offered heroes give the target and turns that sum into the altar's
 * texts, colours, bar and limits. Each hero is valued by OrbsAmountForSacrifice, and
 * GetOrbsToAddAfterSacrifice adds the values up for the bar, the action and the completion popup
 * alike, so the three agree while the offer is unchanged. The target's stored orbs come from the
 * player's balance. Most queries accept a missing target and fall back to zero, false, white or an
 * empty text.
 */
#include "screens/heroes/altars/rank_up_altar_view_model.h"

#include "screens/heroes/altars/altar_tutorial_data.h"

#include <cmath>

#include "core/math/mathf.h"
#include "core/ownership/scope_guard.h"
#include "game/data/consts/altar_consts.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "screens/heroes/card/card_upgrade_buttons.h"

namespace velmora {

namespace Consts = GameConsts::RankUpAltar;

constexpr int32_t MAX_RANK = GameConsts::Characters::MAX_RANK;

RankUpAltarViewModel::RankUpAltarViewModel()
    : ProgressAltarViewModel({Consts::GAME_SOURCE, Consts::SACRIFICE_NOT_ALLOWED_MESSAGE, /*showsSacrifices=*/false}) {}

// The balance is kept under the base id, so heroes that share a base id draw on one count. Without
// a target or a player it is 0.
int32_t RankUpAltarViewModel::GetTargetHeroOrbsAmount() const {
  const Ref<Player> player = GetPlayer();
  return targetCharacter && player ? player->GetEvoItemBalance(targetCharacter->BaseId()) : 0;
}

// OrbsAmountForSacrifice uses this for both sides: the sacrifice's value multiplies and the
// target's divides, so a target rarity must not map to zero.
float RankUpAltarViewModel::SacrificeHeroRarityMultiplier(ObjectRarity rarity) const {
  return DataLoader::GameEconomyData().sacrificeHeroRarityMultiplierMap[rarity];
}

// Needs a target, which it reads without a check; OrbsAmountForSacrifice makes sure of one first.
// The factors stack: with a same-class factor of 1.5 and a PvP sacrifice factor of 2, a PvP
// sacrifice of the target's class gets 3.
float RankUpAltarViewModel::GetCharacterOrbsMultiplier(const Character& sacrifice) const {
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  float multiplier = 1;
  if (sacrifice.ClassInfo().tomeClass == targetCharacter->ClassInfo().tomeClass) {
    multiplier = economy.orbsMultiplierSameClass;
  }
  if (sacrifice.IsPvpCharacter()) multiplier *= economy.orbsMultiplierSacrificePvP;
  if (targetCharacter->IsPvpCharacter()) multiplier *= economy.orbsMultiplierRankUpPvP;
  return multiplier;
}

int32_t RankUpAltarViewModel::OrbsAmountForSacrifice(const Character* sacrifice) const {
  if (!sacrifice || !targetCharacter) return 0;
  const GameEconomyDataObject& economy = DataLoader::GameEconomyData();
  const int32_t invested = GoldSystem::EvoItemsInvestedForCharacter(*sacrifice);
  // A duplicate of the target returns its invested orbs in full plus a flat bonus; no class, PvP,
  // rarity or diminishing factor touches it.
  if (sacrifice->BaseId() == targetCharacter->BaseId()) {
    return invested + economy.baseOrbsForDuplicateMap[sacrifice->Rarity()];
  }
  // With a multiplier of 1.5, a target rarity value of 2, a sacrifice rarity value of 1, 5 orbs
  // invested, a base of 10 and a diminisher of 0.5, this is 1.5 * (0.5 * (1 * 15 * 0.5)) = 5.625,
  // which rounds up to 6.
  const float value =
      GetCharacterOrbsMultiplier(*sacrifice) *
      ((1.0f / SacrificeHeroRarityMultiplier(targetCharacter->Rarity())) *
       (SacrificeHeroRarityMultiplier(sacrifice->Rarity()) *
        static_cast<float>(invested + economy.baseHeroOrbsValueMap[sacrifice->Rarity()]) * economy.valueDiminisher));
  return CeilToInt(value);
}

// Rounding happens per hero, before the sum: two heroes worth 3.2 each add 4 + 4 = 8, not 7.
int32_t RankUpAltarViewModel::GetOrbsToAddAfterSacrifice() const {
  int32_t orbs = 0;
  for (const Ref<Character>& sacrifice : sacrificedCharacters) orbs += OrbsAmountForSacrifice(sacrifice.Get());
  return orbs;
}

// Counts stored and offered orbs together: 80 stored and 25 offered meet a need of 100.
bool RankUpAltarViewModel::HasEnoughOrbsToRankUpAfterSacrifice() const {
  return targetCharacter &&
         GetTargetHeroOrbsAmount() + GetOrbsToAddAfterSacrifice() >= targetCharacter->EvoItemsToRankup();
}

// True when the stored orbs alone would pay for the rank but the target still has levels to gain
// in its present one. Offered heroes don't count here.
bool RankUpAltarViewModel::HasEnoughOrbsButNoLevels() const {
  return targetCharacter && targetCharacter->HasMoreLevels() &&
         GetTargetHeroOrbsAmount() >= targetCharacter->EvoItemsToRankup();
}

Color RankUpAltarViewModel::AdditionBadgeColor() const {
  return targetCharacter ? GameColors::CommonColorPalette::ColorForRarity(targetCharacter->Rarity()) : Color::WHITE;
}

Color RankUpAltarViewModel::CurrentLevelTextColor() const {
  return targetCharacter && targetCharacter->HasMoreLevels() ? Color(1, 0, 0, 1) : Color::WHITE;
}

bool RankUpAltarViewModel::IsAtDeadEnd() const {
  return targetCharacter && (targetCharacter->Rank() >= MAX_RANK || HasEnoughOrbsButNoLevels());
}

// Means something only once IsAtDeadEnd is true; without a target it gives the need-level text.
std::string RankUpAltarViewModel::DeadEndBeastText() const {
  return targetCharacter && targetCharacter->Rank() >= MAX_RANK ? Consts::BEAST_TEXT_MAX_RANK
                                                                : Consts::BEAST_TEXT_NEED_LEVEL;
}

// Keep these branches in step with AltarButtonType, which picks the altar the text sends the
// player to. Below the top rank both point to levelling; at the top rank, levels come before
// ascension.
std::string RankUpAltarViewModel::AltarButtonsText() const {
  if (!targetCharacter) return {};
  if (targetCharacter->Rank() < MAX_RANK) return Consts::ALTARS_TEXT_NEED_LEVEL(targetCharacter->DisplayMaxLevel());
  if (targetCharacter->HasMoreLevels()) return Consts::ALTARS_TEXT_LEVEL_UP;
  if (targetCharacter->HasMoreAscendLevels()) return Consts::ALTARS_TEXT_ASCEND;
  return {};
}

std::optional<AltarType> RankUpAltarViewModel::AltarButtonType() const {
  if (!targetCharacter) return std::nullopt;
  if (targetCharacter->Rank() < MAX_RANK || targetCharacter->HasMoreLevels()) return AltarType::LevelUp;
  if (targetCharacter->HasMoreAscendLevels()) return AltarType::Ascend;
  return std::nullopt;
}

std::string RankUpAltarViewModel::GetStepGuideText() const {
  if (!targetCharacter) return Consts::SELECT_HERO_TITLE;
  if (targetCharacter->Rank() >= GameConsts::Characters::MAX_RANK) return Consts::MAX_RANK_TITLE;
  // The top rank is ruled out first, so from here on the question is whether orbs or levels are
  // what holds the target back.
  if (!HasEnoughOrbsToRankUpAfterSacrifice()) return Consts::SACRIFICE_HERO_TITLE;
  return targetCharacter->HasMoreLevels() ? Consts::RANK_LIMIT_TITLE : Consts::READY_TITLE;
}

void RankUpAltarViewModel::OnInvokeRefreshEvents() {
  if (!targetCharacter) {
    sliderViewModel.SetState({0, 0, 0, 0});
    return;
  }
  // A maximum of 0 marks an empty bar, as the branch above leaves it when there is no target. It
  // is filled at once, without animation, and the offered orbs are left to a later refresh.
  if (sliderViewModel.CurrentState().maxValue == 0) {
    if (const Ref<Player> player = GetPlayer()) {
      sliderViewModel.SetState(
          GenericAnimatedSliderCharacterHelper::GetDefaultStateForCharacterOrbs(targetCharacter.Get(), *player));
    }
    return;
  }
  const AnimatedSliderState& current = sliderViewModel.CurrentState();
  // Only the addition moves; the maximum and the stored amount are carried over, so offering a
  // hero never looks like orbs already gained.
  sliderViewModel.AnimateState({0, current.maxValue, current.value, GetOrbsToAddAfterSacrifice()});
}

void RankUpAltarViewModel::OnMainActionPerformed() {
  isTopPanelChangeAllowed = false;
  // Lifts the block on every way out of this method, an exception included, so the top panel can't
  // stay locked after the action.
  const ScopeGuard allow([this] { isTopPanelChangeAllowed = true; });
  BaseAltarViewModel::OnMainActionPerformed();
}

BaseSacrificeCompletePopupViewModel& RankUpAltarViewModel::InitCompletionDialogViewModel() {
  // The action's copy of the hero from before the upgrade is set against the live target. The orb
  // sum is taken from the offered heroes at this moment, so clearing them earlier would report 0.
  completion.Init(ActionViewModel().OriginalCopy(), targetCharacter, GetOrbsToAddAfterSacrifice(), GetPlayer());
  return completion;
}

AltarActionViewModel& RankUpAltarViewModel::InitActionViewModel() {
  ReusedActionViewModel(action).Init(GetPlayer(), targetCharacter, sacrificedCharacters, analyticsManager.TryGet(),
                                     GetOrbsToAddAfterSacrifice(), freeRankUpProvider.TryGet());
  return *action;
}

void RankUpAltarViewModel::AddTutorialTagToHeroCell(engine::SceneObject& cell) {
  // The lesson is optional; without it the cell gets no tag.
  if (const RankUpAltarTutorialData* lesson = rankUpAltarTutorialData.TryGet()) {
    AddTutorialTag(cell, lesson->targetSelectTagId, lesson->targetSelectStep);
  }
}

}  // namespace velmora
