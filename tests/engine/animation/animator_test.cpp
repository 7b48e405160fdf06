/*
 * Drives an Animator through JSON-described states and checks the poses, events and state changes
 * that result. Make builds an object holding an Animator, a Cue and a child named Dot, and Step
 * then advances time in ticks, sixty to a second. The Cue supplies the handlers that clip events
 * call by name, and it records numbers or runs an action which may change the animator in
 * mid-clip. Expected values follow from tick counts, so a changed tick rate would upset most of
 * the arithmetic here.
 */
#include "engine/animation/animator.h"

#include "engine/scene/component_types.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Cue : public Component {
 public:
  void Offer(Handlers& handler) override {
    handler("Note", [this](int number) { notes->push_back(number); });
    handler("Act", [this] { act(); });
  }

  // Make sets this after Build returns, and the Note handler dereferences it unchecked, so an
  // event at time 0 has to wait for the first Step.
  std::vector<int>* notes = nullptr;
  Action act;
  // Empty while Build enables the object, so it takes effect only when a test sets it and enables
  // the object again.
  Action onEnable;

 private:
  void OnEnable() override {
    if (onEnable) onEnable();
  }
};

class AnimatorTest : public EngineTest {
 protected:
  // Cue has to be registered before Make builds JSON that names it as a component.
  AnimatorTest() { engine.GetComponentTypes().Add<Cue>(); }

  // Splices the states into the object's JSON. isCueFirst puts the Cue's key before the Animator's
  // instead of after it, which lets a test try both component orders.
  void Make(const std::string& states, bool isCueFirst = false) {
    object = &Build(std::string(isCueFirst ? R"({"Cue": {},)" : "{") + R"("Animator": {"states":)" +
                    states + (isCueFirst ? "}," : R"(}, "Cue": {},)") + R"(
        "RectTransform": {"size": [200, 100]},
        "children": [{"name": "Dot", "position": [5, 7], "RectTransform": {"anchor": [1, 0.5]}}]})");
    animator = object->GetComponent<Animator>();
    cue = object->GetComponent<Cue>();
    cue->notes = &notes;
    notes.clear();
    dot = object->Find("Dot");
  }

  Handle<SceneObject> object;
  SceneObject* dot = nullptr;
  Animator* animator = nullptr;
  Cue* cue = nullptr;
  std::vector<int> notes;
};

TEST_F(AnimatorTest, FollowsItsKeysThenLetsGo) {
  // Three forms of track appear here: a list of keys, a key with a named easing for the stretch
  // that leads to it, and a bare constant. A "Dot:" prefix aims the track at the child.
  Make(R"({"Pop": {"Dot:scale": [[0, 0], [0.5, [2, 4]], [1, 1, "InQuad"]], "rotation": 30,
                   "Dot:active": [[0, false], [0.1, true]]}})");
  // The first keys apply as soon as the object is built, before any Step. A two-part scale leaves
  // z at 1.
  EXPECT_EQ(dot->LocalScale(), Vec3(0, 0, 1));
  EXPECT_EQ(object->LocalRotation(), 30);
  EXPECT_EQ(animator->StateLength(), 1);
  // The key at 0.1 s falls on tick 6, so five ticks leave Dot inactive and one more switches it
  // on.
  Step(5);
  EXPECT_FALSE(dot->IsActive());
  Step();
  EXPECT_TRUE(dot->IsActive());
  Step(9);
  EXPECT_THAT(dot->LocalScale(), IsNear(Vec3(1, 2, 1)));
  Step(30);
  // Tick 45 is 0.75 s, halfway to the last key. InQuad turns 0.5 into 0.25, so x is 2 - 0.25 * 1 =
  // 1.75 and y is 4 - 0.25 * 3 = 3.25.
  EXPECT_THAT(dot->LocalScale(), IsNear(Vec3(1.75, 3.25, 1)));
  Step(14);
  EXPECT_TRUE(animator->IsPlaying());
  Step();
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(dot->LocalScale(), Vec3(1));

  // A finished clip no longer writes its properties, so a value set from outside stays. Restart
  // writes x and y again at once and keeps the z of 3.
  dot->SetLocalScale(3);
  Step();
  EXPECT_EQ(dot->LocalScale(), Vec3(3));
  animator->Restart();
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_EQ(dot->LocalScale(), Vec3(0, 0, 3));
}

