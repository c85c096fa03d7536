#include <benchmark/benchmark.h>
#include "support/hero_test.h"

namespace velmora {
namespace {

// A trained hero of the local player, with two artifacts and two battle statuses.
class SeasonedHero : public HeroTest {
 public:
  SeasonedHero() {
    SetUp();
    hero = Recruit(HeroBuilder().WithAbility(Upgradable(AbilityType::Melee)).Level(40, 4, 2));
    hero->AutoSpendPoints();
    const std::vector effects = {StatEffect(CharacterStats::Strength, ModifyTypes::Mult, 10),
                                 AbilityEffect(AbilityType::Melee, AbilityParamTypes::Damage, ModifyTypes::Add, 5)};
    for (const auto hand : {ArtifactPositions::LHand, ArtifactPositions::RHand}) {
      hero->SetArtifactToPosition(DefineArtifact(ArtifactTypes::Sword, ObjectRarity::Rare, effects), hand);
      Afflict(*hero, effects);
    }
  }

  Ref<Character> hero;

 private:
  void TestBody() override {}
};

// What a battle reads of a hero to weigh one attack.
void ReadHeroStats(benchmark::State& state) {
  const SeasonedHero game;
  const Character& hero = *game.hero;
  const Ability& blow = *hero.MeleeAbility();
  for (auto _ : state) {
    benchmark::DoNotOptimize(hero.MaxHealth() + blow.Damage() + blow.Range().max);
    benchmark::DoNotOptimize(hero.Defense() + blow.Cooldown() + blow.Accuracy());
  }
}
BENCHMARK(ReadHeroStats);

void CopyHero(benchmark::State& state) {
  const SeasonedHero game;
  for (auto _ : state) benchmark::DoNotOptimize(game.hero->Copy());
}
BENCHMARK(CopyHero);

}  // namespace

}  // namespace velmora
