/*
 * Builds a battle from settings that can be edited on screen, starts it and marks its board. Bind
 * fills the settings and the widgets, and OnCreated then looks up the two parties by name and
 * shows the values. Fight reads the fields back, has BattleDebugSetup make the battle and hands it
 * to the orchestrator. MarkBoard then waits for the battle scene's tiles and puts a
 * BattleHexEditor on each.
 */
#include "screens/battle_debug/battle_info_debug_helper.h"

#include "core/async/waits.h"
#include "core/text/enum.h"
#include "core/text/string_functions.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/text_input.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/content/content_store.h"
#include "game/maps/i_map_service.h"
#include "game/session/scenes/scene_names.h"
#include "screens/battle_debug/battle_hex_editor.h"
#include "screens/battle_view/map/tile_visuals.h"

namespace velmora {

namespace {

// The kinds of battle that the chooser offers, in its order.
constexpr BattleType CHOOSABLE_TYPES[] = {BattleType::Standard, BattleType::Challenge, BattleType::ReplayBattle};

// Gives the fallback when the field is absent or its text is no number: " 12 " gives 12, while
// "abc" keeps the setting as it was.
int32_t NumberIn(const Weak<engine::TextInput>& field, int32_t fallback) {
  return field ? ParseInt(Trim(field->GetText())).value_or(fallback) : fallback;
}

}  // namespace

// Everything but Fight is optional, which is why each widget is tested before use. The parties are
// bound as names and become definitions in OnCreated.
void BattleInfoDebugHelper::Bind(Binder& b) {
  Component::Bind(b);
  b.Optional("battleType", settings.battleType);
  b.Optional("battleMapId", settings.battleMapId);
  b.Optional("arenaChallengeId", settings.arenaChallengeId);
  b.Optional("arenaChallengeTier", settings.arenaChallengeTier);
  b.Optional("tileLevel", settings.tileLevel);
  b.Optional("shouldEnableDebugInfo", settings.shouldEnableDebugInfo);
  b.Optional("replayBattleName", settings.replayBattleName);
  b.Optional("overrideScenery", settings.overrideScenery);
  b.Optional("scenery", settings.scenery);
  b.Optional("localPlayerDefinition", localPartyName);
  b.Optional("enemyPlayerEnemyDefinition", enemyPartyName);
  b.Optional("debugSwitch", debugSwitch);
  b.Optional("typeChooser", typeChooser);
  b.Optional("mapIdField", mapIdField);
  b.Optional("tileField", tileField);
  b.Optional("levelField", levelField);
  b.Optional("challengeField", challengeField);
  b.Optional("tierField", tierField);
  b.Optional("replayField", replayField);
  b.Optional("resultText", resultText);
  b("Fight", &BattleInfoDebugHelper::Fight);
}

void BattleInfoDebugHelper::OnCreated() {
  settings.localPlayerDefinition = PartyNamed(localPartyName);
  settings.enemyPlayerEnemyDefinition = PartyNamed(enemyPartyName);
  ShowFields();
  // The switch writes to the settings at once because enableDebugData reads them without
  // ReadFields; the other fields wait for the next ReadFields.
  if (debugSwitch) debugSwitch->onValueChanged.Add(this, [this](bool on) { settings.shouldEnableDebugInfo = on; });
}

// An empty name means no party was picked and gives a default definition. A name that is not in
// the list throws, so a misspelt one shows up when the bench is created and not as a fight with an
// empty party.
BalancePartyDefinition BattleInfoDebugHelper::PartyNamed(const std::string& name) const {
  if (name.empty()) return {};
  const auto parties = content->Load<EditorBalanceParties>(EditorBalanceParties::ASSET);
  for (const BalancePartyDefinition& party : parties->balanceParties) {
    if (party.partyName == name) return party;
  }
  throw std::invalid_argument("There is no balance party '" + name + "'");
}

// Values are written without notifying, so that showing a setting does not count as the user
// changing it.
void BattleInfoDebugHelper::ShowFields() {
  if (debugSwitch) debugSwitch->SetOnWithoutNotify(settings.shouldEnableDebugInfo);
  if (typeChooser) {
    for (size_t index = 0; index < std::size(CHOOSABLE_TYPES); ++index) {
      if (CHOOSABLE_TYPES[index] == settings.battleType) typeChooser->SetValueWithoutNotify(static_cast<int>(index));
    }
  }
  if (mapIdField) mapIdField->SetTextWithoutNotify(std::to_string(settings.battleMapId));
  if (tileField) tileField->SetTextWithoutNotify(settings.debugBattleTileLocation.ToString());
  if (levelField) levelField->SetTextWithoutNotify(std::to_string(settings.tileLevel));
  if (challengeField) challengeField->SetTextWithoutNotify(std::to_string(settings.arenaChallengeId));
  if (tierField) tierField->SetTextWithoutNotify(std::to_string(settings.arenaChallengeTier));
  if (replayField) replayField->SetTextWithoutNotify(settings.replayBattleName);
}

void BattleInfoDebugHelper::ReadFields() {
  if (debugSwitch) settings.shouldEnableDebugInfo = debugSwitch->IsOn();
  if (typeChooser) {
    // The index is held within the table: with three types, 5 becomes 2.
    settings.battleType = CHOOSABLE_TYPES[std::clamp<size_t>(typeChooser->Value(), 0, std::size(CHOOSABLE_TYPES) - 1)];
  }
  settings.battleMapId = NumberIn(mapIdField, settings.battleMapId);
  settings.tileLevel = NumberIn(levelField, settings.tileLevel);
  settings.arenaChallengeId = NumberIn(challengeField, settings.arenaChallengeId);
  settings.arenaChallengeTier = NumberIn(tierField, settings.arenaChallengeTier);
  if (replayField) settings.replayBattleName = Trim(replayField->GetText());
  if (tileField) {
    try {
      settings.debugBattleTileLocation = OverworldLocation(Trim(tileField->GetText()));
    } catch (const std::invalid_argument&) {
      // Left as it was; the field shows it again.
    }
  }
}

// Showing the fields straight after reading them replaces text that was not accepted with the
// value really in use.
Ref<BattleInfo> BattleInfoDebugHelper::GetDebugBattleInfo() {
  ReadFields();
  ShowFields();
  return BattleDebugSetup::GetDebugBattleInfo(settings, *mapService);
}

void BattleInfoDebugHelper::Fight() {
  const Ref<BattleInfo> battle = GetDebugBattleInfo();
  if (!battle) {
    if (resultText) resultText->SetText("No battle: the log says why");
    return;
  }
  // Clears the message of an earlier failed try.
  if (resultText) resultText->SetText({});
  // StartBattle is not told which battle to start, so the battle has to be handed over first.
  battleOrchestrator->PlayerPotentialBattle(battle);
  battleOrchestrator->StartBattle(true);
  // The marks come from the battle's record, so a battle without one gets none.
  if (battle->data) StartRoutine(MarkBoard(battle));
}

// The battle is taken by value, so the coroutine's own reference keeps it alive during the wait.
Task<> BattleInfoDebugHelper::MarkBoard(Ref<BattleInfo> battle) {
  // The scene is looked up on each call, since it may not be there yet when the wait begins; until
  // then the list is empty.
  const auto tilesOfBoard = [this] {
    const auto scene = scenes->Find(BATTLE_SCENE);
    return scene ? scene->Root().GetAllInChildren<TileVisuals>() : std::vector<Weak<TileVisuals>>();
  };
  co_await WaitUntil([&] { return !tilesOfBoard().empty(); });
  // A tile that already has an editor is filled again and does not get a second one.
  for (const Weak<TileVisuals>& tile : tilesOfBoard()) tile->Object().GetOrAdd<BattleHexEditor>()->Init(*battle->data);
}

}  // namespace velmora
