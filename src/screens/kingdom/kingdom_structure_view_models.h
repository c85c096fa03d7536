/*
 * Declares the questions a building's view can ask, the rules that buildings share, one class per
 * kind and the provider that hands them out. HandleAwake and HandleOnDestroy frame the use of a
 * view model, as they add and remove its subscriptions; display questions and taps belong in
 * between. The base answers the public questions through protected virtuals, so a building
 * overrides just the points where it differs. onVisited runs the other way and asks the view to
 * set itself up anew.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/di/inject.h"
#include "core/math/color.h"
#include "core/math/vector3.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/party_animation_type.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/unlocks/play_mode_type.h"
#include "game/progress/unlocks/unlock_item_type.h"

namespace velmora {

namespace engine {
class SceneManager;
}

// Names alone are enough for the Ref and Inject members below; code that calls through them, like
// the .cpp file, needs the full headers.
class Character;
class Expedition;
class IKingdomScreensUIController;
class IPlayModesManager;
class ILocalPlayerProvider;
class IGameProgressManager;
class IPartyMgmtUIController;
class IPlayerKingdomLevelManager;
class IPlayerViewingContextManager;
class IProjectContextSignalBus;
class ITrainingGroundsController;
class IUnlockConditionsManager;
class IVictoryAnimationManagerProvider;
class IDedOvoUIController;
class IDailyDiamondsManager;
class IDailyDiamondsUIController;
class Mine;
class Player;
class PlayerChestManager;
struct CharacterData;

// Manual is the castle's bar, moved by completed missions; Timer is the countdown of the treasury
// and the expeditions.
VELMORA_ENUM(KingdomProgressBarType, None = 0, Manual = 1, Timer = 2);

// Whether a building floats its collect bubble, the picture inside it and the bubble's colour.
struct KingdomCollectBubbleInfo {
  // While this is false, sprite and color keep their defaults and mean nothing.
  bool show = false;
  std::string sprite;
  Color color = Color::WHITE;
};

// What a building's bar shows: a count (remaining of total) or a countdown.
struct KingdomProgressData {
  // Milliseconds at the treasury, missions not yet completed at the castle, missing progress at an
  // expedition. The view models fill this struct by position, so the order of the fields must not
  // change.
  int64_t remaining = 0;
  int64_t total = 0;
  // Expeditions alone set this; the treasury and the castle leave it at 0.
  int64_t secondsLeft = 0;
  // Filled by the castle alone, with its count of missions.
  std::string text;
  Color color{0, 0, 0, 1};

  // The whole seconds that a countdown bar shows. The treasury counts its chest's time in milliseconds and leaves
  // `secondsLeft` at 0; every other building counts its own seconds, and is done once they have run out, whatever its
  // other figures still say. Never below 0.
  int64_t TimerSeconds(KingdomStructureType type) const;
};

using KingdomStructureCharacters = std::vector<std::pair<Ref<CharacterData>, PartyAnimationType>>;

// The colours that the buildings' bubbles and bars take.
namespace KingdomColors {
// Takes one of the constants below. They are plain strings, so a misspelt literal still compiles
// and shows only by its white colour.
Color Named(const std::string& name);
inline constexpr char DEFAULT_COLLECT_BUBBLE[] = "default_collect_bubble_color";
inline constexpr char MINE_COLLECT_BUBBLE_FULL[] = "mine_collect_bubble_full";
inline constexpr char MINE_COLLECT_BUBBLE_OVER_HALF[] = "mine_collect_bubble_over_half";
inline constexpr char READY[] = "ready";
inline constexpr char IN_PROGRESS_GOLD[] = "in_progress_gold";
inline constexpr char OFFER_DIAMONDS_COLLECT_BUBBLE[] = "offer_diamonds_collect_bubble_color";
}  // namespace KingdomColors

// What a building of the kingdom shows and does; its view asks once a second.
class IKingdomStructureViewModel {
 public:
  // Lets a view model be destroyed through a pointer to the interface.
  virtual ~IKingdomStructureViewModel() = default;

  virtual KingdomStructureType Type() const = 0;
  // Not const, like many of the questions here, because implementations fill caches while they
  // answer.
  virtual std::string Title() = 0;
  virtual KingdomCollectBubbleInfo CollectBubbleInfo() = 0;
  virtual bool ShouldShowNotification() = 0;
  // True for mines and expeditions, where the tap itself collects. At the other buildings it opens
  // a screen or does nothing.
  virtual bool ShouldDismissCollectButtonAfterTap() const = 0;
  virtual KingdomProgressBarType ProgressBarType() = 0;
  virtual KingdomProgressData ProgressData() = 0;
  virtual bool IsLocked() = 0;
  virtual std::string LockedTooltipText() = 0;
  // Empty when nobody stands at the building.
  virtual std::optional<KingdomStructureCharacters> CharactersData() = 0;
  virtual bool WasVisited() = 0;
  virtual bool ShouldShowNewIndication() = 0;
  virtual void HandleOnClick() = 0;
  // The mine alone uses the position; the other buildings ignore it.
  virtual void HandleOnCollectClick(Vector3 clickPosition) = 0;
  virtual bool ShouldLoopAnimation(PartyAnimationType animationType) const = 0;
  virtual void HandleAwake() = 0;
  virtual void HandleOnDestroy() = 0;

  // Raised through TriggerRequestSetupUI. An expedition's unlocking raises it too, so it does not
  // prove that anything was visited.
  Event<> onVisited;
};

// The rules that every building shares: its lock texts, the visited memory behind the new glow, and the bubble.
class KingdomStructureViewModelBase : public IKingdomStructureViewModel, public Tracked {
 public:
  // A building that a feature's unlocking opens names that feature; some of them open at a castle level instead of
  // a stage.
  explicit KingdomStructureViewModelBase(KingdomStructureType structureType,
                                         std::optional<UnlockItemType> unlockItem = std::nullopt,
                                         bool unlocksAtKingdomLevel = false)
      : structureType(structureType), unlockItem(unlockItem), unlocksAtKingdomLevel(unlocksAtKingdomLevel) {}

  KingdomStructureType Type() const override { return structureType; }
  std::string Title() override;
  KingdomCollectBubbleInfo CollectBubbleInfo() override;
  bool ShouldShowNotification() override { return false; }
  bool ShouldDismissCollectButtonAfterTap() const override { return false; }
  KingdomProgressBarType ProgressBarType() override { return KingdomProgressBarType::None; }
  KingdomProgressData ProgressData() override { return {}; }
  bool IsLocked() override;
  std::string LockedTooltipText() override;
  // nullopt comes from kinds that never have characters; kinds that can have them return a list,
  // even when it is empty.
  std::optional<KingdomStructureCharacters> CharactersData() override { return std::nullopt; }
  bool WasVisited() override;
  // A locked building never glows. Since this also holds back the collect bubble, an override that
  // returns false lets the bubble show without a visit.
  bool ShouldShowNewIndication() override { return !IsLocked() && !WasVisited(); }
  void HandleOnClick() override;
  // No building here overrides this, so walking, mining, training and sleeping are not reported as
  // looping for any of them.
  bool ShouldLoopAnimation(PartyAnimationType animationType) const override {
    return animationType == PartyAnimationType::Celebrate;
  }
  // Both hold the play modes subscription while the building's view stands.
  void HandleAwake() override;
  void HandleOnDestroy() override;

  void FlagAsVisited();
  // A building's name in its texts: the type's name, spaced before its capitals.
  static std::string SpacedName(std::string_view name);

 protected:
  // Whether it has something to collect or see; a structure shows no bubble unless its kind says when.
  virtual bool ShouldShowCollectBubble() { return false; }
  virtual std::string CollectBubbleSprite();
  virtual Color CollectBubbleColor();
  // Mines and expeditions override this, since they hand no unlock item to the base.
  virtual std::string UnlockStageId();
  virtual int32_t UnlockKingdomLevel();
  virtual std::string StructureName() { return SpacedName(EnumName(structureType)); }
  // What a tap on the structure opens, after what every structure does; a mine's and an expedition's open nothing.
  virtual void HandleOnClickSpecific() {}
  // One list holds the ids of all buildings, so they must not clash. The plain type is enough for
  // a kind with a single building; the overrides multiply it by a factor and add a subtype.
  virtual int32_t GetVisitedStructureId() { return static_cast<int32_t>(structureType); }
  // A way to play that was opened from the play modes list; a building that stands for one counts it as a visit.
  virtual void OnVisitedPlayModeHandler(PlayModeType) {}

  Ref<Player> LocalPlayer() const;
  void TriggerRequestSetupUI() { onVisited(); }

  KingdomStructureType structureType;
  // Empty for buildings that are open from the start and for those that test their lock by other
  // means.
  std::optional<UnlockItemType> unlockItem;
  // Counts only together with unlockItem; without one UnlockKingdomLevel answers -1 either way.
  bool unlocksAtKingdomLevel = false;
  // Both lock texts are built at the first question. An empty string means not built yet, and
  // nothing clears them afterwards.
  std::string lockedTitle;
  std::string lockedTooltip;
  // The outcome of the last CollectBubbleInfo call.
  bool isShowingCollectBubble = false;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IKingdomScreensUIController> kingdomScreensUIController;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
  Inject<IPlayModesManager> playmodesManager;
};

// Open from the start. The chest manager decides its state: a ready chest gives the bubble, one
// being unlocked fills the bar, and neither of them gives the notification.
class KingdomStructureViewModelTreasury : public KingdomStructureViewModelBase {
 public:
  KingdomStructureViewModelTreasury() : KingdomStructureViewModelBase(KingdomStructureType::Treasury) {}
  bool IsLocked() override { return false; }
  bool ShouldShowNotification() override;
  KingdomProgressBarType ProgressBarType() override { return KingdomProgressBarType::Timer; }
  KingdomProgressData ProgressData() override;
  void HandleOnCollectClick(Vector3) override;

 protected:
  bool ShouldShowCollectBubble() override;
  void HandleOnClickSpecific() override;

 private:
  Inject<PlayerChestManager> playerChestManager;
};

// Opens by its feature's stage and not at a castle level, as it leaves the base's last argument at
// false.
class KingdomStructureViewModelForge : public KingdomStructureViewModelBase {
 public:
  KingdomStructureViewModelForge()
      : KingdomStructureViewModelBase(KingdomStructureType::Forge, UnlockItemType::Forge) {}
  void HandleOnCollectClick(Vector3) override;

 protected:
  bool ShouldShowCollectBubble() override;
  void HandleOnClickSpecific() override;
};

// Opens at a castle level. It has no collect bubble, so its collect click is left empty.
class KingdomStructureViewModelDedOvoArena : public KingdomStructureViewModelBase {
 public:
  KingdomStructureViewModelDedOvoArena()
      : KingdomStructureViewModelBase(KingdomStructureType::DedOvoArena, UnlockItemType::DedOvoArena, true) {}
  // Reads the list that the last CharactersData call filled, so ask for the characters first.
  // Before that call, or without a player, the list is empty and the notification shows.
  bool ShouldShowNotification() override { return defendingCharacters.empty(); }
  std::optional<KingdomStructureCharacters> CharactersData() override;
  void HandleOnCollectClick(Vector3) override {}

 protected:
  std::string StructureName() override;
  void HandleOnClickSpecific() override;
  void OnVisitedPlayModeHandler(PlayModeType itemType) override;

 private:
  std::vector<Ref<Character>> defendingCharacters;
  KingdomStructureCharacters defendingCharactersData;
  Inject<IDedOvoUIController> dedOvoUIController;
};

// There is one object for each mine. The location finds the mine, while the type decides its lock,
// its name and its visited id.
class KingdomStructureViewModelMine : public KingdomStructureViewModelBase {
 public:
  KingdomStructureViewModelMine(OverworldLocation mineLocation, KingdomStructureMineType mineType)
      : KingdomStructureViewModelBase(KingdomStructureType::Mine), mineLocation(mineLocation), mineType(mineType) {}
  bool IsLocked() override;
  bool ShouldShowNotification() override;
  bool ShouldDismissCollectButtonAfterTap() const override { return true; }
  std::optional<KingdomStructureCharacters> CharactersData() override;
  void HandleOnCollectClick(Vector3 clickPosition) override;
  KingdomStructureMineType MineType() const { return mineType; }
  OverworldLocation Location() const { return mineLocation; }

 protected:
  bool ShouldShowCollectBubble() override;
  std::string CollectBubbleSprite() override;
  Color CollectBubbleColor() override;
  std::string UnlockStageId() override;
  std::string StructureName() override;
  int32_t GetVisitedStructureId() override;

 private:
  // Null until there is a player with a mine at this place, so callers must test the result.
  Ref<Mine> GetMine();

  OverworldLocation mineLocation;
  KingdomStructureMineType mineType;
  Ref<Mine> mine;
  KingdomStructureCharacters miningCharactersData;
  Inject<engine::SceneManager> sceneManager;
};

// There is one object for each expedition. The expedition itself tells its lock and progress; the
// unlock conditions are asked only for the stage in the lock text.
class KingdomStructureViewModelExpedition : public KingdomStructureViewModelBase {
 public:
  KingdomStructureViewModelExpedition(OverworldLocation expeditionLocation,
                                      KingdomStructureExpeditionType expeditionType)
      : KingdomStructureViewModelBase(KingdomStructureType::Expedition),
        expeditionLocation(expeditionLocation),
        expeditionType(expeditionType) {}
  bool IsLocked() override;
  bool ShouldShowNotification() override;
  bool ShouldDismissCollectButtonAfterTap() const override { return true; }
  KingdomProgressBarType ProgressBarType() override;
  KingdomProgressData ProgressData() override;
  std::optional<KingdomStructureCharacters> CharactersData() override;
  void HandleOnCollectClick(Vector3 clickPosition) override;
  void HandleAwake() override;
  void HandleOnDestroy() override;

 protected:
  bool ShouldShowCollectBubble() override;
  std::string UnlockStageId() override;
  std::string StructureName() override;
  int32_t GetVisitedStructureId() override;

 private:
  // Null while there is no player or none is found for the map; callers must test the result.
  Ref<Expedition> GetExpedition();
  void OnExpeditionUnlocked();

  OverworldLocation expeditionLocation;
  KingdomStructureExpeditionType expeditionType;
  Ref<Expedition> expedition;
  KingdomStructureCharacters charactersData;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
  // Used between HandleAwake and HandleOnDestroy to hear of unlocked expeditions.
  Inject<IProjectContextSignalBus> signalBus;
};

// Its lock and lock texts go by RankUpAltar, which opens at a castle level. It shows no bubble, so
// its collect click is left empty.
class KingdomStructureViewModelAscensionAltar : public KingdomStructureViewModelBase {
 public:
  KingdomStructureViewModelAscensionAltar()
      : KingdomStructureViewModelBase(KingdomStructureType::AscensionAltar, UnlockItemType::RankUpAltar, true) {}
  bool ShouldShowNewIndication() override;
  void HandleOnCollectClick(Vector3) override {}

 protected:
  std::string StructureName() override;
  void HandleOnClickSpecific() override;
  int32_t GetVisitedStructureId() override;

 private:
  Inject<IProjectContextSignalBus> projectSignalBus;
};

// The heroes in training decide its state: one ready for a level-up gives the bubble, an inactive
// slot the notification.
class KingdomStructureViewModelTrainingGrounds : public KingdomStructureViewModelBase {
 public:
  KingdomStructureViewModelTrainingGrounds()
      : KingdomStructureViewModelBase(KingdomStructureType::TrainingGrounds, UnlockItemType::TrainingGrounds) {}
  bool ShouldShowNotification() override;
  std::optional<KingdomStructureCharacters> CharactersData() override;
  void HandleOnCollectClick(Vector3) override;

 protected:
  bool ShouldShowCollectBubble() override;
  void HandleOnClickSpecific() override;

 private:
  Inject<ITrainingGroundsController> trainingGroundsController;
  Inject<IPartyMgmtUIController> partyMgmtUIController;
  Inject<IGameProgressManager> gameProgressManager;
  KingdomStructureCharacters trainingCharactersData;
};

// Lock, glow and visited memory all come from the base; only the tap is its own.
class KingdomStructureViewModelPillarsOfPower : public KingdomStructureViewModelBase {
 public:
  KingdomStructureViewModelPillarsOfPower()
      : KingdomStructureViewModelBase(KingdomStructureType::PillarsOfPower, UnlockItemType::PillarsOfPower, true) {}
  void HandleOnCollectClick(Vector3) override {}

 protected:
  void HandleOnClickSpecific() override;

 private:
  Inject<IProjectContextSignalBus> projectSignalBus;
};

// Never locked and never new, so its bubble does not wait for a first visit. It is the one kind
// whose bar counts missions and not time.
class KingdomStructureViewModelCastle : public KingdomStructureViewModelBase {
 public:
  KingdomStructureViewModelCastle() : KingdomStructureViewModelBase(KingdomStructureType::Castle) {}
  bool IsLocked() override { return false; }
  bool ShouldShowNewIndication() override { return false; }
  KingdomProgressBarType ProgressBarType() override;
  KingdomProgressData ProgressData() override;
  void HandleOnCollectClick(Vector3) override;
  // The missions that lead to the next level.
  const KingdomLevelMissions& CurrentMissions();

 protected:
  bool ShouldShowCollectBubble() override;
  std::string CollectBubbleSprite() override;
  void HandleOnClickSpecific() override;

 private:
  // The kingdom level at which cachedLevelMissions was fetched; the two must change together, or
  // CurrentMissions would keep an outdated list.
  int32_t cachedKingdomLevel = 0;
  KingdomLevelMissions cachedLevelMissions;
  Inject<IPlayerKingdomLevelManager> kingdomLevelManager;
};

// Hands each building its view model: one per kind, and one per place for mines and expeditions.
// The diamond mine: its keeper sleeps until a pack is bought and mines while one pays; a tap opens its screen.
class KingdomStructureViewModelDailyDiamonds : public KingdomStructureViewModelBase {
 public:
  KingdomStructureViewModelDailyDiamonds();
  bool IsLocked() override { return false; }
  // With no glow to wait for, the bubble can show before any visit; AllowsNotification decides
  // when the marks may start.
  bool ShouldShowNewIndication() override { return false; }
  bool ShouldShowNotification() override;
  std::optional<KingdomStructureCharacters> CharactersData() override;
  // Does not run through HandleOnClick, so no visit is recorded; this kind has no glow that would
  // need one.
  void HandleOnCollectClick(Vector3) override { HandleOnClickSpecific(); }
  bool IsPackActive() const;

 protected:
  bool ShouldShowCollectBubble() override;
  std::string CollectBubbleSprite() override;
  Color CollectBubbleColor() override;
  void HandleOnClickSpecific() override;

 private:
  Inject<IDailyDiamondsManager> dailyDiamondsManager;
  Inject<IDailyDiamondsUIController> dailyDiamondsUIController;
  Inject<IGameProgressManager> gameProgressManager;
  // Empty means not asked yet, which is not the same as a stored false.
  std::optional<bool> shouldAllowNotification;
  KingdomStructureCharacters charactersData;
  Ref<CharacterData> keeper;

  bool AllowsNotification();
};

// Mines and expeditions have calls of their own because their kind alone does not say which
// building is meant.
class IKingdomStructureViewModelProvider {
 public:
  virtual ~IKingdomStructureViewModelProvider() = default;
  // Empty for mines, expeditions and kinds that the scene has none of.
  virtual Ref<IKingdomStructureViewModel> GetViewModel(KingdomStructureType structureType) = 0;
  virtual Ref<IKingdomStructureViewModel> GetViewModelMine(OverworldLocation mineLocation,
                                                           KingdomStructureMineType mineType) = 0;
  virtual Ref<IKingdomStructureViewModel> GetViewModelExpedition(OverworldLocation expeditionLocation,
                                                                 KingdomStructureExpeditionType expeditionType) = 0;
};

// The map by kind is filled in the constructor and does not grow later; the other two gain an
// entry when a place is first asked for. The view models are held as long as the provider stands,
// so a repeated question gives the same object with its caches.
class KingdomStructureViewModelProvider : public IKingdomStructureViewModelProvider, public Tracked {
 public:
  using MineFactory = std::function<Ref<KingdomStructureViewModelMine>(OverworldLocation, KingdomStructureMineType)>;
  using ExpeditionFactory =
      std::function<Ref<KingdomStructureViewModelExpedition>(OverworldLocation, KingdomStructureExpeditionType)>;

  // Two view models of one kind are a fault of the scene's set-up.
  KingdomStructureViewModelProvider(std::vector<Ref<IKingdomStructureViewModel>> viewModels, MineFactory mineFactory,
                                    ExpeditionFactory expeditionFactory);

  Ref<IKingdomStructureViewModel> GetViewModel(KingdomStructureType structureType) override;
  Ref<IKingdomStructureViewModel> GetViewModelMine(OverworldLocation mineLocation,
                                                   KingdomStructureMineType mineType) override;
  Ref<IKingdomStructureViewModel> GetViewModelExpedition(OverworldLocation expeditionLocation,
                                                         KingdomStructureExpeditionType expeditionType) override;

 private:
  // Called once for a place as long as it returns a view model; after an empty result the next
  // question calls it again.
  MineFactory mineFactory;
  ExpeditionFactory expeditionFactory;
  std::map<KingdomStructureType, Ref<IKingdomStructureViewModel>> kingdomStructureViewModels;
  // std::map needs an ordering for OverworldLocation, and two locations that compare as equal
  // share one view model.
  std::map<OverworldLocation, Ref<KingdomStructureViewModelMine>> kingdomStructureMineViewModels;
  std::map<OverworldLocation, Ref<KingdomStructureViewModelExpedition>> kingdomStructureExpeditionViewModels;
};

}  // namespace velmora
