#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

class AltarButtonView;
class AscendButtonViewModel;
class BigActionButton;
class CharacterCardEquipment;
class CharacterCardTabs;
class CharacterCardTraining;
class CharacterDescriptionDialog;
class CharacterStars;
class HeroBar;
class HeroUpgradeOfferCardButton;
class CharacterTrainingBarView;
class HeroOrbsSlider;
class IAlertDialogs;
class CharacterFractionedProgressView;
class CharacterFractionedProgressViewModel;
class CharacterInputBox;
class IAlertDialog;
class ICharacterTrainingBarViewModel;
class IPlayerViewingContextManager;
class ISeasonManager;
class IUnlockConditionsManager;
class LevelUpButtonViewModel;
class LoadCharacterAvatar;
class RankupButtonViewModel;
class RarityLabel;
class SacrificeLockView;
class SacrificeLockViewModel;

// Whatever a card opened with: handed to the stack, and kept there for a card that a later one covers.
struct CharacterCardStateData {
  std::vector<Ref<Character>> charactersToLoad;
  Ref<Character> currCharacter;
  CardStates state = CardStates::ViewAndManage;
  std::optional<PlayerViewingContext> playerViewingContext;
  std::string upgradeDisabledReason;
  std::function<void()> onDismissAction;
  std::function<void(Ref<Character>)> onRecruitButtonPressedAction;
  bool shouldShowRankupDialog = false;
};

// Marks the work that the card starts for one presentation; it is cancelled when the card leaves the stack, and every
// presentation gets a fresh one.
struct CardCancellation {
  bool isCancelled = false;
};

// One hero at a time, from the list that its opener hands in: name, level, stars, rarity and class, the stats and
// abilities with their parameters, the artifacts, the pending training and its price, and the ways to the altars.
// Points are spent on a copy of each hero; training pays for the difference and gives it to the hero itself.
//
// It keeps the heroes and their copies, its opening and closing, the hero's presentation and its buttons, and the
// actions that lead elsewhere (the altars, the orbs, renaming, recruiting), and tells the components beside it on its
// object what to show: its tabs, an entry for the hero's stats and one for each ability with the chosen one's rows
// (`CharacterCardTabs`), the hero's artifacts (`CharacterCardEquipment`), and the training and the levels bought with
// XP items (`CharacterCardTraining`). They change the hero and ask the card to show it again.
class CharacterCard : public PresentableScreen {
 public:
  using StateData = CharacterCardStateData;

  static constexpr char INVALID_HERO[] = "Hmm... There was a problem looking at that hero.";
  static constexpr char UNSUPPORTED_HERO[] =
      "This hero isn't available in your version, please make sure to update to the latest version";
  static constexpr char UNIQUE_TEXT[] = "This hero is unique and can only be recruited once to your army";

  void Bind(Binder& b) override;

  bool IsSingleInstance() const override { return true; }
  ScreenState SaveState() override;
  void LoadState(const ScreenState& state) override;
  void OnScreenStart() override;
  void OnScreenStop() override;
  void OnGainedFocus() override;
  void OnLostFocus() override;
  void OnScreenClosing() override;
  bool OnBackCloseAttempt() override;
  void HandleBackPressed() override { BackPressed(); }
  void BackPressed();

  bool IsShowing() const { return isShowing; }
  std::string UpgradeDisabledReason() const;
  void SetUpgradeDisabledReason(const std::string& reason);

  // The originals and their copies, in the same order.
  const std::vector<Ref<Character>>& Characters() const { return charactersList; }
  const std::vector<Ref<Character>>& CharactersListCopy() const { return charactersListCopy; }
  int32_t CurrCharacterIndex() const { return currCharacterIndex; }
  Ref<Character> CurrCharacterOriginal() const;
  Ref<Character> CurrCharacterCopy() const;
  CardStates State() const { return state; }
  bool IsPlayerHero() const;
  // A hero of the player's own, looked at or upgraded, may be locked against sacrifice unless it is unique.
  bool ShouldDisplaySacrificeLock() const;
  // A unique hero that the player already has cannot be recruited again.
  bool IsCopyCharUniqueAndExists() const;
  bool IsViewMode() const { return state == CardStates::ReadOnly; }
  const Ref<CardCancellation>& CancellationSource() const { return cancellationSource; }
  Weak<IAlertDialog> AlertDialog() const { return alertDialog; }
  Ref<Player> GetLocalPlayer() const { return LocalPlayer(); }

  // What the components beside the card ask of it once they changed the hero: the hero shown again, from its avatar
  // on, or its stats, its buttons and its chosen entry refreshed; and its sounds and its dialogs.
  void ShowCharacter(bool shouldRefresh);
  void RefreshCharacterCard();
  void RefreshAllPresentedStats();
  void UpdateBasicInfo();
  void UpdateCardButtons();
  void RefreshTrainingBar();
  void PlayClip(const std::string& clip);
  // The card's dialog, which back dismisses first; none clears it.
  void SetAlertDialog(Weak<IAlertDialog> dialog);
  void ShowDefaultDialog(int32_t speakerId, const std::string& text);
  // The copy of the hero shown is made again from the hero, whom XP items gave levels.
  void CopyShownHeroAgain(const Character& hero);
  // A point spent or an artifact put on, another entry chosen, and a tap on paging or a slot opened for editing.
  std::string statChangeClip = "ui/stat_change";
  std::string abilityChangeClip = "ui/ability_change";
  std::string buttonTapClip = "ui/tap";

