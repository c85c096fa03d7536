#pragma once

#include "screens/ui/heroes_grid/all_heroes_cell.h"

namespace velmora {

// The "More heroes" tile at the head of a grid the player fills from the whole roster: no hero, but a way to the
// summons, by a tap on it as by its button.
class AllHeroesGetMoreCell : public AllHeroesCell {
 public:
  static constexpr std::string_view CLASS_NAME = "AllHeroesGetMoreCell";

  void Bind(Binder& b) override;
  void Init();

 protected:
  void UpdateInfoButton() override { SetupGetMoreHeroesInfoButton(); }

 private:
  void SetupGetMoreHeroesUI();
  void SetupGetMoreHeroesInfoButton();

  Weak<SceneObject> getMoreHeroesContainer;
  SpriteRef infoButtonGetMoreState;
  SpriteRef emptyHeroFrame;
};

}  // namespace velmora