TEST_F(AnimatorTest, OffsetsSurviveRestartsAndAResize) {
  Make(R"({"Slide": {"Dot:offsetX": [[0, 40], [1, 20]]}, "Lift": {"Dot:y": 50}})");
  Step(10);
  animator->Restart();
  object->GetComponent<RectTransform>()->SetSize({400, 100});
  Step(30);
  // The parent's right edge is now 200 from its centre and Dot sits 5 beyond it. Half a second
  // into Slide the offset is 30, which gives 235. An offset that piled up over the restart, or a
  // base position kept from before the resize, would show here.
  EXPECT_THAT(dot->LocalPosition(), IsNear(Vec3(200 + 5 + 30, 7, 0)));
  animator->Play("Lift");
  // Leaving Slide takes its offset away, while "y" replaces the position's 7 instead of adding to
  // it.
  EXPECT_THAT(dot->LocalPosition(), IsNear(Vec3(205, 50, 0)));
}

TEST_F(AnimatorTest, AnimatesLooksAndGivesThemBack) {
  const Sprite& off = AddSprite("off", {8, 8});
  const Sprite& on = AddSprite("on", {8, 8});
  SceneObject& lamp = Build(R"({"Image": {"sprite": "off", "color": "#ff0000"}, "CanvasGroup": {},
      "Animator": {"states": {"Glow": {
        "sprite": "on", "alpha": [[0, 0], [1, 1]], "fill": 0.25, "opacity": 0.75}}}})");
  const Image& image = *lamp.GetComponent<Image>();
  Step(30);
  EXPECT_EQ(image.sprite, &on);
  // Alpha has its own track, so the red of the image's colour stays as it was.
  EXPECT_EQ(image.color, Color(1, 0, 0, 0.5));
  EXPECT_EQ(image.fillAmount, 0.25f);
  EXPECT_EQ(lamp.GetComponent<CanvasGroup>()->alpha, 0.75f);

  // Switching the object off in mid-clip returns the sprite and alpha to what they were before the
  // state began.
  lamp.SetActive(false);
  EXPECT_EQ(image.sprite, &off);
  EXPECT_EQ(image.color, Color(1, 0, 0, 1));
}

TEST_F(AnimatorTest, EventsFireOnceInEveryPass) {
  Make(R"j({"Intro": {"events": [[0, "Note(1)"], [0.11, "Note(2)"]], "next": "Loop"},
            "Loop": {"events": [[0, "Note(3)"], [0.1, "Note(4)"]], "loop": true}})j");
  // Intro's 0.11 s is 6.6 ticks and so takes seven; each pass of Loop takes six. Events at the
  // very start and very end of a pass must fire exactly once.
  Step(7 + 2 * 6);
  EXPECT_THAT(notes, ElementsAre(1, 2, 3, 4, 3, 4));
}

// Act and Note(1) share a time, with Act listed first, so each case shows what becomes of an event
// still due. Switching off, destroying or calling Play drops it. SetBool lets it fire before the
// next state begins, hence 1 and then 2.
TEST_F(AnimatorTest, AnEventMayEndItsOwnClip) {
  // The actions capture the fixture and look up object and animator when they run, so they reach
  // whatever the latest Make built.
  const std::pair<Action, std::vector<int>> cases[] = {
      {[this] { object->SetActive(false); }, {}},
      {[this] { object->Destroy(); }, {}},
      {[this] { animator->Play("Other"); }, {3}},
      {[this] { animator->SetBool("GO", true); }, {1, 2}},
  };
  for (const auto& [act, expected] : cases) {
    Make(R"j({"First": {"events": [[0.1, "Act"], [0.1, "Note(1)"]], "when": {"GO": "Next"}},
              "Next": {"events": [[0, "Note(2)"]]}, "Other": {"events": [[0, "Note(3)"]]}})j");
    cue->act = act;
    Step(20);
    EXPECT_EQ(notes, expected);
  }
}

