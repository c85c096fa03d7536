/*
 * Keeps one T for each battle scenery in a named member and reaches it in two ways: GetData goes
 * from the enum value to the member, Bind from a template key to the same member. KEYS lists the
 * sceneries themselves. The struct hands its own type to PerEnumData, so the base can use these
 * parts at compile time without virtual calls. The lists are written out by hand, so a new scenery
 * needs a line in each of four places: KEYS, the members, the switch and Bind.
 */
#pragma once

#include <array>

#include "engine/templates/binder.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/tables/per_enum_data.h"

namespace velmora {

// One value for each battle scenery, the overworld's first; each may be left out of a template.
template <typename T>
struct PerBattleSceneryData : PerEnumData<PerBattleSceneryData<T>, BattleScenery, T> {
  // The array takes its length from the list, 38 entries, so an added scenery needs no count
  // changed. The order matches that of the members and of the Bind calls, which makes a gap easy
  // to spot. It need not follow the enum's numbers, as GetData finds a member by name;
  // BackgroundsManager, by contrast, uses the scenery's number as a position in its list.
  static constexpr auto KEYS = std::array{BattleScenery::Overworld,
                                          BattleScenery::Woods,
                                          BattleScenery::Village,
                                          BattleScenery::Barracks,
                                          BattleScenery::Haunted,
                                          BattleScenery::Ice,
                                          BattleScenery::Mines,
                                          BattleScenery::IslandSand,
                                          BattleScenery::IslandGrass,
                                          BattleScenery::Ship,
                                          BattleScenery::Inn,
                                          BattleScenery::ForestArenaTower,
                                          BattleScenery::Holiday,
                                          BattleScenery::Desert,
                                          BattleScenery::DesertCannibals,
                                          BattleScenery::GoblinLands,
                                          BattleScenery::Tainted,
                                          BattleScenery::Temple,
                                          BattleScenery::TaintedGuilds,
                                          BattleScenery::SummonArena,
                                          BattleScenery::SummonHero,
                                          BattleScenery::SummonKing,
                                          BattleScenery::Halloween,
                                          BattleScenery::Christmas,
                                          BattleScenery::Thanksgiving,
                                          BattleScenery::Sewers,
                                          BattleScenery::IronCity,
                                          BattleScenery::IronMines,
                                          BattleScenery::AncientRuins,
                                          BattleScenery::PsychedelicRealm,
                                          BattleScenery::IronTourneyMine,
                                          BattleScenery::DedOvoArena,
                                          BattleScenery::SummonSupreme,
                                          BattleScenery::SeasonUnderwater,
                                          BattleScenery::SummonSeasonUnderwater,
                                          BattleScenery::SummonValor,
                                          BattleScenery::SeasonSky,
                                          BattleScenery::SeasonSkySummon};

  // The braces give each member a defined start: zero for a number, null for a raw pointer, the
  // default constructor's result for a class. A scenery that Bind does not fill therefore reads as
  // that empty value. Where T is TemplateRef, PanelBackgroundsData tests for it before it
  // instantiates anything.
  T overworld{};
  T woods{};
  T village{};
  T barracks{};
  T haunted{};
  T ice{};
  T mines{};
  T islandSand{};
  T islandGrass{};
  T ship{};
  T inn{};
  T forestArenaTower{};
  T holiday{};
  T desert{};
  T desertCannibals{};
  T goblinLands{};
  // Sceneries with related names share nothing: when tainted is filled and taintedGuilds is not,
  // the latter stays empty and does not borrow from the former.
  T tainted{};
  T temple{};
  T taintedGuilds{};
  T summonArena{};
  T summonHero{};
  T summonKing{};
  T halloween{};
  T christmas{};
  T thanksgiving{};
  T sewers{};
  T ironCity{};
  T ironMines{};
  T ancientRuins{};
  T psychedelicRealm{};
  T ironTourneyMine{};
  T dedOvoArena{};
  T summonSupreme{};
  T seasonUnderwater{};
  T summonSeasonUnderwater{};
  T summonValor{};
  T seasonSky{};
  T seasonSkySummon{};

