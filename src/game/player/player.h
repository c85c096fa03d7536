#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/heroes/experience_holder.h"
#include "game/player/i_player.h"
#include "game/player/player_fwd.h"

namespace velmora {

class Archive;

// A lifetime score that the login sends up for the server's boards.
struct PlayerOnlineScore {
  std::string name;
  int32_t score = 0;

  void Fields(Archive& a);
};

// Whether a hero may do something, with what to tell the player.
struct Permission {
  bool allowed = false;
  std::string message;
};

// Whether a hero may take a place. A place kept for one faction or class names it, so that its badge can be shown.
struct PlacementPermission : Permission {
  std::optional<CharacterFaction> requiredFaction;
  std::optional<int32_t> requiredClassId;
};

// One player's heroes, belongings and standing, over a PlayerData that it changes in place.
//
// The local player is the one with a save. Opponents, the parties that enter a stage or a battle, and the copies that a
// victory is played out on are players too; they are never saved.
//
// Beyond construction, the definitions stand in the files of aggregate/, by the sections below.
class Player : public ExperienceHolder, public IPlayer {
 public:
  using Characters = std::vector<Ref<Character>>;
  using Rewards = std::vector<Ref<PlayerReward>>;
  // The serial ids of the heroes that survived a battle; none stands for the whole party.
  using Survivors = std::optional<std::vector<int32_t>>;

  static constexpr int32_t PARTY_MAX_SIZE = 5;
  static constexpr int32_t CHEST_MAX_SIZE = 4;
  static constexpr int32_t CENTER_POSITION = 2;

  // A new game.
  Player();
  // The local player, from a save.
  explicit Player(Ref<PlayerSaveData> savedData, bool refreshChars = false);
  explicit Player(Ref<PlayerData> data, bool refreshChars = false);
  // An army made from hero records. It shares the global statuses of `originalPlayer`, if given.
  Player(std::vector<Ref<CharacterData>> characters, bool refreshChars, std::string playerName = {},
         std::string userId = {}, Player* originalPlayer = nullptr);
  // A copy of the heroes and the inventory that may be changed freely.
  Player(const Player& copy, bool copyNameAndUserId);
  // A party view: it borrows the heroes themselves, and hands them back to their owner when it dies.
  Player(const Characters& characters, int32_t nextRecruitSerialId, Ref<PlayerChestLevelsManager> chestLevelsManager,
         Player* originalPlayer);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player() override;

  PlayerData& Data() const { return *data; }
  const Ref<PlayerData>& DataRef() const { return data; }
  // Empty unless this is the local player.
  const Ref<PlayerSaveData>& SavedData() const { return savedData; }
  bool IsMainLocalPlayer() const { return static_cast<bool>(savedData); }
  const std::string& Name() const;
  void SetName(std::string name);

  // Builds the heroes and mines anew from the record.
  void ForceReloadFromSavedData();
  // Mends a loaded save: duplicate ids and positions, over-trained heroes, artifacts no longer allowed, outdated packs.
  void ValidateData(const HeroPointsCostConfig& heroPointsCostConfig);
  // Of heroes that share a position, the last keeps it and the others go to the reserves.
  void ValidateNoDuplicatePositions(CharacterWorldStatus status);
  void ValidateNoDuplicatePositions(CharacterWorldStatus status, const OverworldLocation& location);

  // The player's own level never rises.
  int32_t XpForNextLevel(int32_t level) const override;
  int32_t BaseXP() const { return 1000; }

  std::string userId;
  int64_t lastLogin = 0;  // Unix milliseconds; kept by the arena
  // The hero whose name begins the online name of a new game made before its id was known: drawn as the game was
  // made, as it is for a game that knows its id, and kept here, never saved, until the id gives the number.
  std::string waitingNameHero;

  // Managers, each made on first use.

  PlayerMessagesManager& MessagesManager();
  PlayerArtifactsManager& ArtifactsManager();
  PlayerSideQuestManager& SideQuestManager();
  PlayerDailyDataManager& DailyDataManager();
  PlayerPeriodicDataManager& WeeklyDataManager();
  PlayerPeriodicDataManager& MonthlyDataManager();
  PlayerPeriodicDataManager& SeasonalDataManager();
  PlayerSalesManager& SalesManager();
  PlayerRandomAreasManager& RandomAreasManager();
  bool HasRandomAreasManager() const { return static_cast<bool>(randomAreasManager); }
  PlayerDetachedRandomAreasManager& DetachedRandomAreasManager();
  PlayerBaseRandomAreasManager& GetRandomAreaManager(int32_t mapId);
  ExpeditionManager& GetExpeditionManager();
  const Ref<PlayerChestLevelsManager>& ChestLevelsManager();
  IEnergyManagerProvider& GetEnergyManagerProvider() const;