// The outer "when" applies from any state, while the one inside Close applies only there; "!" asks
// for the bool to be false.
constexpr char kWindow[] = R"({
    "Open": {"scale": [[0, 0.5], [0.2, 1]], "next": "Idle"},
    "Idle": {},
    "Close": {"rotation": [[0, 10], [0.2, 90]], "when": {"!CLOSE": "Idle"}},
    "when": {"CLOSE": "Close"}})";

TEST_F(AnimatorTest, BoolsSteerItAndEnablingStartsAfresh) {
  Make(kWindow);
  Step(12);
  EXPECT_EQ(animator->StateName(), "Idle");
  animator->SetBool("CLOSE", true);
  Step(20);
  EXPECT_EQ(object->LocalRotation(), 90);
  animator->SetBool("CLOSE", false);
  // The change of state happens within SetBool itself, with no Step needed.
  EXPECT_EQ(animator->StateName(), "Idle");

  animator->SetBool("CLOSE", true);
  object->SetActive(false);
  // Set while the object is off, this must be forgotten too: enabling clears the bools and begins
  // at Open's first key, with Close's rotation undone.
  animator->SetBool("CLOSE", true);
  object->SetActive(true);
  EXPECT_FALSE(animator->GetBool("CLOSE"));
  EXPECT_EQ(object->LocalScale().x, 0.5f);
  EXPECT_EQ(object->LocalRotation(), 0);
}

// Enabling restarts the animator, yet a Play or SetBool made by another component's enable hook
// must not be lost, whichever of the two components comes first.
TEST_F(AnimatorTest, CallsFromAnotherEnableHookCountInEitherOrder) {
  for (const bool isCueFirst : {true, false}) {
    Make(kWindow, isCueFirst);
    const auto reenableWith = [this](Action call) {
      object->SetActive(false);
      cue->onEnable = std::move(call);
      object->SetActive(true);
    };
    reenableWith([this] { animator->Play("Idle"); });
    EXPECT_EQ(animator->StateName(), "Idle");
    // A scale of 1 shows that Open's starting 0.5 has not been left behind.
    EXPECT_EQ(object->LocalScale().x, 1);
    reenableWith([this] { animator->SetBool("CLOSE", true); });
    EXPECT_EQ(object->LocalRotation(), 10);
    EXPECT_EQ(object->LocalScale().x, 1);
  }
}

TEST_F(AnimatorTest, RefusesWhatDoesNotFit) {
  resources.AddFile("Wave.json", R"({"A": {"Hand:x": 1}})");
  // Each message must give the path to the fault. States given as a string name a JSON file, whose
  // name then joins the path.
  const std::pair<const char*, const char*> cases[] = {
      {R"("Wave")", "Animator.states: Wave.json: A.Hand:x: there is no such object"},
      {R"({"A": {"Dot:spin": 1}})", R"(states.A.Dot:spin: there is no property "spin")"},
      {R"({"A": {"Dot:alpha": 1}})", "A.Dot:alpha: that object has no Renderer"},
      {R"({"A": {"active": false}})", "cannot switch its own animator off"},
      {R"({"A": {"events": [[0, "Nod"]]}})", "A.Nod: there is no such handler"},
      {R"({"A": {"when": {"GO": "B"}}})", R"(A.when.GO: there is no state "B")"},
      {R"({"A": {"x": [[1, 0], [0, 1]]}})", "A.x[1]: keys go in order of time"},
      {R"({"A": {"x": [[1, 0]], "length": 0.5}})", "A.length: the length ends before"},
      {R"({"A": {"loop": true}})", "a loop needs a length"},
      {"{}", "at least one state"},
      {"null", "needs states"},
  };
  for (const auto& [states, message] : cases) {
    EXPECT_THAT(DataErrorOf([&] { Make(states); }), HasSubstr(message));
  }

  Make(kWindow);
  EXPECT_THAT(DataErrorOf([&] { animator->Play("Shut"); }), HasSubstr(R"(no state "Shut")"));
  // A bool exists only if some "when" mentions it, and kWindow mentions just CLOSE.
  EXPECT_THAT(DataErrorOf([&] { animator->SetBool("SHUT", true); }), HasSubstr("no bool"));
}

}  // namespace
