#pragma once

namespace velmora {

class Character;
class IPlayerEnergyManager;
class Player;
struct ImmutableTrainingCosts;

// A hero's training paid for and taken over from its preview copy.
namespace HeroTraining {

// Pays `costs` (the gold, the training dummies from `trainingEnergy`, then the tomes of their class) and has
// `original` take over the points spent on `copy`. The caller has checked that the player can pay.
void PayAndTrain(Player& player, IPlayerEnergyManager& trainingEnergy, Character& original, Character& copy,
                 const ImmutableTrainingCosts& costs);

// What the gold's spending says to the analytics.
inline constexpr char SPENDING_REASON[] = "Training";

}  // namespace HeroTraining
}  // namespace velmora
