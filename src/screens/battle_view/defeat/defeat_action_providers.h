#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "game/progress/explore_results/i_explore_result_screens.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"

namespace velmora {

class Character;
class ICampaignsUIController;
class IPartyMgmtUIController;
class MapScreensManager;
class Player;

// Where a piece of defeat advice leads. The screens are the scene's; any of them may be missing.
struct DefeatScreens {
  MapScreensManager* screens = nullptr;
  IPartyMgmtUIController* partyMgmt = nullptr;
  ICharacterCardUIController* characterCard = nullptr;
  ICampaignsUIController* campaigns = nullptr;
};

// One piece of advice after a defeat: whether it applies to the party that lost, and what its button does.
class DefeatActionProvider {
 public:
  explicit DefeatActionProvider(DefeatScreens screens) : screens(screens) {}
  virtual ~DefeatActionProvider() = default;

  virtual bool IsConditionSatisfied() const = 0;
  virtual void OnClickAction() = 0;
  // The advice no longer applies: the party formation.
  virtual void FallbackAction();
  void OnClick();

 protected:
  DefeatScreens screens;
};

class ReviveCampaignHeroesProvider : public DefeatActionProvider {
 public:
  ReviveCampaignHeroesProvider(DefeatScreens screens, DefeatPopupOrigin origin)
      : DefeatActionProvider(screens), origin(origin) {}
  bool IsConditionSatisfied() const override { return origin == DefeatPopupOrigin::Campaign; }
  void OnClickAction() override;

 private:
  DefeatPopupOrigin origin;
};

// New heroes are not advised: recruiting is never offered.
class RecruitProvider : public DefeatActionProvider {
 public:
  using DefeatActionProvider::DefeatActionProvider;
  bool IsConditionSatisfied() const override { return false; }
  void OnClickAction() override {}
};

class LevelUpProvider : public DefeatActionProvider {
 public:
  LevelUpProvider(DefeatScreens screens, Ref<Player> localPlayer)
      : DefeatActionProvider(screens), localPlayer(std::move(localPlayer)) {}
  bool IsConditionSatisfied() const override;
  void OnClickAction() override;

 private:
  Ref<Player> localPlayer;
};

// The advice that works on the heroes who fought, or on all who still stand after a campaign fought by a part of them.
class OperatedHeroesProvider : public DefeatActionProvider {
 public:
  OperatedHeroesProvider(DefeatScreens screens, Ref<Player> localPlayer, std::vector<Ref<Character>> defeatedParty,
                         bool shouldFilterOutDeadHeroes)
      : DefeatActionProvider(screens),
        localPlayer(std::move(localPlayer)),
        defeatedParty(std::move(defeatedParty)),
        shouldFilterOutDeadHeroes(shouldFilterOutDeadHeroes) {}

 protected:
  std::vector<Ref<Character>> OperatedHeroes() const;
  void ShowCard(std::vector<Ref<Character>> heroes, CardStates state) const;

  Ref<Player> localPlayer;
  std::vector<Ref<Character>> defeatedParty;
  bool shouldFilterOutDeadHeroes;
};

class RankUpProvider : public OperatedHeroesProvider {
 public:
  using OperatedHeroesProvider::OperatedHeroesProvider;
  bool IsConditionSatisfied() const override;
  void OnClickAction() override;
  // The hero nearest to a rank up, or the formation when there is none.
  void FallbackAction() override;
};

class EquipArtifactProvider : public OperatedHeroesProvider {
 public:
  using OperatedHeroesProvider::OperatedHeroesProvider;
  bool IsConditionSatisfied() const override;
  void OnClickAction() override;
};

class TrainHeroProvider : public OperatedHeroesProvider {
 public:
  using OperatedHeroesProvider::OperatedHeroesProvider;
  bool IsConditionSatisfied() const override;
  void OnClickAction() override;
};

class DoCampaignStagesProvider : public DefeatActionProvider {
 public:
  DoCampaignStagesProvider(DefeatScreens screens, Ref<Player> localPlayer)
      : DefeatActionProvider(screens), localPlayer(std::move(localPlayer)) {}
  bool IsConditionSatisfied() const override;
  void OnClickAction() override;

 private:
  Ref<Player> localPlayer;
};

}  // namespace velmora
