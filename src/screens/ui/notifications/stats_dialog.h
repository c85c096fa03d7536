#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "screens/ui/dialogs/base_dialog.h"

namespace velmora {

// One line of a stats dialog: an icon, a value and what it is.
class StatsCell : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(SpriteRef iconSprite, const std::string& valueText, const std::string& descriptionText);

 private:
  Weak<Image> icon;
  Weak<Text> value;
  Weak<Text> description;
};

// A dialog of stats: a title with its icon, a line of text if any, and a row for each stat.
class StatsDialog : public BaseDialog {
 public:
  using Info = std::vector<std::tuple<SpriteRef, std::string, std::string>>;
  static constexpr char STATS_DIALOG_PREFAB[] = "ui/notifications/stats_dialog";

  // Makes and shows one; none when it could not be made.
  static Weak<StatsDialog> LoadDialog(const std::string& title, SpriteRef icon, const std::string& description,
                                      const Info& info);

  void Bind(Binder& b) override;
  void Init(const std::string& titleText, SpriteRef icon, const std::string& description, const Info& info);

 private:
  TemplateRef StatsCellPrefab;
  Weak<Image> titleIcon;
  Weak<Text> title;
  Weak<SceneObject> cellsContainer;
};

}  // namespace velmora
