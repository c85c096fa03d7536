#include "game/player/local_player_util.h"

#include "game/battle/armies/auto_battle_system.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/progress/story/stage_progress.h"
#include "game/save/player_data.h"

namespace velmora {

Ref<StageProgress> LocalPlayerUtil::GetStageProgress(const Player& player, const std::string& stageId,
                                                     SagaDifficulty difficulty) {
  const Ref<SagaProgressData> saga = player.Data().GetSagaProgressData(difficulty);
  return saga ? saga->GetStageProgress(stageId) : nullptr;
}

void LocalPlayerUtil::ClearKnownCharacters(Player& player) { player.Data().knownHeroes.clear(); }

void LocalPlayerUtil::SetAllCharactersKnown(Player& player) {
  for (const Ref<CharacterBaseData>& hero : DataLoader::GetCharactersBaseData().charactersBase) {
    const Ref<Character> known = AutoBattleSystem::GenerateCharacterForArmy(hero->id, 1, 1, 0, &player);
    if (known) player.AddKnownCharacter(*known, 1, false, false, false);
  }
}

}  // namespace velmora
