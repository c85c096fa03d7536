#include "screens/battle_view/defeat/defeat_action_providers.h"

#include <algorithm>

#include "game/data/consts/battle_consts.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/inventory/inventory_visuals.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {
namespace {

using Heroes = std::vector<Ref<Character>>;

template <class Pred>
Heroes Filter(const Heroes& heroes, Pred pred) {
  Heroes kept;
  std::ranges::copy_if(heroes, std::back_inserter(kept),
                       [&](const Ref<Character>& hero) { return hero && pred(*hero); });
  return kept;
}

}  // namespace

void DefeatActionProvider::FallbackAction() {
  if (screens.partyMgmt) screens.partyMgmt->ShowFormation();
}

void DefeatActionProvider::OnClick() {
  if (IsConditionSatisfied()) {
    OnClickAction();
  } else {
    FallbackAction();
  }
}

void ReviveCampaignHeroesProvider::OnClickAction() {
  if (screens.screens) screens.screens->ShowRevivePopupFromDefeatPopup();
}

bool LevelUpProvider::IsConditionSatisfied() const {
  if (!localPlayer) return false;
  const int32_t totalXp = localPlayer->InventoryTotalXP();
  return std::ranges::any_of(localPlayer->AllCharacters(), [&](const Ref<Character>& hero) {
    const CharacterWorldStatus status = hero->Status();
    return (status == CharacterWorldStatus::Party || status == CharacterWorldStatus::Resting) &&
           hero->ExperienceNeededForNextLevel() <= totalXp;
  });
}

// The reserves with the experience items chosen, so that the player can feed them to a hero at once.
void LevelUpProvider::OnClickAction() {
  if (screens.partyMgmt) (void)screens.partyMgmt->ShowFormation(InventoryCategory::XP, false, false);
}

Heroes OperatedHeroesProvider::OperatedHeroes() const {
  if (!localPlayer) return {};
  if (shouldFilterOutDeadHeroes)
    return Filter(localPlayer->AllCharacters(), [](const Character& hero) { return hero.IsAlive(); });
  return defeatedParty;
}

void OperatedHeroesProvider::ShowCard(Heroes heroes, CardStates state) const {
  if (!screens.characterCard || heroes.empty()) return;
  screens.characterCard->Show({.charactersToLoad = std::move(heroes), .state = state});
}

bool RankUpProvider::IsConditionSatisfied() const {
  return localPlayer && std::ranges::any_of(OperatedHeroes(), [&](const Ref<Character>& hero) {
           return localPlayer->CanRankUpCharacter(*hero);
         });
}

void RankUpProvider::OnClickAction() {
  const auto canRankUp = [&](const Character& hero) { return localPlayer->CanRankUpCharacter(hero); };
  const Heroes operated = OperatedHeroes();
  Heroes heroes = Filter(operated.empty() ? localPlayer->AllCharacters() : operated, canRankUp);
  if (heroes.empty()) {
    FallbackAction();
    return;
  }
  ShowCard(std::move(heroes), CardStates::ViewAndManage);
}

void RankUpProvider::FallbackAction() {
  const Ref<Character> closest =
      localPlayer
          ? localPlayer->ClosestCharacterToRankUp(defeatedParty.empty() ? localPlayer->AllCharacters() : defeatedParty)
          : Ref<Character>{};
  if (!closest || !screens.characterCard) {
    DefeatActionProvider::FallbackAction();
    return;
  }
  ShowCard({closest}, CardStates::ViewAndManage);
}

bool EquipArtifactProvider::IsConditionSatisfied() const {
  if (!localPlayer) return false;
  PlayerArtifactsManager& artifacts = localPlayer->ArtifactsManager();
  return std::ranges::any_of(OperatedHeroes(),
                             [&](const Ref<Character>& hero) { return artifacts.HasArtifactsToEquip(*hero); });
}

void EquipArtifactProvider::OnClickAction() {
  PlayerArtifactsManager& artifacts = localPlayer->ArtifactsManager();
  const auto hasSome = [&](const Character& hero) { return artifacts.HasArtifactsToEquip(hero); };
  Heroes heroes;
  if (shouldFilterOutDeadHeroes) {
    heroes = Filter(OperatedHeroes(), hasSome);
  } else if (defeatedParty.empty()) {
    heroes = Filter(localPlayer->AllCharacters(), hasSome);
  } else if (Heroes fought = Filter(defeatedParty, hasSome); !fought.empty()) {
    heroes = std::move(fought);
  } else if (Heroes anyone = Filter(localPlayer->AllCharacters(), hasSome); anyone.empty()) {
    heroes = defeatedParty;
  } else {
    heroes = std::move(anyone);
  }
  ShowCard(std::move(heroes), CardStates::ViewAndManage);
}

bool TrainHeroProvider::IsConditionSatisfied() const {
  return localPlayer && !localPlayer->CharactersThatCanBeTrained(OperatedHeroes()).empty();
}

void TrainHeroProvider::OnClickAction() {
  ShowCard(localPlayer->CharactersThatCanBeTrained(OperatedHeroes()), CardStates::Upgrade);
}

bool DoCampaignStagesProvider::IsConditionSatisfied() const {
  return localPlayer && localPlayer->HasAliveCharacters(GameConsts::Healing::PredefinedLabels::OFFLINE_CAMPAIGNS);
}

void DoCampaignStagesProvider::OnClickAction() {
  if (screens.campaigns) screens.campaigns->ShowCampaigns(false);
}

}  // namespace velmora
