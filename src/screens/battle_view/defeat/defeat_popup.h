#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/di/inject.h"
#include "core/text/enum.h"
#include "screens/battle_view/defeat/defeat_action_providers.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class Character;
class DefeatImprovementItem;
class IPartyMgmtUIController;

// The ways to get stronger that the defeat popup can advise, in the order they are shown.
VELMORA_ENUM(DefeatImprovementAction, ReviveCampaignHeroes = 0, RecruitHero = 1, LevelUpHero = 2, RankUpHero = 3,
             EquipArtifact = 4, TrainHero = 5, DoCampaignStages = 6);

// After a lost battle: a word of encouragement and two or three ways to get stronger, each with a button that leads
// there.
class DefeatPopup : public ModalPopup, public IDefeatScreenView {
 public:
  std::string AnalyticsName() const override { return "DefeatPopup"; }
  using Origin = DefeatPopupOrigin;
  using ImprovementAction = DefeatImprovementAction;
  static constexpr int32_t ACTION_COUNT = 7;
  static constexpr int32_t MIN_ACTIONS_TO_SHOW = 2;
  static constexpr int32_t ACTIONS_TO_SHOW = 3;
  static inline const std::vector<ImprovementAction> DEFAULT_ACTIONS = {ImprovementAction::RankUpHero,
                                                                        ImprovementAction::EquipArtifact};

  void Bind(Binder& b) override;
  void Construct(ICampaignsUIController* campaigns, ICharacterCardUIController* characterCard);
  // Called before every showing.
  void Init(std::vector<Ref<Character>> party, Origin popupOrigin) override;
  void ShowDefeatPopup();

  // The local player's own heroes for those who lost; heroes that the player does not own are left out.
  std::vector<Ref<Character>> LocalPlayerDefeatedParty() const;
  bool ShouldFilterOutDeadHeroes() const;
  // Built anew from the current party and origin on every call.
  std::map<ImprovementAction, std::unique_ptr<DefeatActionProvider>> ActionProviders() const;
  std::vector<ImprovementAction> CurrentRelevantActions() const;
  std::vector<ImprovementAction> GetRelevantActions() const;
  bool IsActionRelevant(ImprovementAction action) const;

 protected:
  void OnEnabled() override;

 private:
  void CreateItems();
  void RunAction(ImprovementAction action) const;

  Inject<ICampaignsUIController> injectedCampaigns;
  Inject<ICharacterCardUIController> injectedCharacterCard;
  Inject<IPartyMgmtUIController> partyMgmt;

  Origin origin = Origin::Story;
  std::vector<Ref<Character>> defeatedParty;
  TemplateRef actionItemPrefab;
  Weak<SceneObject> actionList;
  Weak<Text> motivationText;
  std::vector<TemplateRef> imagePrefabs = std::vector<TemplateRef>(ACTION_COUNT);
  std::vector<Weak<DefeatImprovementItem>> defeatImprovementItems;
  ICampaignsUIController* campaignsUIController = nullptr;
  ICharacterCardUIController* characterCardUIController = nullptr;
};

}  // namespace velmora
