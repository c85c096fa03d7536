#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Card : Component {
  struct Step {
    std::string kind;
    Weak<Button> target;

    void Bind(Binder& b) {
      kind = b.Tag();
      b.Optional("target", target);
    }
  };

  void Bind(Binder& b) override {
    b("title", title);
    b.Optional("stars", stars);
    b.Optional("prefab", prefab);
    b("amounts", amounts);
    b("look", look);
    b("steps", steps);
    b("Pick", &Card::Pick);
  }
  void Pick(int number) { picked.push_back(number); }
  using Component::Clone;

  Weak<Text> title;
  std::vector<Weak<Image>> stars;
  TemplateRef prefab;
  std::vector<int32_t> amounts;
  Material look = Material::Default;
  std::vector<Step> steps;
  std::vector<int> picked;
};

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() { engine.Components().Add<Card>("Card"); }
  // All the scenes replaced by `scene`, loaded as the game loads one.
  void ReplaceBy(const char* scene) {
    scenes.LoadAsync(scene);
    driver.Run(0.1);
    ASSERT_TRUE(scenes.Find(scene)) << scene;
  }
};

TEST_F(TemplateTest, BindsReferencesValuesListsAndHandlers) {
  LoadUi(R"x(<Card id="other"><Text id="title" text="Other"/></Card>
    <Card id="card" amounts="1 2 3" look="ghost" prefab="@theme/panel">
      <steps><Wait/><Press target="#ok"/></steps>
      <Text id="title" text="Mine"/>
      <Row id="stars"><Image/><Image/></Row>
      <GreenButton id="ok" text="OK" onClick="Pick(7); other.Pick(8)"/>
    </Card>)x");
  const Card& card = Named<Card>("card");
  EXPECT_EQ(card.title->GetText(), "Mine");
  EXPECT_EQ(card.stars.size(), 2u);
  EXPECT_EQ(card.prefab->address, "theme/panel");
  EXPECT_THAT(card.amounts, ElementsAre(1, 2, 3));
  EXPECT_EQ(card.look, Material::Ghost);
  ASSERT_EQ(card.steps.size(), 2u);
  EXPECT_EQ(card.steps[1].kind, "Press");
  EXPECT_EQ(card.steps[1].target, &Named<Button>("ok"));
  driver.Tap("\"OK\"");
  EXPECT_THAT(card.picked, ElementsAre(7));
  EXPECT_THAT(Named<Card>("other").picked, ElementsAre(8));
}

TEST_F(TemplateTest, IncludesTakeParametersOverridesAndChildren) {
  assets.Provide("templates/theme/frame.xml", R"(<Node params="caption icon" caption="Untitled" size="10 20">
    <Text id="title" text="[$caption] $5"/><Image if="$icon" id="icon" sprite="$icon"/>
    <Node id="body" slot="true"/><Node id="footer"/></Node>)");
  assets.Provide("templates/theme/wide_frame.xml", R"(<Frame width="99" caption="Wide"/>)");
  LoadUi(R"(<Frame id="plain"/>
    <WideFrame id="wide" component="Card" caption="Hello" icon="ui/knob" footer.name="foot">
      <Text id="title" text="Own"/><Into id="footer"><Node id="extra"/></Into>
    </WideFrame>)");
  EXPECT_EQ(Named<Text>("plain/title").GetText(), "[Untitled] $5");
  EXPECT_FALSE(Named("plain").Find("icon"));
  EXPECT_EQ(Named<Text>("wide/title").GetText(), "[Hello] $5");
  EXPECT_THAT(Named("wide").Size(), IsNear(99, 20));
  EXPECT_EQ(Named<Card>("wide").title->Object().Path(), "Test/Canvas/wide/body/title");
  EXPECT_TRUE(Named("wide").Find("icon") && Named("wide").Find("foot/extra"));
}

TEST_F(TemplateTest, ARootAttributeTakesItsParameterToTheComponent) {
  assets.Provide("templates/theme/ghost_card.xml", R"(<Card params="look" look="$look"><Text id="title"/></Card>)");
  LoadUi(R"(<GhostCard id="given" look="ghost"/><GhostCard id="left"/>)");
  EXPECT_EQ(Named<Card>("given").look, Material::Ghost);
  EXPECT_EQ(Named<Card>("left").look, Material::Default);
}

