#include "screens/battle_view/defeat/defeat_popup.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/random/random_picks.h"
#include "engine/text/text.h"
#include "game/data/consts/battle_consts.h"
#include "game/heroes/character.h"
#include "game/party/player_characters_lookup_service.h"
#include "game/player/player.h"
#include "screens/battle_view/defeat/defeat_improvement_item.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

void DefeatPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("actionItemPrefab", actionItemPrefab);
  b("actionList", actionList);
  b("motivationText", motivationText);
  b.Optional("imagePrefabs", imagePrefabs);
  imagePrefabs.resize(ACTION_COUNT);
}

void DefeatPopup::Construct(ICampaignsUIController* campaigns, ICharacterCardUIController* characterCard) {
  campaignsUIController = campaigns;
  characterCardUIController = characterCard;
}

void DefeatPopup::Init(std::vector<Ref<Character>> party, Origin popupOrigin) {
  defeatedParty = std::move(party);
  origin = popupOrigin;
}

void DefeatPopup::OnEnabled() {
  ModalPopup::OnEnabled();
  if (!campaignsUIController && !characterCardUIController) {
    Construct(injectedCampaigns.TryGet(), injectedCharacterCard.TryGet());
  }
  if (defeatImprovementItems.empty()) CreateItems();
  motivationText->SetText(std::string(RandomElement(GameConsts::Battle::Defeat::MOTIVATION_TEXTS)));
  ShowDefeatPopup();
}

void DefeatPopup::CreateItems() {
  for (int32_t value = 0; value < ACTION_COUNT; ++value) {
    const auto action = static_cast<ImprovementAction>(value);
    const auto item = Instantiate<DefeatImprovementItem>(actionItemPrefab, actionList);
    const auto& texts = GameConsts::Battle::Defeat::ACTION_TEXTS[value];
    // The button asks for its advice at the tap, so that it acts on the party and origin of the current showing.
    item->Init(std::string(EnumName(action)), std::string(texts.button), std::string(texts.text), imagePrefabs[value],
               [this, action] { RunAction(action); });
    defeatImprovementItems.push_back(item);
  }
}

void DefeatPopup::RunAction(ImprovementAction action) const {
  auto providers = ActionProviders();
  providers.at(action)->OnClick();
}

void DefeatPopup::ShowDefeatPopup() {
  const std::vector<ImprovementAction> shown = GetRelevantActions();
  for (int32_t value = 0; value < static_cast<int32_t>(defeatImprovementItems.size()); ++value) {
    if (!defeatImprovementItems[value]) continue;
    defeatImprovementItems[value]->Object().SetActive(Contains(shown, static_cast<ImprovementAction>(value)));
  }
}

std::vector<Ref<Character>> DefeatPopup::LocalPlayerDefeatedParty() const {
  const Ref<Player> player = LocalPlayer();
  std::vector<Ref<Character>> own;
  if (!player) return own;
  const auto& lookup = player->CharactersLookupService().CharactersBySerialId();
  for (const Ref<Character>& member : defeatedParty) {
    if (!member) continue;
    if (Ref<Character> mine = lookup.Get(member->SerialId())) own.push_back(std::move(mine));
  }
  return own;
}

bool DefeatPopup::ShouldFilterOutDeadHeroes() const {
  const Ref<Player> player = LocalPlayer();
  return origin == Origin::Campaign && player && defeatedParty.size() != player->AllCharacters().size();
}

std::map<DefeatPopup::ImprovementAction, std::unique_ptr<DefeatActionProvider>> DefeatPopup::ActionProviders() const {
  const DefeatScreens screens{.screens = MapScreensManager::NullableInstance().Get(),
                              .partyMgmt = partyMgmt.TryGet(),
                              .characterCard = characterCardUIController,
                              .campaigns = campaignsUIController};
  const Ref<Player> player = LocalPlayer();
  const std::vector<Ref<Character>> party = LocalPlayerDefeatedParty();
  const bool filter = ShouldFilterOutDeadHeroes();
  std::map<ImprovementAction, std::unique_ptr<DefeatActionProvider>> providers;
  using enum DefeatImprovementAction;
  providers[ReviveCampaignHeroes] = std::make_unique<ReviveCampaignHeroesProvider>(screens, origin);
  providers[RecruitHero] = std::make_unique<RecruitProvider>(screens);
  providers[LevelUpHero] = std::make_unique<LevelUpProvider>(screens, player);
  providers[RankUpHero] = std::make_unique<RankUpProvider>(screens, player, party, filter);
  providers[EquipArtifact] = std::make_unique<EquipArtifactProvider>(screens, player, party, filter);
  providers[TrainHero] = std::make_unique<TrainHeroProvider>(screens, player, party, filter);
  providers[DoCampaignStages] = std::make_unique<DoCampaignStagesProvider>(screens, player);
  return providers;
}

std::vector<DefeatPopup::ImprovementAction> DefeatPopup::CurrentRelevantActions() const {
  std::vector<ImprovementAction> relevant;
  for (const auto& [action, provider] : ActionProviders()) {
    if (provider->IsConditionSatisfied()) relevant.push_back(action);
  }
  return relevant;
}

std::vector<DefeatPopup::ImprovementAction> DefeatPopup::GetRelevantActions() const {
  std::vector<ImprovementAction> actions = CurrentRelevantActions();
  if (static_cast<int32_t>(actions.size()) >= ACTIONS_TO_SHOW) {
    actions.resize(ACTIONS_TO_SHOW);
    return actions;
  }
  for (const ImprovementAction fill : DEFAULT_ACTIONS) {
    if (!Contains(actions, fill)) actions.push_back(fill);
  }
  const size_t count = actions.size() == MIN_ACTIONS_TO_SHOW ? MIN_ACTIONS_TO_SHOW : ACTIONS_TO_SHOW;
  if (actions.size() > count) actions.resize(count);
  return actions;
}

bool DefeatPopup::IsActionRelevant(ImprovementAction action) const { return Contains(GetRelevantActions(), action); }

}  // namespace velmora
