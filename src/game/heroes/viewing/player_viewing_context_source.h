#pragma once

#include "core/text/enum.h"

namespace velmora {

// Who pushed a viewing context. Pushes and pops pair by this tag. 42 is reserved.
VELMORA_ENUM(PlayerViewingContextSource, AbstractChallengesViewModelFormationClosed = 0,
             AbstractChallengesViewModelOnChallengeClicked = 1, AllHeroesVisualsOnFillItem = 2,
             AllHeroesVisualsRefreshData = 3, AllHeroesVisualsSortHeroes = 4, ArenaManagerGetCurrentPlayer = 5,
             ArenaManagerInit = 6, ArenaManagerLoginToFirebase = 7, ArenaManagerLoginToFirebaseFromGetServerTime = 8,
             ArenaManagerRestartLocalPlayerDataForLeague = 9, ArenaProfileVisuals = 10, ArenaScene = 11,
             AscensionAltarViewModel = 12, AttackTabViewModelExecuteBattle = 13,
             AttackTabViewModelGetPotentialBattles = 14, BaseAltarViewModel = 15, BattleBalanceEditorWindow = 16,
             BattleEvent = 17, BattleInfoDebugHelper = 18, BattleListView = 19, BattleManager = 20,
             CampaignDetailsDialogue = 21, CampaignExploreSceneOutputHandler = 22, CampaignMapVisuals = 23,
             CampaignsManager = 24, ChallengesVisuals = 25, CharacterCardAbilityValueChanged = 26,
             CharacterCardInit = 27, CharacterCardUIController = 28, CharacterFilteredCounter = 29,
             CRMLiveEventsPanel = 30, CRMOffersPanel = 31, DefenseTabView = 32, ExpeditionManager = 33,
             ExploreStateManager = 34, ForgeManager = 35, GameFlowInit = 36,
             GameFlowUpdatePlayerGeneralNotification = 37, GuildScene = 38, HealthReviveTimerHandler = 39,
             HomeActionButtons = 40, HomeScene = 41, KingdomScene = 43, KingdomStructureViewModelExpedition = 44,
             LiveEventOnlineTopReward = 45, LiveEventsListView = 46, LoadCharacterAvatarLoadAvatar = 47,
             LoadCharacterAvatarUpdate = 48, DedOvoBackendServicesGetBattleLogs = 49,
             DedOvoBackendServicesRetrievePotentialBattles = 50, MinesData = 51, OfferCharacterCellPressed = 52,
             OfferCharacterInit = 53, OfferScreenView = 54, OffersViewModelCreateOfferLayoutViewModel = 55,
             OffersViewModelRefresh = 56, PartyMgmtBottomPanel = 57, PartyMgmtCell = 58, PartyMgmtManager = 59,
             PartyMgmtManagerAssignmentPanel = 60, PartyMgmtManagerGetPanel = 61, PartyMgmtPanel = 62,
             PlayerPowerText = 63, PlayerStatText = 64, PlayerSummonManager = 65, PlayTestController = 66,
             ReasonDedOvo = 67, ReasonRavezezo = 68, SelectionManager = 69,
             StageBalanceControllerPrepareNextStageToRun = 70, StageBalanceControllerPrepareToRunStage = 71,
             StageBalanceControllerStartStageRun = 72, StageInfoPopupView = 73, SummonListItemViewModel = 74,
             SummonListManager = 75, TavernManagerCreateHeroesDisplay = 76, TavernManagerPerformSummon = 77,
             RavezezoBalanceEditorWindow = 78, RavezezoLevelListViewModelCreateBattleInfo = 79,
             RavezezoLevelListViewModelExecuteBattle = 80, RavezezoLevelListViewModelOnMadeBattleChoice = 81,
             RavezezoLevelListViewModelReportBattleStart = 82, RavezezoListItemViewModel = 83, RavezezoScreen = 84,
             IntroStage = 85, HeroUpgradeOfferPopupView = 86, AbstractSelectionStrategyHeroesStrongestFirst = 87);

}  // namespace velmora