TEST_F(TemplateTest, ACloneHasItsOwnPartsAndTheOriginalsHandlers) {
  LoadUi(R"x(<Card id="card"><Text id="title"/>
    <Column id="list"><GreenButton id="model" active="false" text="Model" onClick="Pick(1)"/></Column></Card>)x");
  Named<Card>("card").Clone<Button>(Named("model"), Named("list"))->SetText("Copy");
  driver.Tap("\"Copy\"");
  EXPECT_THAT(Named<Card>("card").picked, ElementsAre(1));
  EXPECT_EQ(Named<Button>("model").Label()->GetText(), "Model");
}

TEST_F(TemplateTest, MistakesNameTheirFileAndLine) {
  assets.Provide("art/torn.svg", "<svg width='1' height='1'>\n\n<g></svg>");
  assets.Provide("animators/lost.xml", "<Animator>\n<State name='A' next='B'/></Animator>");
  const std::pair<const char*, const char*> cases[] = {
      {"<Nonsense/>", "templates/bad.xml:2: unknown element <Nonsense>"},
      {"<Node component='Nope'/>", "bad.xml:2: unknown component 'Nope'"},
      {"<Node colour='red'/>", "bad.xml:2: unknown attribute 'colour'"},
      {"<GreenButton txt='Go'/>", "bad.xml:2: unknown attribute 'txt'"},
      {"<Node width='wide'/>", "bad.xml:2: cannot use width=\"wide\""},
      {"<Text style='nope'/>", "bad.xml:2: cannot use style"},
      {"<Image sprite='ui/nope'/>", "bad.xml:2: cannot use sprite=\"ui/nope\""},
      {"<Image sprite='torn'/>", "art/torn.svg:3:"},
      {"<Animator controller='lost'/>", "animators/lost.xml:2: unknown state 'B'"},
      {"<Popup onClose='Nope'/>", "bad.xml:2: unknown handler 'Nope'"},
      {"<Card/>", "bad.xml:2: Card: needs an element with id 'title'"},
      {"<Card><Node id='title'/></Card>", "lacks the component"},
      {"<Include template='bad'/>", "bad.xml:2: template 'bad' includes itself"},
      {"<Node a=></Node>", "bad.xml:2:"},
  };
  for (const auto& [element, message] : cases) {
    assets.Provide("templates/bad.xml", std::string("<Node>\n") + element + "</Node>");
    if (const auto loaded = assets.LoadTemplate("bad")) scenes.Persistent().Instantiate(loaded);
    EXPECT_THAT(TakeErrors(), HasSubstr(message));
  }
}

TEST_F(TemplateTest, SpritesFollowTheArtConventions) {
  assets.Provide("art/test/hero.svg",
                 R"(<svg viewBox="-20 -90 80 100" width="80" height="100" data-slice="1 2 3 4"/>)");
  assets.Provide("aliases/test.json", R"({"Assets/Sprites/Hero.png": "test/hero"})");
  const SpriteRef hero = assets.LoadSprite("Assets/Sprites/Hero.png");
  EXPECT_THAT(hero->Pivot() * 100, IsNear(25, 10));
  EXPECT_EQ(hero->Borders().bottom, 4);
  assets.ReleaseUnused();
  EXPECT_EQ(assets.LoadSprite("test/hero"), hero);
  EXPECT_TRUE(assets.LoadSprite("ui/button@ui_red")->IsSliced());
  EXPECT_THAT(assets.Addresses("art", "test"), ElementsAre("test/hero"));
  EXPECT_FALSE(assets.ReadText("../CMakeLists.txt"));
  EXPECT_FALSE(assets.LoadSprite("test/nobody"));
  EXPECT_THAT(TakeErrors(), HasSubstr("test/nobody"));
}

// An alias file that is not a plain map of texts is named in the error, and the other files' aliases still hold.
TEST_F(TemplateTest, ADamagedAliasFileIsReportedAndTheOthersStillHold) {
  assets.Provide("art/test/hero.svg", R"(<svg viewBox="0 0 10 10" width="10" height="10"/>)");
  assets.Provide("aliases/test.json", R"({"Assets/Sprites/Hero.png": "test/hero"})");
  for (const char* damaged : {R"({"Assets/Sprites/Foe.png": 3})", R"(["test/hero"])", "{"}) {
    assets.Provide("aliases/damaged.json", damaged);
    EXPECT_THAT(TakeErrors(), HasSubstr("aliases/damaged.json")) << damaged;
    EXPECT_TRUE(assets.LoadSprite("Assets/Sprites/Hero.png")) << damaged;
  }
}