  // Roster

  // In load order, then join order. Copy the list before a loop that may add, remove or move heroes.
  const Characters& AllCharacters() const { return allCharacters; }
  // The heroes whose status is Party, by position.
  const Characters& Party() const { return party; }
  const PlayerCharactersLookupService& CharactersLookupService() const { return *charactersLookupService; }
  bool HasCharacterInArmy(int32_t baseId) const;
  int32_t NextCharacterId() const;
  // In a party view this counts on from the owner's ids.
  int32_t GetNextCharacterId();

  // The way in for a new hero. A position of -1 asks for any free one; a hero that finds none goes to the reserves.
  bool AddCharacterToPlayer(const Ref<Character>& character, int32_t position = -1, bool muteEvent = false,
                            bool forceToReserves = false);
  bool AddSupportCharacterToPlayer(const Character& character);
  void AddCharacterToReserves(Ref<Character> character);
  // A negative reserves position keeps the hero's own.
  void UpdateCharacterInfo(const Ref<Character>& character, int32_t position, CharacterWorldStatus status,
                           const OverworldLocation& location, int32_t reservesPosition = -1,
                           bool shouldUpdateCharactersData = true);
  // Rebuilds the party and the saved hero list; due after any change of status or position.
  void UpdateCharactersData();
  void UpdateSingleCharacterData(Character& character);
  void UpdatePartyMembers(bool updatePositions = false);
  void NotifyPartyUpdated() { onPartyChanged(); }

  Characters GetCharactersByStatus(CharacterWorldStatus status) const;
  Characters GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus status,
                                                        const OverworldLocation& location) const;
  Characters GetAllCharactersInMap(int32_t mapId) const;
  bool IsPartySupportedInVersion() const;

  // Overwrites the records that no longer match their heroes, and tells whether there were any.
  bool UpdateCharactersFromData(const std::vector<Ref<CharacterData>>& charactersToUpdate) const;
  static bool DoesCharacterNeedOverride(const Character& localCharacter, const CharacterData& remoteCharacterData);

  // Positions

  static std::vector<int32_t> GetFreePositions(const Characters& charactersList, int32_t maxNumOfPositions);
  std::vector<int32_t> GetEmptyPositionsParty() const;
  // The party in waves of PARTY_MAX_SIZE positions. There is always at least one wave; any may be empty.
  std::vector<Characters> WavedParty() const;
  int32_t LastOccupiedReservesPosition() const;
  // The slot after the last occupied one.
  int32_t NextReservesPosition() const;
  // The first free slot.
  int32_t NextAvailableReservesPosition() const;
  // Never falls while the game runs, so that the reserves keep their pages.
  int32_t GetMaxReservesPosition();

  bool IsCharacterLockedInStatus(const Character& character, bool ignoreMining = false) const;
  PlacementPermission AllowSettingCharacterToStatus(const Character& character, CharacterWorldStatus status,
                                                    const OverworldLocation& location,
                                                    std::optional<BattleRuleType> limitType = std::nullopt,
                                                    int32_t limitId = 0) const;

  // Sacrifice

  // When allowed, the message is the question to put to the player.
  Permission CanSacrificeHero(const Character& character) const;
  void RemoveCharacterFromPlayer(Ref<Character> character, bool force = false);
  void AddSacrificedCharacter(const Character& character);
  bool HasSacrificedCharacter(int32_t baseId) const;

  // Health

  void HealParty();
  void PartialHealParty(float percentAmount);
  void ReviveParty(float toHpPercent);
  void UpdatePartyHP(const std::vector<int32_t>& newHP);
  void HealAllCharacters(const std::string& label);
  void SetHealthLabelForAllCharacters(CharacterFilteredCounter& characterFilteredCounter, const std::string& label);
  void PushAndSetHealthLabelForAllCharacters(const std::string& label);
  void PopAndSetHealthLabelForAllCharacters();
  bool HasAliveCharacters(const std::string& label) const;
  int32_t CountAliveCharacters(const std::string& label) const;
  bool IsFullyHealed() const;
  bool IsAlive() const;
  bool HaveDeadPartyCharacters() const;
  // Some hero of the party is down to 30% of its health or less.
  bool RecommendRest() const;
  // The quest that opens the inn is complete.
  bool IsInnAllowed() const;

