/*
 * Checks the life of scene objects: the order of hooks within a tick, activation, scene changes,
 * placement under a parent, and building from JSON files that extend one another. A Probe
 * component appends each hook call to g_notes, and TakeNotes empties that list as it returns it,
 * so an expectation covers just what happened since the last take. The fixture registers Probe
 * before any JSON names it, since an unknown component is refused.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component_types.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Kept outside the probes because they still note their own destruction. It outlasts a test too,
// so the fixture's constructor clears it.
std::vector<std::string> g_notes;

std::vector<std::string> TakeNotes() {
  return std::exchange(g_notes, {});
}

// Notes each hook under its object's name.
class Probe : public Component {
 public:
  // The names here are the keys that JSON may set under "Probe"; any other key is an unknown
  // field.
  void Describe(Fields& field) override {
    field("count", count);
    field("other", other);
    field("sprite", sprite);
    field("rung", rung);
  }
  void Offer(Handlers& handler) override {
    // Lets a signal in JSON call this by name: "/:Ring(3)" connects to the Probe at the file's
    // root and passes 3.
    handler("Ring", [this](int times) { Note("ring " + std::to_string(times)); });
  }
  void Note(const std::string& hook) const { g_notes.push_back(Object().Name() + " " + hook); }

  int count = 0;
  Handle<Probe> other;
  const Sprite* sprite = nullptr;
  Signal<> rung;
  // Does nothing by default, so OnEnable can call it without asking whether a test has set it.
  Action whenEnabled = [] {};

 private:
  void OnCreate() override { Note("create"); }
  // The note comes first, so "enable" stands before whatever whenEnabled sets off.
  void OnEnable() override { Note("enable"), whenEnabled(); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    engine.GetComponentTypes().Add<Probe>();
    g_notes.clear();
  }

  static Probe& ProbeAt(SceneObject& root, std::string_view path) {
    // The path must lead to an object that has a Probe, as both results are dereferenced.
    return *root.Find(path)->GetComponent<Probe>();
  }
};

TEST_F(SceneTest, CreatesEveryComponentBeforeItEnablesOrStartsAny) {
  SceneObject& root = Build(R"({"children": [
    {"name": "a", "Probe": {}}, {"name": "off", "active": false, "Probe": {}},
    {"name": "b", "Probe": {}}]})");
  EXPECT_THAT(TakeNotes(),
              ElementsAre("a create", "off create", "b create", "a enable", "b enable"));
  // No "fixed" in a component's first tick: that phase comes before OnStart and passes over those
  // not yet started.
  Step();
  EXPECT_THAT(TakeNotes(),
              ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

  // Destroying disables at once, but OnDestroy waits for the end of the tick, after the late
  // updates.
  root.Find("a")->Destroy();
  ProbeAt(root, "b").SetEnabled(false);
  root.Find("off")->SetActive(true);
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("a disable", "b disable", "off enable", "off start",
                                       "off update", "off late", "a destroy"));

  // "off" was started before and is not started again, so it gets its fixed update in this tick.
  // The disabled b hears nothing of its root's changes.
  root.SetActive(false);
  root.SetActive(true);
  Step();
  EXPECT_THAT(TakeNotes(),
              ElementsAre("off disable", "off enable", "off fixed", "off update", "off late"));
}

Routine Co_Note(Probe* probe, Wait wait, std::string what) {
  co_await wait;
  probe->Note(what);
}

TEST_F(SceneTest, ATickRunsItsPhasesInOrder) {
  Probe& probe = ProbeAt(Build(R"({"name": "a", "Probe": {}})"), ".");
  // Gets OnStart out of the way, so the tick below is an ordinary one.
  Step();
  TakeNotes();

  // These are asked for in another order than they run, so the notes below show the phases and not
  // the order of asking. A delay or duration of 0 still waits for the next tick.
  probe.StartRoutine(Co_Note(&probe, EndOfFrame(), "end of frame"));
  tween::Scale(probe.Object(), Vec3(2), 0).OnComplete([&] { probe.Note("tween"); });
  probe.CallAfter(0, [&] { probe.Note("call"); });
  probe.StartRoutine(Co_Note(&probe, NextFrame(), "routine"));
  probe.StartRoutine(Co_Note(&probe, FixedStep(), "fixed step"));
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("a fixed", "a fixed step", "a update", "a routine", "a call",
                                       "a tween", "a late", "a end of frame"));
}

TEST_F(SceneTest, AHookMayUndoTheActivationThatCalledIt) {
  SceneObject& root = Build(R"({"active": false, "children": [
    {"name": "a", "Probe": {}}, {"name": "b", "Probe": {}}]})");
  // Runs while the root is still enabling its children. b has not had its turn, so it gets neither
  // enable nor disable, and a is not started by the step that follows.
  ProbeAt(root, "a").whenEnabled = [&] { root.SetActive(false); };
  TakeNotes();
  root.SetActive(true);
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("a enable", "a disable"));
}

TEST_F(SceneTest, ChangesSceneAtTheEndOfTheTickAndOnlyToASoundOne) {
  resources.AddFile("Scenes/Broken.json", R"({"Probe": {"count": "many"}})");
  resources.AddFile("Scenes/Next.json", "{}");
  const Handle passing = &Build("{}");
  const Handle lasting = &Build("{}");
  engine.GetScene().KeepAcrossScenes(*lasting);

  // The broken scene is refused before the current one is touched: passing is still there two
  // lines on.
  EXPECT_THROW(engine.GetScene().Load("Broken"), DataError);
  // Takes effect at the end of the next tick, so until Step the old objects stay valid.
  engine.RequestScene("Next");
  EXPECT_TRUE(passing);
  Step();
  EXPECT_FALSE(passing);
  EXPECT_TRUE(lasting);
  EXPECT_EQ(Root().Name(), "Next");

  // Even if the new object takes over the freed place, the old handle must not come to mean it.
  Root().AddChild("Takes the place of the one that went");
  EXPECT_FALSE(passing);
}

TEST_F(SceneTest, AnObjectKeepsItsLocalOrItsWorldPlacementUnderANewParent) {
  SceneObject& parent = Build(R"({"position": [1, 2, 3], "rotation": 90, "scale": 2})");
  SceneObject& child = Build(R"({"position": [1, 0, 1]})");
  child.SetParent(parent, Keep::LocalPlacement);
  // Turned by 90 degrees and doubled, (1, 0, 1) becomes (0, 2, 2), and the parent's (1, 2, 3) is
  // added.
  EXPECT_THAT(child.Position(), IsNear(Vec3(1, 4, 5)));

  child.SetParent(Root(), Keep::WorldPlacement);
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(1, 4, 5)));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
  EXPECT_EQ(child.LocalRotation(), 90);

  child.SetParent(parent, Keep::WorldPlacement);
  parent.SetLocalPosition({0, 0, 0});
  // The child had kept its world place at (1, 4, 5), which is (0, 2, 2) from the parent after turn
  // and scale, and that offset follows the parent to the origin.
  EXPECT_THAT(child.Position(), IsNear(Vec3(0, 2, 2)));
}

TEST_F(SceneTest, AFileOverridesWhatItExtendsAndRefersWithinItself) {
  // The delimiter j is needed because "/:Ring(1)" contains a parenthesis followed by a quote,
  // which would end a plain raw string.
  AddTemplate("Bell", R"j({"scale": 2, "Probe": {"count": 1, "other": "/Clapper"}, "children": [
    {"name": "Clapper", "Probe": {"count": 2, "rung": "/:Ring(1)"}}]})j");
  // A child with the name of one in the template amends it: Small's Clapper keeps its count of 2
  // and replaces the other two fields.
  SceneObject& tower = Build(R"j({"name": "Tower", "Probe": {}, "children": [
    {"name": "Big", "extends": "Bell", "Probe": {"count": 5}},
    {"name": "Small", "extends": "Bell", "children": [
      {"name": "Clapper", "Probe": {"other": "../../Big", "rung": "/:Ring(3)"}}]}]})j");

  EXPECT_EQ(tower.Find("Big")->LocalScale(), Vec3(2));
  EXPECT_EQ(ProbeAt(tower, "Big").count, 5);
  EXPECT_EQ(ProbeAt(tower, "Big").other, &ProbeAt(tower, "Big/Clapper"));
  EXPECT_EQ(ProbeAt(tower, "Small/Clapper").count, 2);
  EXPECT_EQ(ProbeAt(tower, "Small/Clapper").other, &ProbeAt(tower, "Big"));

  TakeNotes();
  ProbeAt(tower, "Big/Clapper").rung.Emit();
  ProbeAt(tower, "Small/Clapper").rung.Emit();
  // A leading slash means the root of the file that wrote it: Big for the template's own line,
  // Tower for the override, which also takes the place of the template's connection.
  EXPECT_THAT(TakeNotes(), ElementsAre("Big ring 1", "Tower ring 3"));
}

TEST_F(SceneTest, ABrokenFileIsRefusedWithItsNameAndThePlace) {
  resources.AddFile("Base.json", R"({"Probe": {"cuont": 1}})");
  resources.AddFile("Loop.json", R"({"children": [{"name": "Again", "extends": "Loop"}]})");
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"name\" 1}", ".json: parse error at line 2, column 8"},
      {R"({"children": [{"name": "Ok", "Prob": {}}]})", "children[Ok].Prob: unknown component"},
      {R"({"extends": "Base"})", "Base.json: Probe.cuont: unknown field"},
      {R"({"extends": "Nothing"})", R"(extends: there is no Template "Nothing")"},
      {R"({"extends": "Loop"})", "Loop.json: children[Again].extends: the file contains itself"},
      {R"({"Probe": {"count": 1.5}})", "Probe.count: expected a whole number"},
      {R"({"Probe": {"sprite": "nil"}})", R"(Probe.sprite: there is no Sprite "nil")"},
      {R"({"Probe": {"other": "../.."}})", R"(Probe.other: there is no object "../..")"},
      {R"({"Probe": {"other": "a"}, "children": [{"name": "a"}]})", "that object has no Probe"},
      {R"({"Probe": {"rung": "Ring"}})", R"(Probe.rung: there is no handler "Ring")"},
      {R"({"children": [{"name": "a"}, {"name": "a"}]})", "two children have this name"},
      {R"({"position": [1]})", "position: expected 2 or 3 entries"}};
  for (const auto& [json, error] : cases) {
    EXPECT_THAT(DataErrorOf([&] { Build(json); }), HasSubstr(error));
  }
  // A refused file leaves no object behind, and no hook has run, not even for the sound parts of
  // it.
  EXPECT_TRUE(Root().Children().empty());
  EXPECT_TRUE(g_notes.empty());
}

}  // namespace
