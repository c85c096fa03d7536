#pragma once

#include <functional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/templates/template.h"

namespace velmora::engine {

class Camera;
class Engine;
class FrameBudget;
class Painter;

// The pictures of what comes next, made before it comes. A scene that knows what the player will see after it (the
// title the home that Continue opens, a battle its victory, a map the popup that a tap on it opens) asks for it while
// it stands: the large pictures that it will draw (of 256 pixels a side or more) are made on other cores, at the
// sizes and in the colours that it will draw them at, into the painter's keep, so that the frame that first shows
// them finds them made rather than holding the screen while they are made. It is asked in one of two ways:
//
//   // What a template shows as it stands, filling the screen, with what code would set on it set first:
//   engine.GetForesight().Foresee(assets.LoadTemplate("episode/episode_map"), [&](SceneObject& map) {
//     map.Find("picture")->Get<Image>()->SetSprite(episodePicture);
//   });
//   // Objects made already and hidden, as a popup built while its screen stands and shown later:
//   engine.GetForesight().Foresee(*popup->Object());
//   // A scene as its file makes it, before it is loaded:
//   engine.GetForesight().ForeseeScene("SplashScene");
//   // A scene whose world its own camera will frame, the camera set as the scene's code will set it:
//   engine.GetForesight().ForeseeSceneUnder("BattleScene", [&](SceneObject& battle) {
//     Camera* camera = battle.Find("battleCamera")->Get<Camera>();
//     camera->SetOrthographicSize(size);
//     return camera;
//   });
//
// Either is worked out at once, within the call, on the game's core: only the pictures are made elsewhere. A picture
// that the painter holds already, or is making, is not made again. A frame that asks for a picture still being made
// is held for it as for one that it lacks, within a scene's first moments, or waits for it after them, so that what
// is drawn is what would have been drawn without it, pixel for pixel: each is made as that frame would have made it,
// and at that very size. What is made and never drawn is let go of with the scene that comes after it, and meanwhile
// within the keep's budget. Only whoever draws the frames in play makes them: with none (a driver, which draws only
// screenshots), asking does nothing.
class Foresight {
 public:
  // What is made of it: its large pictures, all of them, or all of them and its words. Small pictures and words are
  // quick to make, but a screen that brings a score of them in one frame, as a popup or a choice of heroes, stands
  // still for them. Its words are made at once, on the game's core, within the call: where they are many, at a
  // moment when the screen that stands has time to spare, or at a frame after its pictures were asked for.
  enum class Detail { Large, Pictures, Everything };

  explicit Foresight(Engine& engine);

  // The painter that draws the game's frames, or null.
  void DrawnBy(Painter* painter) { this->painter = painter; }
  bool IsDrawn() const { return painter != nullptr; }

  // Of an object that is not shown (it or something above it is not active), as it would be drawn were it and all
  // that it holds shown now, where it stands, as they are: what is not active of itself within it stays unseen.
  // Its world is laid out under `camera` where one is given, as a scene that is not yet shown will frame its own,
  // else under the main camera of the scene that stands.
  void Foresee(SceneObject& hidden, Detail detail = Detail::Large, const Camera* camera = nullptr);
  // The same, its words made within `wordBudget`: whether they all are. Asked again at the next frames, each makes
  // more, as its pictures are asked for once.
  bool Foresee(SceneObject& hidden, Detail detail, FrameBudget& wordBudget);
  // Of a template's objects made hidden (Instantiation::MakeHidden), with none of their code run, in a screen canvas
  // of their own unless the template is one: as they stand in their template, filling the screen as a scene's canvas
  // does, unless `prepare` sets on them first what their code would. They are destroyed before this returns. What
  // keeps its pictures (`keepsPictures`), as the loading screen does, keeps those made for it too.
  void Foresee(const TemplateRef& source, const std::function<void(SceneObject&)>& prepare = {},
               Detail detail = Detail::Large);
  // Of a scene's file made hidden in the same way, its canvases filling the screen as the scene's do, as it stands in
  // its file unless `prepare` sets on its root's objects what their code would.
  void ForeseeScene(const std::string& name, const std::function<void(SceneObject&)>& prepare = {},
                    Detail detail = Detail::Large);
  // The same, its world laid out under the camera that `frame` returns: one of the scene's own, set first as its code
  // will set it once the scene is built (a battle's camera framing its board), or null for the standing main camera.
  void ForeseeSceneUnder(const std::string& name, const std::function<const Camera*(SceneObject&)>& frame);
  // Of the scenes loaded, without the persistent one, as the next frame will draw them, under the main camera: what a
  // loading screen covers, once their code has set what they open with, made before it lifts. Given a budget, its
  // words are made within it, and whether they all are is returned: asked again at the next frames, each makes more.
  bool ForeseeLoaded(Detail detail, FrameBudget* wordBudget = nullptr);
  // Whether pictures foreseen are still being made: the frames that collect them made are the next ones drawn.
  bool IsMaking() const;
  // Whether the last frame was held while the pictures that it lacks are made, as a scene's first frames are: what is
  // foreseen meanwhile is made beside them, and slows them.
  bool HoldsFrames() const;

 private:
  void MakeAndForesee(const std::string& name, const std::function<const Camera*(SceneObject&)>& frame, Detail detail);

  Engine& engine;
  Painter* painter = nullptr;
  DrawList list;
};

}  // namespace velmora::engine