  // Experience, training and upgrades

  // Returns each survivor's share. Without `shouldUpdateChars` no hero receives it.
  int32_t SpreadExperienceToParty(int32_t experienceGained, const Survivors& survivingPartyMembersSerialIds,
                                  bool shouldUpdateChars);
  static int32_t CalculateExperiencePerChar(int32_t totalExperience, const Characters& allCharacters,
                                            const Survivors& survivingCharactersSerialIds);
  void GainXpForCharacter(Character& character, int32_t experiencePerChar, ExperienceSource source);
  // Each pair is a hero's serial id and the experience that it has earned.
  void SpreadExperience(const std::vector<std::pair<int32_t, int32_t>>& xpBySerialId);
  // Applies a training step that has already been paid for.
  void TrainCharacter(Character& original, Character& copy, const ImmutableTrainingCosts& trainingCosts);

  // With `isForDisplay`, only heroes whose upgrade badge is on count.
  bool CanUpgradeAbilitiesAnyHero(const Characters& heroes, bool isForDisplay) const;
  bool CanUpgradeStatsAnyHero(const Characters& heroes, bool isForDisplay) const;
  bool CanRankUpAnyHero(const Characters& heroes, bool isForDisplay) const;
  bool CanRankUpCharacter(const Character& character) const;
  bool HasEnoughEvoItemsToRankupCharacter(const Character& character) const;
  int32_t OrbsNeededToRankUp(const Character& character) const;
  // -1 for a hero that orbs cannot rank up.
  int32_t OrbsNeededToRankUpSorter(const Character& character) const;
  // The one nearer to its next rank; the second on a tie.
  Ref<Character> CompareCharactersByOrbsNeededToRankUp(const Ref<Character>& c1, const Ref<Character>& c2) const;
  Ref<Character> ClosestCharacterToRankUp(const Characters& heroes) const;
  Characters CharactersThatCanBeTrained(const Characters& heroes) const;
  bool UpgradesRecommended() const;

  // Global statuses

  void AddValidStatuses(const Character& character, std::vector<StatModifier>& modifiedStatuses) const override;
  void AddStatusesForSerialization(std::vector<PotentialStatus>& modifiedStatuses) const override;
  void AdjustPowerByStatuses(const Character& character, float& power) const override;
  // Also reaches every player that shares this one's statuses.
  void AddExternalStatusProvider(Ref<IStatusesProvider> statusesProvider);
  void UseOtherPlayerStatusProviders(const Player* other);
  // The strongest effect of that type among the living heroes.
  static std::optional<StatModifier> GetBaseActiveOverworldEffect(const Characters& party, StatModifierTypes type);
  std::optional<StatModifier> GetBestActiveOverworldEffect(StatModifierTypes type) const;

  // The book of heroes

  void AddKnownCharacter(const Character& character, int32_t level, bool isOwned, bool increaseDefeatCount = false,
                         bool increaseRescuedCount = false);
  void AddKnownSpawnedCharacters(const CharacterBaseData& baseData);
  // Heroes met in a stage, each at its own level; one that came to fight counts as defeated.
  void AddKnownCharacters(const std::vector<Ref<CharacterData>>& characters);
  void AddKnownCharacters(const Characters& characters, bool increaseDefeatCount);
  void AddKnownArtifactData(const ArtifactData& item);
  bool DoesPlayerKnowHero(int32_t baseId) const;
  bool DoesPlayerKnowStatus(int32_t baseId) const;
  bool HasUnrevealedBookItems() const;
  // The revealed heroes, artifacts and skins, as of the last RefreshBookStats.
  const std::array<int32_t, 3>& BookStats() const;
  int32_t StatsKnownHeroes() const { return BookStats()[0]; }
  int32_t StatsKnownArtifacts() const { return BookStats()[1]; }
  int32_t StatsKnownSkins() const { return BookStats()[2]; }
  void RefreshBookStats();

  // Currencies. Spending checks no balance: callers do, or go through GoldSystem::PlayerCommitedPurchase.

