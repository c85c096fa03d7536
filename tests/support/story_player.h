#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/time/date_time.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/items/item_kinds.h"
#include "game/player/player.h"

namespace velmora {

class Character;
class Container;
struct ExploreSceneInputDto;
class LightStageData;
class RandomArea;
struct StageData;
struct SummonInstanceData;
struct ExploreSceneOutputDto;

// How one stage went for the story player.
struct StageRow {
  std::string stage;
  int32_t power = 0;
  int32_t tries = 0;
  int32_t wins = 0;
  double days = 0;
};

// A player who plays the story on Normal as a real one would, and buys nothing: the strongest heroes set out, every
// battle is a quick one, the loot and the stage's rewards are collected, the free summons are drawn when they come due
// and the brews found are spent, the heroes spend their points (their skills trained with the training dummies that
// come back at their pace), wear the best artifacts found and rank up when they have the orbs and the gold, the castle
// is raised once its missions are done and its price is there, and when the energy runs out the player waits for it. A
// lost stage sends the party back to the last stage it won, to grow, before it tries again.
//
// The project container needs the game's rules and a local player.
class StoryPlayer {
 public:
  StoryPlayer(Container& container, Player& player) : container(container), player(player) {}

  // Tries until the stage is won or the tries run out; adds its line to the table.
  bool Play(const Ref<LightStageData>& node, int32_t energyCost, std::vector<StageRow>& table);
  // Whether the heroes of today's party as they joined, at level 1 and rank 1 with nothing spent, win the stage in
  // most of a few plays.
  static constexpr int32_t NEVER_UPGRADED_PLAYS = 5;
  bool NeverUpgradedPartyWins(const LightStageData& node);
  // What a stage of this episode costs in world energy.
  static int32_t EnergyCost(size_t episodeIndex);
  // Raises each of the player's own mines that works towards this level, one upgrade at a time as its upgrade dialog
  // does, while the gold lasts and the castle allows; then the castle, if that was what its missions were waiting for.
  void RaiseMines(int32_t level);

  // As at the level-up altar: the spare copies of heroes, the weakest first, go into the strongest hero who has the
  // orbs for its next rank but not yet the level, while there are such heroes and the gold for it. Gives how many.
  int32_t SacrificeSpareCopies();
  // As on the campaigns' list and a campaign's map: each area that the story has opened, and whose level is not yet
  // chosen, sets out its level at the first difficulty, and the party takes one open hex after the other. Stops after
  // `stages` won; gives how many.
  int32_t PlayCampaignStages(int32_t stages);
  // The difficulty the stages are played at: the story first on Normal, then again on each that it opens.
  void PlayAt(SagaDifficulty played);

