#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

class Character;
class HeroVisuals;

// The battle scene's register from hero to figure.
class HeroesManager : public Component {
 public:
  void Bind(Binder& b) override;

  // Makes and registers the hero's figure; `isBattle` gives it bars and statuses.
  Weak<HeroVisuals> LoadPlayerHero(Ref<Character> hero, bool isBattle);
  // A figure of the hero that is not registered, such as a close-up's copy.
  Weak<HeroVisuals> CreateCopy(Ref<Character> hero, bool isLocal, ObjectRef parent);
  Weak<HeroVisuals> Find(const Character& hero) const;
  // The hero's figure, should the register not know the hero: that of a registered hero with the same record, else a
  // new one. Either is reported, for it should not happen.
  Weak<HeroVisuals> TryGetHeroVisuals(const Ref<Character>& hero);
  std::vector<Weak<HeroVisuals>> AllViews() const;
  size_t Count() const { return AllViews().size(); }
  // Brings every figure up to date: health, statuses, and the fall of the dead.
  void ShowUpdates(bool animated);
  void StopAllAnimations();

 private:
  struct Entry {
    Weak<Character> hero;
    Weak<HeroVisuals> view;
  };

  TemplateRef heroPrefab;
  std::vector<Entry> allHeroes;
};

}  // namespace velmora