  int64_t Gold() const;
  int64_t Diamonds() const;
  void AddGold(int32_t goldToAdd, const std::string& description = {});
  void SpendGold(int32_t goldToSpend, const std::string& description);
  void AddDiamonds(int32_t diamondsToAdd, const std::string& description = {});
  void SpendDiamonds(int32_t diamondsToSpend, const std::string& description);
  void SpendCurrency(PurchaseCurrency currency, int32_t toSpend, const std::string& description);
  int64_t GetBalanceForPurchasableItem(const IPurchaseable& item) const;
  bool HasPurchasedAnythingBefore() const;
  void RefillEnergy(EnergyType energyType);

  // Inventory and hero orbs

  std::vector<Ref<PlayerConsumableItem>>& GetConsumableItems() const;
  // Makes an empty entry when there is none.
  Ref<PlayerConsumableItem> GetInventoryReference(int32_t itemID, PurchaseableItemTypes itemType) const;
  Ref<PlayerConsumableItem> AddItemToInventory(const ConsumableItemData& item, int32_t amount,
                                               bool countTowardsQuest = true, bool isSilent = false);
  // An item that the catalogue does not know is logged and not added.
  Ref<PlayerConsumableItem> AddItemToInventory(PurchaseableItemTypes type, int32_t itemId, int32_t amount,
                                               bool countTowardsQuest = true);
  // `item` may be empty: the entry is then looked up.
  void SubtractItemFromInventory(const ConsumableItemData& itemData, Ref<PlayerConsumableItem> item, int32_t amount,
                                 bool countTowardsQuest = true, bool isSilent = false);
  void SubtractItemFromInventory(PurchaseableItemTypes type, int32_t itemId, int32_t amount,
                                 bool countTowardsQuest = true);
  int32_t ItemAmount(PurchaseableItemTypes type, int32_t id) const;
  // The summed value of the items of that type.
  int32_t InventoryAmountByType(PurchaseableItemTypes itemType) const;
  int32_t InventoryTotalXP() const;
  int32_t ScoutingTokens() const;
  void AddToConsumableCurrency(const IConsumableCurrency& currency, int32_t amount);
  void ReduceFromConsumableCurrency(const IConsumableCurrency& currency, int32_t amount);
  void NotifyInventoryChanged() { onPlayerInventoryChanged(); }

  int32_t GetEvoItemBalance(int32_t baseId) const;
  Ref<EvolutionItemData> GetOrCreateEvoItem(int32_t baseId) const;
  void AddEvoItem(int32_t baseId, int32_t amount, const std::string& origin, bool shouldUpdateSideQuest = true);
  void ReduceEvoItemBalance(int32_t baseId, int32_t reduceBy);
  // As ReduceEvoItemBalance, without the event.
  void RemoveEvoItem(int32_t characterBaseId, int32_t amountToRemove);

  // Rewards. Chests, orb sacks, chance boxes, anvils and structures are not collected here: their own flows open them.

  // An empty source is not reported to analytics.
  void CollectReward(const PlayerReward& reward, const std::string& source,
                     const Survivors& lastBattleSurvivorsSerialIds = std::nullopt);
  // The rewards of a presentation: also clears the earned rewards, which they are.
  void CollectRewards(Rewards rewards, const std::string& source,
                      Survivors lastBattleSurvivorsSerialIds = std::nullopt);
  // Rewards that come from elsewhere: the earned rewards of a presentation still to be collected stay in the save.
  void GrantRewards(const Rewards& rewards, const std::string& source);
  // Keeps rewards in the save while they are being shown, so that a restart does not lose them.
  void SaveEarnedRewards(Rewards rewards, std::vector<int32_t> rewardedCharactersSerialIds);
  void ClearEarnedRewards();
  bool HasUncollectedRewards() const;
  // Draws the contents without collecting them.
  Rewards OpenChest(AbstractPlayerChest& chest, const std::string& origin, const std::string& analyticsChestType,
                    bool skipChestAnalytics = false);
  void RefundRewards(const Rewards& rewardsToTake);
  void RefundReward(const PlayerReward& rewardToTake);

  // Reward packs