  // As a tap on the map: each offline mine that nobody holds becomes the player's, and the strongest heroes whom the
  // party leaves out, of those that its places take, guard it until it works.
  void TakeMines();
  // As a tap on each mine's sack: what the player's offline mines have dug comes home. Gives the gold.
  int32_t CollectMines();
  // A player who comes back only for the mines' sacks, `timesADay` times a day for `days` days; `wait` moves the
  // game's clock on to each visit.
  void CollectMinesFor(int32_t days, int32_t timesADay, const std::function<void(TimeSpan)>& wait);
  // As the expedition's upgrade dialog does: the last open expedition of the list (or the last `count` of them, the
  // highest first) is raised a level at a time up to `level`, while the gold lasts and the castle allows.
  void RaiseExpedition(int32_t level, int32_t count = 1);
  // As a player who replays a hero's own stage for its orbs: the strongest heroes short of the orbs for their next
  // rank, each stage won before at the difficulty played, up to `plays` tries. Gives the tries.
  int32_t PlayHeroStages(int32_t plays);
  // The trial of that class, played as its levels' battles, the next open level each time, until `levels` have been
  // won; the party keeps the rewards, the tomes turned into those of the trial's class. Gives the levels won. With
  // `keepsAll`, a player beaten at the next level, or who has won them all, plays the last one won again.
  int32_t PlayTrial(TomeClass tomeClass, int32_t levels);
  // As at the hero's training: the heroes whose stats take tomes of that class, the strongest first, are raised a
  // level at a time with the experience books in the bag, and each level's stat points are trained at once, paid in
  // gold and tomes, while the books, the gold and the tomes last.
  void TrainWithTomes(TomeClass tomeClass);
  // What the late game plays after the story to raise the castle to its fifth level, in two sittings: first the
  // forest's gold mine taken and its gold collected three times a day for two weeks, `wait` moving the clock on;
  void MineForTwoWeeks(const std::function<void(TimeSpan)>& wait);
  // then, once the game has started again, that gold raises an expedition to the level that the castle's fifth level
  // asks, and the Force trial is climbed for the tomes that train the heroes of its class. Gives the trial's levels
  // won, of `LATE_TRIAL_LEVELS`.
  int32_t ReadyTheCastlesFifthLevel();
  static constexpr int32_t LATE_TRIAL_LEVELS = 7;
  // As in the quest log: each daily and weekly quest that is done, and the sets' own quests, claimed and what they
  // pay collected. Gives how many.
  int32_t ClaimQuests();
  // As the kingdom's daily gift does when the game opens: the tile that is due of the calendar on offer collected, and
  // what it gives kept. Gives whether there was one.
  bool CollectDailyGift();
  // As at the diamond mine: the free diamonds of the period taken when they are due (the advert's are not watched).
  // Gives whether there were.
  bool CollectDailyDiamonds();
  // As at the tavern: the diamonds saved up spent on the King's Summon, ten draws at a time at the multi summon's
  // discount, while they pay for it and the army has room. Gives the draws.
  int32_t SummonWithDiamonds();
  // As a player whom the dark forge sends to find a blacksmith on the road: the first stage where one waits, won
  // before at the difficulty played, is played again, and the party goes to him on the way. Gives whether one came
  // to the forge.
  bool FindBlacksmith();
  // As the episode map opens them: each expedition whose place the story has opened.
  void OpenExpeditions();
  // As at the expeditions' camps: what the explorers have brought home collected, and the strongest heroes whom the
  // day's party and the mines leave out sent to each open expedition, as many as it takes. Gives the expeditions
  // collected.
  int32_t SendOnExpeditions();
  // As in the castle's upgrade: every mission of the next level done, and its price paid.
  void RaiseCastle();
  // As at the ascension altar: the strongest heroes who can ascend, each with the spare copies of the rank that its
  // next step asks for (of its class, unless either is of Valor) and the hero souls of that rank. Gives how many.
  int32_t AscendHeroes();
  // As in the pillars of power: each class's pillars raised, the lowest first, while the medals in the bag pay for
  // them, bigger medals making up the difference. Gives how many upgrades.
  int32_t UpgradePillars();
  // One of a steady player's sessions after the story, `hours` after the last: the game opened and its daily gift
  // and diamonds taken, the mines' sacks collected, the free summons drawn and the diamonds spent on summons, a
  // blacksmith sought while the forge is dark, the energy spent on the story's stages at this difficulty from the
  // first, on the heroes' own stages, on the trial of the class given and on campaign stages; then the heroes trained,
  // grown and ascended, the pillars raised and the mines and the expedition with the gold left, up to the levels given.
  struct Session {
    double hours = 8;
    SagaDifficulty difficulty = SagaDifficulty::Hard;
    int32_t stages = 0;
    TomeClass trial = TomeClass::Force;
    int32_t heroStages = 0;
    int32_t trialLevels = 0;
    int32_t campaignStages = 0;
    int32_t mineLevel = 0;
    int32_t expeditionLevel = 0;
    int32_t expeditions = 1;
    // Whether the gold that the castle's next level costs is kept for it and for the mines and expeditions, and only
    // what is beyond it spent on the heroes.
    bool keepsGoldForCastle = false;
  };
  void Play(const Session& session);

  // Off for a player who raises the castle by taps on its upgrade screen: then the castle is left as it is.
  bool raisesCastle = true;
  // Whether the boxes won are opened, the trials won counted for the quests and the castle's missions and played
  // again, the quests claimed, the expeditions sent and collected, the daily gifts and diamonds taken and the diamonds
  // spent on summons, as the game does. Off for the late game, whose written saves were played without them.
  bool keepsAll = false;
  double seconds = 0;
  int32_t summonsDrawn = 0;

 private:
  template <typename Service>
  Service& Get();

  Ref<ExploreSceneInputDto> Prepare(const StageData& stored, Ref<Player> explorer);
  std::vector<Ref<Character>> ChooseParty(size_t size = MAX_PARTY);
  int32_t PartyPower();
  void SpendEnergy(int32_t cost);
  static int32_t StartingDummies();
  void TrainSkills(Character& hero);
  bool TrainStats(Character& hero);
  bool Attempt(const StageData& stored, int32_t energyCost, const std::vector<OverworldLocation>& errands = {});
  void Collect(StageData& stage, const ExploreSceneOutputDto& output, const std::vector<Ref<Character>>& party);
  void Keep(Player::Rewards rewards, const std::vector<Ref<Character>>& party, const std::string& origin);
  Ref<Player> SetOut(const std::vector<Ref<Character>>& party);
  bool CompleteCampaignLevel(RandomArea& area);
  void Summon();
  void Draw(SummonInstanceData& summon);
  void Grow(Character& hero);
  bool CanSpend(int64_t gold) const;

  static constexpr size_t MAX_PARTY = 5;

  Container& container;
  Player& player;
  Ref<LightStageData> lastWon;
  SagaDifficulty difficulty = SagaDifficulty::Normal;
  int32_t energy = 120;
  // The training dummies, and the player's clock when they were last counted.
  int32_t dummies = StartingDummies();
  double dummiesCounted = 0;
  // By summon: when the player's clock makes the next free draw due.
  std::map<int32_t, double> freeSummonDue;
  // The gold that a session keeps for the castle.
  int64_t keptForCastle = 0;
  // The next stage of the story played in a session, by difficulty.
  std::map<SagaDifficulty, size_t> nextStage;
};

}  // namespace velmora
