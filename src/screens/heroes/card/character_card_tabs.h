#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/view.h"
#include "game/heroes/abilities/ability_param_types.h"

namespace velmora {

namespace engine {
class Toggle;
}  // namespace engine
class CharacterAbilityInfo;
class CharacterCard;
class CharacterCardEquipment;
class IHeroTrainingPointsUnlockCondition;
class LoadCharacterAvatar;
class SummarizedAbility;
class TopPanelController;
class TutorialTag;
struct ArtifactData;
struct OnUpgradeClickedEventArgs;

// The card's tabs, beside the card on its object: an entry for the hero's own stats and one for each of its abilities,
// one of them chosen at a time; the panel of the chosen one's rows, whose levels spend the copy's points; the points'
// counter, gold while some are left; the top bar's currencies for what the rows spend; the figure acting out the entry
// chosen; and the lesson of training at the first level that the points can buy.
class CharacterCardTabs : public Component {
 public:
  void Bind(Binder& b) override;

  // The hero's entries laid out again; `forceTabReset` chooses the hero's own, as a new hero shows.
  void RefreshAbilities(bool forceTabReset);
  // The chosen entry's rows, the counter, the top bar and the figure, as the hero now stands.
  void AbilityValueChanged();
  // The counter and the entries as the copy's points and the artifact chosen, if any, now stand.
  void RefreshEntries(const Ref<ArtifactData>& selectedArtifact);
  // The counter and its button, but on a card that is only looked at.
  void ShowPoints();
  // A hero shown anew acts out the entry chosen, even the one chosen last.
  void ForgetPlayedEntry() { lastPlayedAnimation.reset(); }
  // While the card is on the stack, its rows' levels spend the copy's points.
  void SubscribeParams(bool subscribe);
  // Back closes a row's explanation first; false when none shows.
  bool BackPressed();
  std::string DisabledReason() const;
  void SetDisabledReason(const std::string& reason);

  // The controls of the template and the rows' events.
  void PlayerPressedToggle(bool isOn);
  void UpgradeSelected(OnUpgradeClickedEventArgs args);
  void AbilityParamPlusPressed(AbilityParamTypes type);
  // Switches the chosen ability's or the stats' rows between their values and their explanations.
  void ShowAbilityParamsInfo();
  void OnPointsButtonPressed();

 protected:
  void OnInjected() override;
  void OnCreated() override;
  void OnEnabled() override;

 private:
  std::optional<size_t> ChosenEntry() const;
  // The lesson of training points at the first level of a skill that the hero's points can buy.
  void PointTrainingTagAtFirstLevel(bool isHeroEntry);
  void UpdateTopPanel(bool isHeroEntry);
  void UpdatePointsInfo(size_t entryIndex);

  Inject<IHeroTrainingPointsUnlockCondition> heroTrainingPointsUnlockCondition;

  Weak<CharacterCard> card;
  Weak<CharacterCardEquipment> equipment;
  std::vector<Weak<SummarizedAbility>> summarizedAbilities;
  std::vector<Weak<Toggle>> summaryToggles;
  Weak<CharacterAbilityInfo> abilityInfo;
  Weak<SceneObject> pointsCounter;
  Weak<Text> pointsCounterText;
  Weak<Image> pointsCounterIcon;
  Weak<Button> pointsButton, infoButton;
  Weak<TopPanelController> topPanelController;
  Weak<LoadCharacterAvatar> avatarLoader;
  Weak<TutorialTag> skillLevelTag;
  // The entry whose animation the figure played last.
  std::optional<size_t> lastPlayedAnimation;
  bool isShowingHeroPoints = false;
  // The ability's rows, heard while the card is on the stack.
  Subscriptions heardOfParams{*this, Subscriptions::Until::Destroyed};
};

}  // namespace velmora