  Ref<PlayerRewardsPackData> GetRewardPack(std::string_view packId) const;
  Ref<PlayerRewardsPackData> GetRewardPack(int32_t serialId) const;
  Ref<PlayerRewardsPackData> GetDiamondsRewardPack() const;
  // The first pack with a tier ready, the daily diamonds apart.
  Ref<PlayerRewardsPackData> GetAvailableToCollectRewardPack() const;
  void AddRewardsPack(const Ref<PlayerRewardsPackData>& rewardsPack);
  void RemoveRewardsPack(std::string packId);
  // Moves the pack on and returns the tier and its day, or (empty, -1). The caller grants the tier's rewards.
  std::pair<Ref<PlayerRewardsTier>, int32_t> CollectRewardPack(std::string packId);
  void UpdateRewardPacksData();

  // Places

  OverworldLocation GetOverworldLocation() const;
  void SetOverworldLocation(const OverworldLocation& location);
  void SetEventLocation(const OverworldLocation& location);
  PlayerStates PlayerState() const;
  void SetPlayerState(PlayerStates state);
  // Whole days, by the device's calendar, since the game was last saved, since the last welcome-back package and
  // since play began.
  int32_t DaysSinceSave() const;
  int32_t DaysSinceWelcomeBackReward() const;
  int32_t DaysSinceStartedPlaying() const;

  void AddVisitedLocation(const OverworldLocation& location, OverworldObject structureType);
  bool HasVisitedObjectAtLocation(const OverworldLocation& location, OverworldObject structureType) const;
  void AddVisitedArena(ArenaTypes arenaType);
  bool HasVisitedArena(ArenaTypes arenaType) const;
  void AddVisitedTavern(TavernType type);
  bool HasVisitedTavern(TavernType type) const;
  bool HasVisitedTavern(ChestFaction chestFaction) const;
  // (the player owns this hero, the player has found the tavern that sells its orbs)
  std::pair<bool, bool> CanPurchaseCharacter(const CharacterBaseData& baseData) const;
  // The owned kinds whose orbs are sold.
  std::vector<int32_t> GetCharacterIdsAvailableForPurchase() const;

  // The ship

  Ref<PlayerVehicleData> VehicleData() const;
  const Ref<OverworldVehicle>& GetOverworldVehicle() const { return overworldVehicle; }
  void SetOverworldVehicle(Ref<OverworldVehicle> vehicle);
  OverworldVehicleType VehicleType() const;
  bool ShouldStartOnVehicle() const;
  bool IsOnVehicle() const;
  // Vehicles are numbered from 1.
  void BoardVehicle(OverworldMap& map, int32_t vehicleNumber);
  void BoardVehicle(OverworldMap& map, const Ref<OverworldVehicleData>& vehicleData);
  // At the zero location the ship is forgotten.
  void DisembarkVehicle(const OverworldLocation& location);
  void DisembarkVehicle(OverworldMap& map, Ref<OverworldVehicle> vehicle, const OverworldLocation& disembarkLocation);

  // Mines

  // One per location.
  const std::vector<Ref<Mine>>& Mines() const { return mines; }
  Ref<Mine> TryGetMine(const OverworldLocation& location) const;
  // Whether one of the mines can still be upgraded: only then is the army's mines tab worth opening for it.
  bool HasMineThatCanGrow() const;
  Ref<Mine> GetOrCreatePlayerMine(const OverworldLocation& location);
  void RefreshMine(const OverworldLocation& location);
  void RefreshMines(bool didStatusChange);
  bool IsAllowedToCaptureMoreOfMine(const Mine& mine) const;
  bool IsProtectingMine(const Mine& mine) const;
  void ForcePlayerLeftMine(const Mine& mine, Player& originalPlayer);

  // Story quests

  Ref<QuestData> ActiveQuest() const;
  void SetActiveQuest(const Ref<QuestData>& quest);
  void SetActivePreQuestLocation(const OverworldLocation& location);
  // Makes the record when there is none.
  Ref<QuestProgress> GetQuestProgress(int32_t questID) const;
  // In progress, or completed and not yet claimed.
  std::vector<Ref<QuestProgress>> GetActiveQuests() const;
  bool StartQuest(const QuestData& questData);
  bool ClaimQuest(const QuestData& questData);

  // Online standing

  bool AreGuildsUnlocked() const;
  int64_t LastGuildJoinRoundedTimestamp() const;
  void PurgeGuildCampaignSavedData();
  // The army's power, then the score of each arena.
  std::vector<PlayerOnlineScore> OnlineScores() const;
  void AddValueToOnlineScore(ArenaLeague& league, int32_t progressDiff);
  int32_t ScoreForArenaLeague(ArenaTypes arena) const;
  bool WasOnlinePlayerMuted(const std::string& otherUserId) const;
  // Muting somebody who is muted already lifts it.
  void MuteOnlinePlayer(const std::string& otherUserId, bool toMute);
  void AddMessageToPlayer(const std::string& key, const std::string& title, const std::string& content);