// A late player's screens come and go for hours: a compiled template that nothing holds is let go with the unused
// sprites, and compiled again when it is next wanted; one still held stays the same.
TEST_F(TemplateTest, ATemplateNobodyHoldsIsLetGoWithTheUnusedSprites) {
  assets.Provide("templates/test/held.xml", R"(<Node><Text text="Held"/></Node>)");
  assets.Provide("templates/test/loose.xml", R"(<Node><Text text="Loose"/></Node>)");
  const TemplateRef held = assets.LoadTemplate("test/held");
  const std::weak_ptr<void> loose = assets.LoadTemplate("test/loose").Shared();
  ASSERT_FALSE(loose.expired());
  assets.ReleaseUnused();
  EXPECT_TRUE(loose.expired());
  EXPECT_EQ(assets.LoadTemplate("test/held"), held);
  const TemplateRef again = assets.LoadTemplate("test/loose");
  ASSERT_TRUE(again);
  scenes.Persistent().Instantiate(again);
  EXPECT_TRUE(TakeErrors().empty());

  // A scene's own, once it is left, and the file it was read from, read again when it comes back.
  assets.Provide("scenes/left.xml", R"(<Scene><Text text="Left"/></Scene>)");
  scenes.Load("Left");
  const std::weak_ptr<void> left = assets.RequireScene("Left").Shared();
  scenes.Unload("Left");
  driver.Run(0.05);
  assets.ReleaseUnused();
  EXPECT_TRUE(left.expired());
  scenes.Load("Left");
  EXPECT_TRUE(TakeErrors().empty());
}

// All the scenes replaced by another, what they leave unused is spared until the next replacement: home's sprites,
// scene and templates, left for a stage's map, are still there when home comes back from it, and what the next
// replacement still finds unused goes.
TEST_F(TemplateTest, WhatAReplacementLeavesUnusedIsSparedUntilTheNextOne) {
  assets.Provide("art/test/roof.svg", R"(<svg viewBox="0 0 10 10" width="10" height="10"/>)");
  assets.Provide("templates/test/chimney.xml", R"(<Node><Text text="Smoke"/></Node>)");
  assets.Provide("scenes/home.xml", R"(<Scene><Image sprite="test/roof"/></Scene>)");
  assets.Provide("scenes/away.xml", R"(<Scene><Text text="Away"/></Scene>)");
  ReplaceBy("Home");
  const std::weak_ptr<void> chimney = assets.LoadTemplate("test/chimney").Shared();
  const std::weak_ptr<void> roof = assets.FindSprite("test/roof").Shared();
  const std::weak_ptr<void> home = assets.RequireScene("Home").Shared();
  ReplaceBy("Away");
  assets.ReleaseUnused();
  EXPECT_FALSE(chimney.expired() || roof.expired() || home.expired()) << "spared while away";
  ReplaceBy("Home");
  EXPECT_EQ(assets.FindSprite("test/roof").Shared(), roof.lock()) << "the very sprite, not read again";
  EXPECT_TRUE(chimney.expired()) << "unused at two replacements";
  ReplaceBy("Away");
  EXPECT_FALSE(roof.expired() || home.expired()) << "used by home until now";
  ReplaceBy("Away");
  EXPECT_TRUE(roof.expired() && home.expired());
  EXPECT_TRUE(TakeErrors().empty());
}

// A scene read ahead on another core that neither the next replacement nor the one after takes is let go of, as a
// late player's game, which opens on the kingdom, lets go of the stage's map read ahead for a new player's first
// stage; it is read again when a load asks for it, and one that a load takes is taken as it was read.
TEST_F(TemplateTest, ASceneReadAheadThatTwoReplacementsLeaveIsLetGoOf) {
  assets.Provide("scenes/home.xml", R"(<Scene><Text text="Home"/></Scene>)");
  assets.Provide("scenes/away.xml", R"(<Scene><Text text="Away"/></Scene>)");
  assets.Provide("scenes/far.xml", R"(<Scene><Text text="Far"/></Scene>)");
  ReplaceBy("Away");
  assets.PrepareScene("Far");
  assets.PrepareScene("Home");
  ReplaceBy("Home");
  EXPECT_FALSE(assets.IsPreparing("Home")) << "taken by its load";
  EXPECT_TRUE(assets.IsPreparing("Far")) << "left by one replacement";
  ReplaceBy("Away");
  EXPECT_FALSE(assets.IsPreparing("Far")) << "left by two";
  ReplaceBy("Far");
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace velmora
