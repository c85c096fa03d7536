/*
 * Holds the fixed numbers and texts for battles, defeat advice, in-battle rewards and healing,
 * with three functions for values built at run time. The constants are inline constexpr, so
 * sources that include this header share one object for each and need no start-up code. The
 * weights for the number of rewards add up to 710, so they are relative shares and not
 * percentages. Several healing labels are written out twice, so their spellings have to change
 * together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {
// Declared without its members to keep the board header out of here; code that calls
// DEFAULT_MAP_CONFIG must include the full definition, since the result is returned by value.
struct BattleMapConfig;
}  // namespace velmora

namespace velmora::GameConsts {

namespace Battle::General {
inline constexpr char BATTLE_EVENT_FIGHT_BUTTON_DEFAULT_TEXT[] = "FIGHT";
inline constexpr char BATTLE_EVENT_QUICK_BUTTON_DEFAULT_TEXT[] = "QUICK";
inline constexpr int32_t PLAYER_PARTY_SIZE = 5;
inline constexpr char BATTLE_ENGINE_VERSION[] = "9.0";
inline constexpr float BATTLE_DAMAGE_AREA_EFFECT = 0.75f;
inline constexpr float BATTLE_DAMAGE_BOUNCING_CHAIN_EFFECT = 0.5f;
inline constexpr float BATTLE_LINE_OF_SIGHT_EFFECT = 0.5f;
inline constexpr float BATTLE_RETREAT_TO_DEATH_RATIO = 0.35f;
inline constexpr int32_t MAX_QUICK_BATTLE_ACTIONS = 10000;
inline constexpr int32_t MAX_ACTIONS_TO_FULL_RECORD = 10;
inline constexpr int32_t BATTLE_RETRY_DIAMOND_PER_HP = 100;
inline constexpr int32_t BATTLE_RETRY_MAX_DIAMONDS = 10;
}  // namespace Battle::General

namespace Battle::Online {
inline constexpr int32_t TIMER_TURNS_RED_SECONDS = 60;
inline constexpr int32_t TIMER_STARTS_BLINKING_SECONDS = 10;
}  // namespace Battle::Online

namespace Battle::Defeat {
inline constexpr char RETREAT_TIME_OUT[] = "The battle has expired!";
inline constexpr char RETREAT_ALL_HEROES_DEFEATED[] = "All heroes died";
inline constexpr auto MOTIVATION_TEXTS =
    std::to_array<std::string_view>({"We must get stronger, my lord!", "We may have lost this battle, but not the war.",
                                     "This enemy will taste our sword again", "Our heroes will not give up easily",
                                     "We need a stronger party to prevail", "My lord, help us get stronger",
                                     "My lord, what should we do now?", "What is the next step, my lord?"});

// One piece of advice on the defeat popup.
struct Advice {
  // Views that own nothing: they must point at text that outlives the Advice, as the string
  // literals below do.
  std::string_view text;
  std::string_view button;
};
// The first string is the advice, the second the button. ACTION_TEXTS lists these entries in the
// order declared here, so index 0 gives this one and index 6 gives DO_CAMPAIGN_STAGES; moving an
// entry in that table changes what an action shows.
inline constexpr Advice REVIVE_CAMPAIGN_HEROES{"Revive your heroes", "REVIVE"};
inline constexpr Advice RECRUIT{"Recruit a new hero", "RECRUIT"};
inline constexpr Advice LEVEL_UP{"Level up your heroes", "LEVEL UP"};
inline constexpr Advice RANK_UP{"Rank up your heroes", "RANK UP"};
inline constexpr Advice EQUIP_ARTIFACT{"Equip artifacts", "EQUIP"};
inline constexpr Advice TRAIN_HERO{"Train your heroes", "TRAIN"};
inline constexpr Advice DO_CAMPAIGN_STAGES{"Find Hero Orbs", "GO!"};

// Indexed by the popup's improvement action.
inline constexpr auto ACTION_TEXTS = std::to_array<Advice>(
    {REVIVE_CAMPAIGN_HEROES, RECRUIT, LEVEL_UP, RANK_UP, EQUIP_ARTIFACT, TRAIN_HERO, DO_CAMPAIGN_STAGES});
}  // namespace Battle::Defeat

namespace Battle::InBattleRewards {
inline constexpr int32_t BASE_REWARDS_WEIGHT_MULTI = 20;
inline constexpr int32_t BASE_REWARDS_VALUE_DIV = 3;
inline constexpr int32_t BASE_GOLD_PER_ENEMY_IN_BATTLE = 3;
inline constexpr float DEFAULT_GOLD_SCALE = 1.0f;

// Pairs of a count and its weight.
inline constexpr auto NUM_OF_REWARDS_IN_BATTLE =
    std::to_array<std::pair<int32_t, int32_t>>({{0, 300}, {1, 200}, {2, 100}, {3, 50}, {4, 35}, {5, 25}});
}  // namespace Battle::InBattleRewards

namespace Battle {
// The first slot of a wave of this many characters.
int32_t StartPositionForWaveLength(int32_t numberOfCharacters);
}  // namespace Battle

namespace BattleMap {
BattleMapConfig DEFAULT_MAP_CONFIG();
}  // namespace BattleMap

namespace Healing {
inline constexpr char REVIVE_ALERT_TEXT[] = "Revive";
inline constexpr char FULL_REVIVE_ALERT_TEXT[] = "Full Revive";
inline constexpr double CHECK_SHOULD_REVIVE_INTERVAL = 1000.0;
inline constexpr char DEFAULT_HEALTH_LABEL[] = "Story";
// Repeats the texts of OFFLINE_CAMPAIGNS and GUILD_CAMPAIGN from PredefinedLabels, so a change
// there must be made here too.
inline constexpr auto LABELS_WITH_DEFAULT_HEALING = std::to_array<std::string_view>({"Campaigns", "G_Campaign"});

// Takes a fraction despite the parameter's name: 0.25 gives "+25% HP", while 25 would give "+2500%
// HP".
std::string HealingAlertText(float percent);
}  // namespace Healing

namespace Healing::PredefinedLabels {
inline constexpr char STORY[] = "Story";
inline constexpr char OFFLINE_CAMPAIGNS[] = "Campaigns";
inline constexpr char PVP[] = "PVP";
inline constexpr char GUILD_CAMPAIGN[] = "G_Campaign";
}  // namespace Healing::PredefinedLabels

}  // namespace velmora::GameConsts