  // Events

  Event<> onPartyChanged;
  Event<> onPartyMembersChanged;
  Event<> onShouldShowUpgradableChanged;
  Event<> onPlayerCharactersAmountChanged;
  Event<bool> onPlayerCharactersHealthChanged;  // whether to animate
  Event<Character&> onCharacterLevelUp;
  Event<const Ref<Character>&, bool> onCharacterJoinedPlayer;  // the hero, and whether the join is muted
  Event<KnownHeroData&, int32_t> onNewKnownCharacter;          // the entry, and a skin id
  Event<const ArtifactData&> onNewKnownArtifact;

  Event<> onPlayerGoldChanged;
  Event<> onPlayerDiamondsChanged;
  Event<> onPlayerInventoryChanged;
  Event<> onPlayerEvoItemsChanged;
  Event<> onCollectedRewards;
  Event<const std::string&> onPlayerDailyPackUpdated;  // the pack's id

  Event<> onPlayerStateChanged;
  Event<> onTavernFound;
  Event<> onOnlinePlayerMuteChanged;
  Event<> onActiveQuestChanged;
  Event<const QuestData&> onPlayerStartedQuest;
  Event<const QuestData&> onPlayerClaimedQuest;
  // Each gives the old location, then the new.
  Event<const OverworldLocation&, const OverworldLocation&> onPlayerLocationChanged;
  Event<const OverworldLocation&, const OverworldLocation&> onPlayerMapChanged;
  Event<const OverworldLocation&, const OverworldLocation&> onPlayerEventLocationChanged;

 protected:
  int32_t ExperienceTowardsNextLevelData() const override;
  void SetExperienceTowardsNextLevelData(int32_t value) override;
  int32_t LevelData() const override;
  void SetLevelData(int32_t level) override;

 private:
  using StatusProviders = std::vector<Ref<IStatusesProvider>>;

  // A hero that a party view holds, and the players that held it before, the first owner first.
  struct Loan {
    Ref<Character> character;
    std::vector<Weak<IPlayer>> lenders;
  };

  void Init(bool refreshChars);
  void InitCharacters(bool refreshChars);
  void InitMines();
  void Borrow(const Ref<Character>& character);
  void AddToCharactersList(const Ref<Character>& character);
  void Recruit(const Ref<Character>& character, bool muteEvent);
  void Place(Character& character, int32_t position, bool forceToReserves);
  void ForwardEventsOf(Character& character);
  void StopForwardingEventsOf(Character& character);
  void OnCharacterLevelUp(ExperienceHolder& hero);
  void OnCharacterPromoted();
  void OnCharacterHealthChanged(bool shouldAnimate);
  void OnCharacterUpgradableChanged();
  const Ref<StatusProviders>& GetStatusProviders() const;

  Ref<PlayerSaveData> savedData;
  Ref<PlayerData> data;

  Characters allCharacters;
  Characters party;
  Ref<PlayerCharactersLookupService> charactersLookupService;
  std::vector<Loan> loans;
  int32_t nextRecruitSerialId = 0;
  int32_t maxReservesPositionEverReached = 0;

  std::vector<Ref<Mine>> mines;
  Ref<OverworldVehicle> overworldVehicle;
  mutable Ref<StatusProviders> statusProviders;
  mutable std::optional<std::array<int32_t, 3>> bookStats;

  Ref<PlayerMessagesManager> messagesManager;
  Ref<PlayerArtifactsManager> artifactsManager;
  Ref<PlayerSideQuestManager> sideQuestManager;
  Ref<PlayerDailyDataManager> dailyDataManager;
  Ref<PlayerPeriodicDataManager> weeklyDataManager;
  Ref<PlayerPeriodicDataManager> monthlyDataManager;
  Ref<PlayerPeriodicDataManager> seasonalDataManager;
  Ref<PlayerSalesManager> salesManager;
  Ref<PlayerRandomAreasManager> randomAreasManager;
  Ref<PlayerDetachedRandomAreasManager> detachedRandomAreasManager;
  Ref<ExpeditionManager> expeditionManager;
  Ref<PlayerChestLevelsManager> chestLevelsManager;
};

}  // namespace velmora
