/*
 * Constructs players, loads their heroes from the record, and returns borrowed heroes at the end.
 * Most constructors settle `data` and then run Init, which builds mines and new Character objects.
 * The party view instead skips Init and borrows Character objects that already exist, noting their
 * previous holders in `loans` for the destructor. Name, level and experience live in PlayerData
 * only, and the accessors here read and write it in place.
 */
#include "game/player/player.h"

#include <algorithm>
#include <limits>

#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/evolution_item_data.h"
#include "game/party/player_characters_lookup_service.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"

namespace velmora {

namespace {

// Makes a new record for each entry, so that changing a copy's record leaves the original's alone.
// The entries must not be empty, since each is dereferenced.
template <class T>
std::vector<Ref<T>> CopyEach(const std::vector<Ref<T>>& records) {
  std::vector<Ref<T>> copies;
  for (const Ref<T>& record : records) copies.push_back(MakeRef<T>(*record));
  return copies;
}

Ref<PlayerData> NewRecord(std::vector<Ref<CharacterData>> characters = {}) {
  return MakeRef<PlayerData>(std::move(characters));
}

}  // namespace

// The delegated constructor runs Init before the save exists, so IsMainLocalPlayer is still false
// during it. Afterwards the save and the player share one PlayerData.
Player::Player() : Player(NewRecord()) {
  savedData = MakeRef<PlayerSaveData>();
  savedData->playerData = data;
}

// The parameter is copied and not moved, because the initialiser of `data` reads it afterwards.
Player::Player(Ref<PlayerSaveData> savedData, bool refreshChars) : savedData(savedData), data(savedData->playerData) {
  Init(refreshChars);
}

Player::Player(Ref<PlayerData> data, bool refreshChars) : data(std::move(data)) { Init(refreshChars); }

Player::Player(std::vector<Ref<CharacterData>> characters, bool refreshChars, std::string playerName,
               std::string userId, Player* originalPlayer)
    : userId(std::move(userId)), data(NewRecord(std::move(characters))) {
  data->name = std::move(playerName);
  // The statuses come first, so that the heroes are made with their full health.
  UseOtherPlayerStatusProviders(originalPlayer);
  Init(refreshChars);
}

Player::Player(const Player& copy, bool copyNameAndUserId)
    : data(NewRecord(CopyEach(Character::ToCharacterData(copy.allCharacters)))) {
  UseOtherPlayerStatusProviders(&copy);
  Init(false);
  data->level = copy.data->level;
  data->experienceTowardsNextLevel = copy.data->experienceTowardsNextLevel;
  // Copied entry by entry, so items spent by the copy stay with the original. Apart from heroes
  // and shared statuses, only level, experience, these two lists and, on request, name and user id
  // are carried over.
  data->consumableItems = CopyEach(copy.data->consumableItems);
  data->evolutionItems = CopyEach(copy.data->evolutionItems);
  if (copyNameAndUserId) {
    userId = copy.userId;
    data->name = copy.data->name;
  }
}

// The lookup service is made here because InitCharacters, which otherwise makes it, does not run
// for a view.
Player::Player(const Characters& characters, int32_t nextRecruitSerialId,
               Ref<PlayerChestLevelsManager> chestLevelsManager, Player* originalPlayer)
    : data(NewRecord()),
      party(characters),
      charactersLookupService(MakeRef<PlayerCharactersLookupService>()),
      nextRecruitSerialId(nextRecruitSerialId),
      chestLevelsManager(std::move(chestLevelsManager)) {
  UseOtherPlayerStatusProviders(originalPlayer);
  for (const Ref<Character>& character : characters) Borrow(character);
}

Player::~Player() {
  for (const auto& [character, lenders] : loans) {
    // A hero that has passed to another holder in the meantime is left there.
    if (character->GetPlayer().Get() != this) continue;
    // Searches from the latest lender back to the first owner for one that still exists. If a hero
    // went from A to view B to view C, and B is gone when C dies, it returns to A.
    const auto lender = std::find_if(lenders.rbegin(), lenders.rend(), [](const auto& player) { return bool(player); });
    if (lender != lenders.rend()) character->SetPlayer(*lender);
  }
}

void Player::Borrow(const Ref<Character>& character) {
  Loan loan{character, {}};
  // A view made from another view may outlive it, so it remembers the whole line of holders.
  if (const auto* lender = dynamic_cast<const Player*>(character->GetPlayer().Get())) {
    // Only a lender that borrowed the hero itself has a loan for it. For a hero passed from A to B
    // and now to C, the lenders become A, then B.
    const auto earlier = std::ranges::find(lender->loans, character, &Loan::character);
    if (earlier != lender->loans.end()) loan.lenders = earlier->lenders;
  }
  loan.lenders.push_back(character->GetPlayer());
  loans.push_back(std::move(loan));
  AddToCharactersList(character);
}

// The heroes must be in place before UpdateCharactersData, which rebuilds the party and the saved
// list from them.
void Player::Init(bool refreshChars) {
  InitMines();
  InitCharacters(refreshChars);
  UpdateCharactersData();
}

void Player::InitCharacters(bool refreshChars) {
  // An old hero may still be referenced elsewhere, and must not go on sending its events through
  // this player.
  for (const Ref<Character>& character : allCharacters) StopForwardingEventsOf(*character);
  allCharacters.clear();
  charactersLookupService = MakeRef<PlayerCharactersLookupService>();

  bool placedAny = false;
  // Loops over a copy of the list, so that a change to data->characters while heroes are added
  // cannot invalidate the loop.
  for (const Ref<CharacterData>& record : std::vector(data->characters)) {
    AddToCharactersList(MakeRef<Character>(record, refreshChars, Weak<IPlayer>(this)));
    // A record still marked Init joins the party. Positions are updated once after the loop, when
    // all heroes are loaded.
    if (record->worldStatus == CharacterWorldStatus::Init) {
      record->worldStatus = CharacterWorldStatus::Party;
      placedAny = true;
    }
  }
  if (placedAny) UpdatePartyMembers(true);
}

// Makes new Character objects, so a reference kept from before no longer points to a hero in this
// player's list.
void Player::ForceReloadFromSavedData() { Init(false); }

const std::string& Player::Name() const { return data->name; }

void Player::SetName(std::string name) { data->name = std::move(name); }

int32_t Player::XpForNextLevel(int32_t) const { return std::numeric_limits<int32_t>::max(); }

// This and the overrides below let ExperienceHolder work on the saved record, so there is no
// second copy to keep in step.
int32_t Player::ExperienceTowardsNextLevelData() const { return data->experienceTowardsNextLevel; }

void Player::SetExperienceTowardsNextLevelData(int32_t value) { data->experienceTowardsNextLevel = value; }

int32_t Player::LevelData() const { return data->level; }

void Player::SetLevelData(int32_t level) { data->level = level; }

}  // namespace velmora