  // Controls of the template.
  void PrevButtonPressed();
  void NextButtonPressed();
  void CloseCard() { Close(); }
  void OnRankupClicked();
  void OnLevelUpClicked();
  void OnAscensionClicked();
  void GetMoreOrbs();
  // In place of the orbs slider, for a kind that joins for its orbs and that the player lacks.
  void ShowRecruitProgress(const Ref<Character>& original);
  void RenamePressed();
  void HeroNameChange(std::string name);
  void UniqueRibbonPressed();
  void OnInfoButtonClicked();
  void RecruitButtonPressed();
  void HeroPressed(LoadCharacterAvatar& avatar);

  Event<Ref<Character>> recruitButtonPressed;
  Event<> onDismiss;

 protected:
  void OnInjected() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // A hero in the training grounds gains its experience as time goes: its bar follows it frame by frame.
  void Update() override;
  bool Init(StateData data);
  int32_t GetCharIndex(const std::vector<Ref<Character>>& heroes, const Ref<Character>& current) const;
  std::vector<Ref<Character>> CreateCopyCharacters(const std::vector<Ref<Character>>& heroes, CardStates forState,
                                                   const std::optional<PlayerViewingContext>& context);
  void InitActionCallbacks(std::function<void()> dismiss, std::function<void(Ref<Character>)> recruit);
  bool IsValid();
  void UpdateColors();
  void HandleOnPlayerEvoItemsChanged() { ShowCharacter(true); }

  Inject<IPlayerViewingContextManager> viewingContextManager;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<ICharacterTrainingBarViewModel> trainingBarViewModel;
  Inject<ISeasonManager> seasonManager;
  Inject<IProjectContextSignalBus> projectSignalBus;

  std::vector<Ref<Character>> charactersList;
  std::vector<Ref<Character>> charactersListCopy;
  int32_t currCharacterIndex = 0;
  CardStates state = CardStates::ViewAndManage;
  std::optional<PlayerViewingContext> playerViewingContext;
  std::vector<int32_t> statusesToKeep;
  bool shouldShowRankStuff = false;
  Weak<IAlertDialog> alertDialog;
  bool wasInitSuccessful = false;
  bool isShowing = false;
  bool shouldShowRankupDialog = false;
  Ref<CardCancellation> cancellationSource;
  std::function<void()> onDismissAction;
  std::function<void(Ref<Character>)> onRecruitButtonPressedAction;
  Ref<LevelUpButtonViewModel> levelUpViewModel;
  Ref<RankupButtonViewModel> rankUpViewModel;
  Ref<AscendButtonViewModel> ascendViewModel;
  Ref<SacrificeLockViewModel> sacrificeLockViewModel;

  Weak<CharacterTrainingBarView> trainingBarView;
  Weak<CharacterStars> stars;
  Weak<HeroBar> heroBars;
  Weak<HeroOrbsSlider> orbsSlider;
  Weak<SceneObject> orbsSliderContainer;
  Weak<CharacterFractionedProgressView> recruitProgress;
  Ref<CharacterFractionedProgressViewModel> recruitViewModel;
  Inject<IAlertDialogs> alertDialogsForRecruit;
  // The artifacts of the hero, beside the card on its object.
  Weak<CharacterCardEquipment> equipment;
  // The training and the levels bought with XP items, beside the card on its object.
  Weak<CharacterCardTraining> training;
  // Its entries, as tabs of the hero's stats and abilities, beside the card on its object.
  Weak<CharacterCardTabs> tabs;
  Weak<Text> nameText;
  Weak<HeroUpgradeOfferCardButton> heroUpgradeOfferButton;
  Weak<Image> platformImage;
  Weak<Image> classImage;
  Weak<Text> levelText;
  Weak<LoadCharacterAvatar> avatarLoader;
  Weak<BigActionButton> bigActionButton;
  Weak<SceneObject> prevButton, nextButton;
  Weak<CharacterInputBox> renameBox;
  Weak<SceneObject> renameButton;
  Weak<SceneObject> uniqueRibbon;
  Weak<Button> xpPlusButton;
  Weak<SacrificeLockView> sacrificeLockView;
  Weak<CharacterDescriptionDialog> descriptionDialog;
  Weak<Image> backgroundImage;
  Weak<Image> titleRarityBackground;
  Weak<RarityLabel> rarityLabel;
  Weak<AltarButtonView> levelUpButtonView, rankUpButtonView, ascendButtonView;
  Weak<SceneObject> progressionButtons;
  Weak<Button> getMoreOrbsButton, infoButton;
};

// Presents the one hero card on the stack, loading its scene on first use and again after it went with its parent.
class CharacterCardUIController : public UIControllerBase, public ICharacterCardUIController {
 public:
  static constexpr char SCENE_ID[] = "CharacterCardScene";

  void Show(CharacterCardArgs args) override;
  void Close() override;
  bool IsShowing() const override;

 protected:
  std::string SceneName() const override { return SCENE_ID; }
  void OnCloseControllerHandler() override { Close(); }
  void ForgetScreen() override { card = nullptr; }

 private:
  Task<> Present(CharacterCardStateData data);

  Weak<CharacterCard> card;
};

}  // namespace velmora
