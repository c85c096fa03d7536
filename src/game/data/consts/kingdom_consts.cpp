/*
 * Words the castle and mission texts, picks the progress bar colour, and gives the offset for
 * visited structure ids. Mission descriptions choose a sentence by mission type and fall back to
 * one made from the type's own name. Progress texts treat equal counts as done. Nothing here keeps
 * state: results depend on the arguments and on fixed constants.
 */
#include "game/data/consts/kingdom_consts.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/game_colors.h"
#include "game/player/items/item_kinds.h"
#include "game/progress/kingdom/building_type.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/missions/mission_type.h"

namespace velmora::GameConsts {

namespace {

// Spaces out an enum value's name for display, so CommandHeroes becomes "Command Heroes". Renaming
// an enumerator that reaches this therefore changes what players read.
template <NamedEnum E>
std::string Words(E value) {
  return PutSpacesBeforeCapitalLetters(ToString(value), false);
}

}  // namespace

namespace KingdomStructure {

// The factors lie 10000 apart, which keeps the kinds from colliding as long as a structure's own
// id stays between 0 and 9999: id 42 becomes 10042 for a mine and 20042 for an expedition.
// Changing a factor changes the ids that result.
int32_t VISITED_ID_FACTOR(KingdomStructureType structureType) {
  switch (structureType) {
    case KingdomStructureType::Mine:
      return 10000;
    case KingdomStructureType::Expedition:
      return 20000;
    case KingdomStructureType::AscensionAltar:
      return 30000;
    default:
      VortisanLogger::LogError(Format("Unhandled structure type factor: {0}", ToString(structureType)));
      // Callers must test for -1 before adding it, because the sum would look like an ordinary id:
      // 42 would become 41.
      return -1;
  }
}

}  // namespace KingdomStructure

namespace KingdomLevel::CastleStructure {

std::string StructureProgressBarText(int32_t completed, int32_t total) {
  // Equality is the test, so 0 of 0 also reads "READY!", while 2 of 3 reads "2/3 Missions".
  return completed == total ? "READY!" : Format("{0}/{1} Missions", completed, total);
}

// Takes a flag and not the counts, so the caller must derive it by the same rule as the bar's
// text, or colour and words will disagree.
Color StructureProgressBarFillColor(bool isDone) {
  return isDone ? GameColors::CommonColorPalette::READY_GREEN : GameColors::CommonColorPalette::IN_PROGRESS_GOLD;
}

}  // namespace KingdomLevel::CastleStructure

namespace KingdomLevel::CastleScreen {

std::string UpgradeToLevel(int32_t level) { return Format("Upgrade to Level {0}", level); }

// The plural is a bare "s" on the enum name, with no spaces put between its words.
std::string BenefitStructureUnlockTitle(BuildingType buildingType) { return ToString(buildingType) + "s Max Level"; }

std::string CASTLE_LEVEL(int32_t kingdomLevel) { return Format("Castle Level {0}", kingdomLevel); }

std::string MISSIONS_PROGRESS_TEXT(int32_t completed, int32_t total) {
  // The same equality rule as the castle's progress bar, with different wording; keep the two in
  // step.
  return completed == total ? "Completed!" : Format("Progress: {0}/{1}", completed, total);
}

// The sentence adds the word Energy, so pass the bare name: "World", 130 and 100 give "You hold
// 130 World Energy, more than its cap of 100". The amounts are not compared here; the caller
// decides when the message applies.
std::string EnergyAboveCap(std::string_view energyName, int32_t held, int32_t cap) {
  return Format(
      "You hold {0} {1} Energy, more than its cap of {2}: it is yours to spend, and it refills only up to "
      "the cap.",
      held, energyName, cap);
}

}  // namespace KingdomLevel::CastleScreen

namespace KingdomLevel::Missions {

std::string CompleteStoryStagesAtDifficultyDescription(std::string_view difficultyName, int32_t count) {
  // The count comes first in the sentence though it is the second parameter, so the arguments are
  // passed in reverse.
  return Format("Complete {0} stages at {1} difficulty", count, difficultyName);
}

// Both parameters are integers, so swapping them still compiles: episode 3 and stage 7 must arrive
// in that order to read "3-7".
std::string CompleteStageDescription(int32_t episode, int32_t stage) {
  return Format("Complete stage {0}-{1}", episode, stage);
}

std::string CompleteTrialLevel(TomeClass trialType, int32_t level) {
  return Format("Defeat {0} King's Trials level {1}", Words(trialType), level);
}

std::string UpgradeStructureTimesDescription(BuildingType structure, int32_t times) {
  return Format("Upgrade {0} {1} times", Words(structure), times);
}

std::string UpgradeStructureToLevelDescription(BuildingType structure, int32_t level, int32_t count) {
  // Slot 2 holds the plural ending, added from a count of 2 upwards: a building named Mine gives
  // "Upgrade 1 Mine to level 5" or "Upgrade 3 Mines to level 5".
  return Format("Upgrade {0} {1}{2} to level {3}", count, ToString(structure), count >= 2 ? "s" : "", level);
}

std::string CompleteCampaignDifficultyDescription(std::string_view campaignName, std::string_view difficultyName) {
  return Format("Complete {0} campaign at {1} difficulty", campaignName, difficultyName);
}

std::string CounterMissionDescription(KingdomLevelMissionType missionType, int32_t counter) {
  using enum KingdomLevelMissionType;
  switch (missionType) {
    case CommandHeroes:
      return Format("Command {0} heroes", counter);
    case RecruitHeroes:
      return Format("Recruit {0} more heroes", counter);
    case TrainingDummiesUse:
      return Format("Train hero skills using {0} Training Dummies", counter);
    case TomesUse:
      return Format("Train hero stats using {0} Tomes", counter);
    case FightArenaBattles:
      return Format("Fight {0} Arena battles", counter);
    case UpgradePillarsStats:
      return Format("Upgrade {0} times in the Pillars of Power", counter);
    case SummonHeroes:
      return Format("Summon {0} times", counter);
    case SacrificeHeroes:
      return Format("Sacrifice {0} heroes", counter);
    case JoinGuild:
      // The counter is ignored, as the text is fixed.
      return JOIN_GUILD_MISSION_DESCRIPTION;
    case CollectTournamentPoints:
      return Format("Collect {0} Tournament points", counter);
    case AscendHeroes:
      return Format("Ascend {0} times", counter);
    case CompleteCampaignStages:
      return Format("Complete {0} Campaign stages", counter);
    case CompleteKingTrials:
      return Format("Complete {0} King's Trials", counter);
    default:
      // A type without its own case still gets a readable line, built from its name and the
      // counter, so a new mission type shows up as rough wording and not as an error.
      return Format("{0} {1} times", Words(missionType), counter);
  }
}

// Each case uses just the numbers its sentence needs and ignores the rest. Rank comes before level
// in the text but after it in the parameters: counter 3, level 20 and rank 2 give "Command 3
// heroes at rank 2 level 20".
std::string HeroQueryMissionDescription(KingdomLevelMissionType missionType, int32_t counter, int32_t level,
                                        int32_t rank, int32_t ascendLevel) {
  using enum KingdomLevelMissionType;
  switch (missionType) {
    case CommandHeroes:
      // Passed on so that a plain hero count reads the same whichever function describes it.
      return CounterMissionDescription(missionType, counter);
    case CommandHeroesAtLevel:
      return Format("Command {0} heroes at rank {1} level {2}", counter, rank, level);
    case CommandHeroesAtRank:
      return Format("Command {0} heroes at rank {1}", counter, rank);
    case CommandHeroesAtAscendLevel:
      return Format("Command {0} heroes at ascend level {1}", counter, ascendLevel);
    default:
      // The fallback mentions the level but drops rank and ascend level, so a type that depends on
      // those needs a case of its own.
      return Format("{0} {1} times at level {2}", Words(missionType), counter, level);
  }
}

}  // namespace KingdomLevel::Missions

}  // namespace velmora::GameConsts
