#pragma once

#include <string>

#include "engine/view.h"
#include "game/battle/debug/battle_debug_settings.h"

namespace velmora {

class BattleInfo;
class ContentStore;
class IBattleOrchestrator;
class IMapService;

namespace engine {
class Dropdown;
class SceneManager;
class TextInput;
class Toggle;
}  // namespace engine

// The test bench's battle to try out: its settings come from the scene and from the bench's fields, and with "Use
// the debug battle" on, the bench's battles are this one.
class BattleInfoDebugHelper : public Component {
 public:
  void Bind(Binder& b) override;

  // The bench is a developer scene, which no player's game reaches; the switch says the rest.
  bool enableDebugData() const { return settings.shouldEnableDebugInfo; }
  // None for a battle that cannot be made, which is logged.
  Ref<BattleInfo> GetDebugBattleInfo();
  // Makes the battle from the fields and fights it.
  void Fight();

  BattleDebugSettings settings;

 protected:
  void OnCreated() override;

 private:
  // The fields as the settings hold them, and back.
  void ReadFields();
  void ShowFields();
  BalancePartyDefinition PartyNamed(const std::string& name) const;
  // Once the battle's board is up, each of its hexes tells what the record says of it.
  Task<> MarkBoard(Ref<BattleInfo> battle);

  std::string localPartyName;
  std::string enemyPartyName;
  Weak<engine::Toggle> debugSwitch;
  Weak<engine::Dropdown> typeChooser;
  Weak<engine::TextInput> mapIdField;
  Weak<engine::TextInput> tileField;
  Weak<engine::TextInput> levelField;
  Weak<engine::TextInput> challengeField;
  Weak<engine::TextInput> tierField;
  Weak<engine::TextInput> replayField;
  Weak<Text> resultText;

  Inject<ContentStore> content;
  Inject<IMapService> mapService;
  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<engine::SceneManager> scenes;
};

}  // namespace velmora
