#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_data.h"
#include "game/player/items/item_ids.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"

namespace velmora {

class Character;
struct PlayerActionCounters;
enum class SideQuestType : int32_t;

// What the migration steps share.
namespace StepTools {

// An evolved hero kind had the id of its base kind plus a multiple of this.
inline constexpr int32_t EVO_JUMPS = 10000;

// The stages that several steps ask about, by what completing them gave at the time.
inline constexpr char TAVERN_STAGE[] = "3421749d-dcf2-4cd4-bac9-0acaef073a5c";
inline constexpr char TRAINING_STAGE[] = "7f4e1411-1922-4195-88db-8fa451d9632c";
inline constexpr char OLD_GOLD_MINE_STAGE[] = "2834aa28-98da-4782-b85c-6f81d6e9b911";
inline constexpr char NEW_GOLD_MINE_STAGE[] = "f8abf8f2-8e9e-4f6e-a227-c4898185bcb9";
inline constexpr char LAST_PROLOGUE_STAGE[] = "916601f4-cb6f-456c-83c0-bd0fcf3fdc01";
inline constexpr char ROGUE_STAGE[] = "489859a4-9e4e-4872-a619-6a1c64a46467";

// The one record of story progress that there was before difficulties. Made when it is missing.
SagaProgressData& LegacySaga(PlayerData& data);
SagaProgressData& NormalSaga(PlayerData& data);
// Old saves may list a stage twice; the later entry counts.
Ref<StageProgress> ProgressOf(const SagaProgressData& saga, std::string_view stageId);
bool DidCompleteStage(const SagaProgressData& saga, std::string_view stageId);
// Marks the tutorials as done if the stage is completed.
void AddTutorialsAfterStage(SagaProgressData& saga, std::string_view stageId,
                            const std::vector<TutorialType>& tutorials);

constexpr int32_t BaseKind(int32_t baseId) { return baseId % EVO_JUMPS; }
bool HasHeroOfKind(const std::vector<Ref<CharacterData>>& heroes, int32_t kind);
// The army, then the guards of each mine.
std::vector<Ref<CharacterData>> AllHeroes(const PlayerData& data);
// Leaves the position as it is.
void SendToReserves(CharacterData& hero);
// A hero to ask questions of. It belongs to nobody, and neither trains nor takes on statuses.
Ref<Character> HeroOver(const Ref<CharacterData>& record);
// The points earned by level and rank, less those spent.
int32_t UnspentUpgradePoints(const Ref<CharacterData>& record);
void UpdateCharacterDataPoints(const Ref<CharacterData>& record);

// Both the main quest and the achievement of that id.
void RemoveQuestById(PlayerData& data, int32_t id);
// Made when they are missing.
PlayerActionCounters& CountersOf(PlayerData& data, SideQuestType type);

Ref<PlayerReward> Gold(int32_t amount);
Ref<PlayerReward> Diamonds(int32_t amount);
Ref<PlayerReward> Item(int32_t itemId, int32_t amount, std::optional<PurchaseableItemTypes> type = {});
// Puts a message in the inbox, whatever is there already.
void Announce(PlayerData& data, std::string key, std::string title, PlayerRewards rewards, std::string body);

}  // namespace StepTools

}  // namespace velmora
