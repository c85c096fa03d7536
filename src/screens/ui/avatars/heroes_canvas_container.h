#pragma once

#include "game/data/enums/character_world_status.h"
#include "screens/ui/avatars/load_character_avatar.h"

namespace velmora {

// A row of hero slots that fills itself from a list.
class HeroesCanvasContainer : public Component {
 public:
  enum class LoadTypes { ByPosition, ByArrayOrder, ByReservesIndex };

  struct Options {
    LoadCharacterAvatar::CharacterInfoEventHandler getInfo{};
    std::function<void(LoadCharacterAvatar&)> actionPressedDelegate{};
    LoadTypes loadType = LoadTypes::ByPosition;
    bool inReverse = false;
    bool forceRecreate = false;
    int32_t startingIndex = 0;
    // Heroes of another status keep their slot but are not shown.
    std::optional<CharacterWorldStatus> showByStatus{};
    // Without the list, everybody is alive.
    std::optional<std::vector<int32_t>> livingCharactersSerialIds{};
    bool shouldShowHp = false;
    bool shouldShowClassWithLevel = false;
  };

  void Bind(Binder& b) override;

  void Init(const std::vector<Ref<Character>>& allCharacters, Options newOptions);
  void LoadAvatar(LoadCharacterAvatar& slot, const Ref<Character>& character,
                  const std::vector<Ref<Character>>& characters, bool showHero);
  bool IsCharacterDead(const Ref<Character>& character) const;
  void ShowDeadAnimation();
  void UpdateCharacterInfo();

  std::vector<Weak<LoadCharacterAvatar>> loadAvatars;
  float avatarScale = 1;

 protected:
  void OnEnabled() override { ShowDeadAnimation(); }

 private:
  Ref<Character> HeroAt(int32_t place, const std::vector<Ref<Character>>& heroes) const;

  Options options;
};

}  // namespace velmora