  // Throws std::out_of_range for a value that is no scenery.
  const T& GetData(BattleScenery enumValue) const {
    // There is no default label, so compilers that warn about unhandled enumerators can point out
    // a scenery added to the enum but not here. Each case pairs an enumerator with the member of
    // the same name; a crossed pair would still compile, since the members all have type T.
    switch (enumValue) {
      case BattleScenery::Overworld:
        // A reference to the member itself, not a copy: it is valid only as long as this struct
        // lives, and a later Bind shows through it.
        return overworld;
      case BattleScenery::Woods:
        return woods;
      case BattleScenery::Village:
        return village;
      case BattleScenery::Barracks:
        return barracks;
      case BattleScenery::Haunted:
        return haunted;
      case BattleScenery::Ice:
        return ice;
      case BattleScenery::Mines:
        return mines;
      case BattleScenery::IslandSand:
        return islandSand;
      case BattleScenery::IslandGrass:
        return islandGrass;
      case BattleScenery::Ship:
        return ship;
      case BattleScenery::Inn:
        return inn;
      case BattleScenery::ForestArenaTower:
        return forestArenaTower;
      case BattleScenery::Holiday:
        return holiday;
      case BattleScenery::Desert:
        return desert;
      case BattleScenery::DesertCannibals:
        return desertCannibals;
      case BattleScenery::GoblinLands:
        return goblinLands;
      case BattleScenery::Tainted:
        return tainted;
      case BattleScenery::Temple:
        return temple;
      case BattleScenery::TaintedGuilds:
        return taintedGuilds;
      case BattleScenery::SummonArena:
        return summonArena;
      case BattleScenery::SummonHero:
        return summonHero;
      case BattleScenery::SummonKing:
        return summonKing;
      case BattleScenery::Halloween:
        return halloween;
      case BattleScenery::Christmas:
        return christmas;
      case BattleScenery::Thanksgiving:
        return thanksgiving;
      case BattleScenery::Sewers:
        return sewers;
      case BattleScenery::IronCity:
        return ironCity;
      case BattleScenery::IronMines:
        return ironMines;
      case BattleScenery::AncientRuins:
        return ancientRuins;
      case BattleScenery::PsychedelicRealm:
        return psychedelicRealm;
      case BattleScenery::IronTourneyMine:
        return ironTourneyMine;
      case BattleScenery::DedOvoArena:
        return dedOvoArena;
      case BattleScenery::SummonSupreme:
        return summonSupreme;
      case BattleScenery::SeasonUnderwater:
        return seasonUnderwater;
      case BattleScenery::SummonSeasonUnderwater:
        return summonSeasonUnderwater;
      case BattleScenery::SummonValor:
        return summonValor;
      case BattleScenery::SeasonSky:
        return seasonSky;
      case BattleScenery::SeasonSkySummon:
        return seasonSkySummon;
    }
    // Reached by a number cast to the enum that matches no case; the cast back to int32_t passes
    // that number on. Code that catches std::exception, as PanelBackgroundsData::ShowBackground
    // does, catches this error too.
    ThrowUnknownTableKey(static_cast<int32_t>(enumValue));
  }

  // Each key is its member's name as a string. The compiler does not check the two against each
  // other, so a renamed member keeps its old key until the string is changed as well, and
  // templates have to follow the string.
  void Bind(Binder& b) {
    b.Optional("overworld", overworld);
    // Each entry stands by itself: a template that gives only woods and ice fills two members and
    // leaves the other 36 at their defaults.
    b.Optional("woods", woods);
    b.Optional("village", village);
    b.Optional("barracks", barracks);
    b.Optional("haunted", haunted);
    b.Optional("ice", ice);
    b.Optional("mines", mines);
    b.Optional("islandSand", islandSand);
    b.Optional("islandGrass", islandGrass);
    b.Optional("ship", ship);
    b.Optional("inn", inn);
    b.Optional("forestArenaTower", forestArenaTower);
    b.Optional("holiday", holiday);
    b.Optional("desert", desert);
    b.Optional("desertCannibals", desertCannibals);
    b.Optional("goblinLands", goblinLands);
    b.Optional("tainted", tainted);
    b.Optional("temple", temple);
    b.Optional("taintedGuilds", taintedGuilds);
    b.Optional("summonArena", summonArena);
    b.Optional("summonHero", summonHero);
    b.Optional("summonKing", summonKing);
    b.Optional("halloween", halloween);
    b.Optional("christmas", christmas);
    b.Optional("thanksgiving", thanksgiving);
    b.Optional("sewers", sewers);
    b.Optional("ironCity", ironCity);
    b.Optional("ironMines", ironMines);
    b.Optional("ancientRuins", ancientRuins);
    b.Optional("psychedelicRealm", psychedelicRealm);
    // Singular here, unlike mines and ironMines.
    b.Optional("ironTourneyMine", ironTourneyMine);
    b.Optional("dedOvoArena", dedOvoArena);
    b.Optional("summonSupreme", summonSupreme);
    b.Optional("seasonUnderwater", seasonUnderwater);
    b.Optional("summonSeasonUnderwater", summonSeasonUnderwater);
    b.Optional("summonValor", summonValor);
    b.Optional("seasonSky", seasonSky);
    // The word order differs from summonSeasonUnderwater, so one seasonal key cannot be worked out
    // from the pattern of another.
    b.Optional("seasonSkySummon", seasonSkySummon);
  }
};

}  // namespace velmora
