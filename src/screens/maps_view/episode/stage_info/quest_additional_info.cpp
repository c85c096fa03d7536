/*
 * Bind ties each figure to its name in the layout; LoadAdditionalInfo hides the three reward
 * groups and shows again those the rewards name, so nothing of an earlier stage stays up.
 */
#include "screens/maps_view/episode/stage_info/quest_additional_info.h"

#include <string>

#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_type.h"

namespace velmora {

void QuestAdditionalInfo::Bind(Binder& b) {
  Component::Bind(b);
  b("ArmyStrength", ArmyStrength);
  b("Gold", Gold);
  b("Diamonds", Diamonds);
  b("XP", XP);
}

void QuestAdditionalInfo::LoadAdditionalInfo(int32_t armyStrength, const std::vector<Ref<PlayerReward>>& rewards) {
  for (const Weak<SceneObject>& group : {Gold, Diamonds, XP}) group->SetActive(false);
  ArmyStrength->SetText(std::to_string(armyStrength));
  for (const Ref<PlayerReward>& reward : rewards) {
    // An empty entry in the list is passed over, not counted as an end.
    if (!reward) continue;
    Weak<SceneObject> group;
    switch (reward->rewardType) {
      case RewardType::gold:
        group = Gold;
        break;
      case RewardType::xp:
        group = XP;
        break;
      case RewardType::diamond:
        group = Diamonds;
        break;
      default:
        continue;
    }
    group->SetActive(true);
    // A group with no text among its children is still shown, only without a number.
    if (const Weak<Text> text = group->GetInChildren<Text>()) text->SetText(std::to_string(reward->amount));
  }
}

}  // namespace velmora
