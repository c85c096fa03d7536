/*
 * Answers the completion popup's questions by comparing two states of one hero, before and after
 * the upgrade. The base class derives the changed rows, the points, the artifact places and the
 * background from that pair; the ascend, rank-up and level-up models add their title, aura and,
 * for the last two, the gained amount and a slider state. Init must run before the queries, which
 * otherwise see no heroes and mostly answer with nothing.
 */
#include "screens/heroes/altars/sacrifice_complete_popup_view_model.h"

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/consts/altar_consts.h"
#include "game/data/enums/artifact_types.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/orb_areas.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/character_stats.h"
#include "game/player/player.h"
#include "game/shop/summons/tavern_type_extensions.h"

namespace velmora {

namespace Colors = GameColors::CommonColorPalette;

// The two must be separate objects. If both pointed to the same hero, every comparison below would
// find no difference.
void BaseSacrificeCompletePopupViewModel::Init(Ref<Character> before, Ref<Character> after) {
  characterBefore = std::move(before);
  characterAfter = std::move(after);
}

// Experience or orbs alone don't count: a hero that gained some but kept its level, rank and
// ascension is unchanged here, and the popup hides its rows.
bool BaseSacrificeCompletePopupViewModel::DidCharacterChange() const {
  if (!characterBefore || !characterAfter) return false;
  return characterBefore->Level() != characterAfter->Level() || characterBefore->Rank() != characterAfter->Rank() ||
         characterBefore->AscensionLevel() != characterAfter->AscensionLevel();
}

std::optional<LevelUpgradeType> BaseSacrificeCompletePopupViewModel::GetLevelUpgradeType() const {
  if (!characterBefore || !characterAfter) return std::nullopt;
  // The limit is checked first, so it wins when both have moved: a limit going from 30 to 40 gives
  // MaxLevel even if the shown level rose too.
  if (characterBefore->DisplayMaxLevel() != characterAfter->DisplayMaxLevel()) return LevelUpgradeType::MaxLevel;
  if (characterBefore->DisplayLevel() != characterAfter->DisplayLevel()) return LevelUpgradeType::Level;
  return std::nullopt;
}

bool BaseSacrificeCompletePopupViewModel::ShouldStatBeDisplayed(CharacterStats stat) const {
  return characterBefore && characterAfter &&
         characterBefore->GetStatValueByType(stat) != characterAfter->GetStatValueByType(stat);
}

// Upgrade points come first and hero points second, the order in which the view unpacks them.
// Going from 3 to 5 upgrade points with hero points unchanged gives {2, 0}.
std::pair<int32_t, int32_t> BaseSacrificeCompletePopupViewModel::GetGainedPoints() const {
  if (!characterBefore || !characterAfter) return {0, 0};
  return {characterAfter->UpgradePoints() - characterBefore->UpgradePoints(),
          characterAfter->HeroPoints() - characterBefore->HeroPoints()};
}

std::vector<ArtifactPositions> BaseSacrificeCompletePopupViewModel::GetGainedArtifactPositions() const {
  if (!characterBefore || !characterAfter) return {};
  return PlayerArtifactsManager::GetNewlyUnlockedArtifactPositions(*characterBefore, *characterAfter);
}

// A hero kind without scenery of its own stands where its orbs are sold.
BattleScenery BaseSacrificeCompletePopupViewModel::Background() const {
  if (!characterAfter) return BattleScenery::Woods;
  // A negative id means the hero has no scenery of its own; 0 is a valid one and is cast straight
  // to the enum.
  if (characterAfter->BattleSceneryId() >= 0) return static_cast<BattleScenery>(characterAfter->BattleSceneryId());
  // Both steps can come up empty, the hero having no primary area or the area no purchasable
  // tavern; either way the result is Woods.
  if (const std::optional<OrbAreas> area = characterAfter->BaseData().PrimaryOrbArea()) {
    if (const std::optional<TavernType> tavern = ToPurchasableTavernType(*area)) return GetBattleScenery(*tavern);
  }
  return BattleScenery::Woods;
}

std::string AscendSacrificeCompletePopupViewModel::Title() const { return GameConsts::AscensionAltar::ASCENDED_TITLE; }
Color AscendSacrificeCompletePopupViewModel::AuraColor() const { return Colors::ASCEND; }

void RankupSacrificeCompletePopupViewModel::Init(Ref<Character> before, Ref<Character> after, int32_t orbs,
                                                 Ref<Player> owner) {
  BaseSacrificeCompletePopupViewModel::Init(std::move(before), std::move(after));
  // Kept as passed in, because the amount can't be read off the two heroes.
  orbsGained = orbs;
  player = std::move(owner);
}

std::string RankupSacrificeCompletePopupViewModel::Title() const {
  // An offer too small for a rank still ends in this popup, under the gained-orbs title.
  const bool ranked = CharacterBefore() && CharacterAfter() && CharacterBefore()->Rank() != CharacterAfter()->Rank();
  return ranked ? GameConsts::RankUpAltar::RANKED_UP_TITLE : GameConsts::RankUpAltar::GAINED_ORBS_TITLE;
}

Color RankupSacrificeCompletePopupViewModel::AuraColor() const { return Colors::RANK_UP; }

std::optional<std::string> RankupSacrificeCompletePopupViewModel::AdditionText() const {
  return Format("+{0}", orbsGained);
}

std::optional<AnimatedSliderState> RankupSacrificeCompletePopupViewModel::CreateSliderViewModel() const {
  // The orb balance belongs to the player, not the hero, so without a player there is no state to
  // show.
  if (!player) return std::nullopt;
  return GenericAnimatedSliderCharacterHelper::GetDefaultStateForCharacterOrbs(CharacterAfter().Get(), *player);
}

void LevelUpSacrificeCompletePopupViewModel::Init(Ref<Character> before, Ref<Character> after, int32_t xp) {
  BaseSacrificeCompletePopupViewModel::Init(std::move(before), std::move(after));
  xpGained = xp;
}

std::string LevelUpSacrificeCompletePopupViewModel::Title() const {
  // Compares levels only, so experience that didn't complete a level gets the gained-XP title.
  const bool leveled = CharacterBefore() && CharacterAfter() && CharacterBefore()->Level() != CharacterAfter()->Level();
  return leveled ? GameConsts::LevelUpAltar::LEVELED_UP_TITLE : GameConsts::LevelUpAltar::GAINED_XP_TITLE;
}

Color LevelUpSacrificeCompletePopupViewModel::AuraColor() const { return Colors::LEVEL_UP; }

std::optional<std::string> LevelUpSacrificeCompletePopupViewModel::AdditionText() const {
  return "+" + ToGameString(xpGained, GameStringShortenFormatCondition::From100K);
}

std::optional<AnimatedSliderState> LevelUpSacrificeCompletePopupViewModel::CreateSliderViewModel() const {
  // Needs no player, unlike the orb slider: the state is built from the upgraded hero alone.
  return GenericAnimatedSliderCharacterHelper::GetDefaultStateForCharacterXp(CharacterAfter().Get());
}

}  // namespace velmora
