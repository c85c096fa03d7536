#pragma once

#include <map>
#include <vector>

#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class OverworldMapTilesManager;

// One mark of the way: the cross on its end, an arrow along a straight step, or a turn. Only the chosen one shows, and
// it fades in.
class HeroPathMark : public Component {
 public:
  static constexpr char END_SPRITE[] = "explore/marks/path_end";
  static constexpr char ARROW_SPRITE[] = "explore/marks/path_arrow";
  static constexpr char TURN_SPRITE[] = "explore/marks/path_turn";
  static constexpr float FADE_SECONDS = 0.15f;

  // The picture and turn of a mark at `at`, reached from `previous` and left towards `next`.
  struct Look {
    const char* sprite;
    float rotation;
    bool mirrored;
  };
  static Look LookOf(Vector2 previous, Vector2 at, std::optional<Vector2> next);

  void Bind(Binder& b) override;

  // Chooses the mark for the way through it; the last mark of the way is the cross, which keeps its turn.
  void UpdateRotation(Vector2 previous, Vector2 next, bool isFinalMark);
  const Weak<SceneObject>& selectedMark() const { return selected; }
  void SetSelectedMark(Weak<SceneObject> value);
  // Shows the chosen mark.
  void FadeIn();

 protected:
  void OnCreated() override;

 private:
  Task<> Fade();

  Weak<SceneObject> Xsprite;
  Weak<SceneObject> arrowSprite;
  Weak<SceneObject> turnSprite;
  Weak<SceneObject> selected;
};

// The marks of the way ahead of a walking party: an arrow on each tile, turned along the way, and a cross on its end.
// Each mark goes as the party reaches its tile.
class OverworldHeroPath : public Component {
 public:
  // Marks appear one after another, this far apart.
  static constexpr float FADE_IN_STEP = 0.025f;

  void Bind(Binder& b) override;

  void ShowPath(const OverworldLocation& playerLocation, const std::vector<OverworldLocation>& path,
                const OverworldLocation& finalTarget);
  void RemovePathArrow(const OverworldLocation& location);
  void HidePath();
  size_t MarkCount() const { return marks.size(); }

 private:
  Weak<OverworldMapTilesManager> tiles;
  TemplateRef heroPathPrefab;
  std::map<OverworldLocation, Weak<SceneObject>> marks;
};

}  // namespace velmora
