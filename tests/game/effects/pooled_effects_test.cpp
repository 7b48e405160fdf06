/*
 * Lends pooled effects out, plays them and steps the clock until they are back. Each test
 * describes a template in JSON, takes an effect of it from the shared pool, starts it with a play
 * call and checks its looks at chosen moments. An effect that has gone back is recognised by its
 * own object being switched off. The item manager supplies the colours that streaks, trails and
 * particles are compared with, so expected values come from the same table the effects draw on.
 */
#include "engine/particles/particle_system.h"
#include "game/core/object_pool.h"
#include "game/effects/ghost_effect.h"
#include "game/effects/sign_effect.h"
#include "game/effects/twin_line_effect.h"
#include "game/items/ghost_item.h"
#include "game/items/item_manager.h"
#include "support/engine_test.h"

namespace {

class PooledEffectsTest : public EngineTest {
 protected:
  // The result is dereferenced unchecked, so T has to be a component that the template really
  // carries.
  template <class T>
  T& Lend(const Template& source) {
    return *pool.GetObject<T>(source, field);
  }
  // Looks at the object's own switch, not at its parents'. An effect that is hidden only because
  // the piece it hangs on is off therefore does not count as returned.
  static bool IsParked(const Component& effect) { return !effect.Object().IsActiveSelf(); }

  ObjectPool& pool = Root().AddChild("Pool").AddComponent<ObjectPool>();
  SceneObject& field = Root().AddChild("Field");
  // The order is that of the streak sprites below: red, yellow, green, blue, purple, orange. Blue
  // is at index 3 in both lists, and all six values differ, so a wrong pick shows up in a
  // comparison.
  ItemManager& items = *Build(R"({"ItemManager": {"m_itemColor":
      ["#ff0000", "#ffff00", "#00ff00", "#0000ff", "#ff00ff", "#ff8000"]}})")
                            .GetComponent<ItemManager>();
};

class TwinLineEffectTest : public PooledEffectsTest {
 protected:
  // Members are initialised before this body runs, so the template already names these sprites
  // when they are added. That works because the names need to resolve only once a test lends an
  // effect.
  TwinLineEffectTest() {
    for (const char* colour : {"Red", "Yellow", "Green", "Blue", "Purple", "Orange"}) {
      AddSprite(std::string("streak_") + colour, {10, 10});
    }
  }
  // The angle turns the whole line with both halves in it. At -90 degrees the line's own up points
  // to the right, which is where the alpha half of X is expected to go.
  static std::string Line(const std::string& name, int angle) {
    return R"({"name": ")" + name + R"(", "rotation": )" + std::to_string(angle) +
           R"(, "children": [{"name": "Alpha", "SpriteRenderer": {}, "TrailRenderer": {}},
                            {"name": "Beta", "SpriteRenderer": {}, "TrailRenderer": {}}]})";
  }
  // Paths start at the effect's object. The trail entries repeat the paths of the halves because
  // each trail renderer sits on the same object as its sprite.
  static std::string Record(const std::string& name) {
    return R"({"lineObject": ")" + name + R"(", "alpha": ")" + name + R"(/Alpha", "beta": ")" +
           name + R"(/Beta", "alpha_Trail_Color": ")" + name + R"(/Alpha", "beta_Trail_Color": ")" +
           name + R"(/Beta"})";
  }
  // Takes the path of a line, such as "X", as well as that of a half, such as "X/Alpha". The path
  // must exist, since nothing checks the result of the search.
  SceneObject& Half(TwinLineEffect& effect, const char* path) {
    return *effect.Object().Find(path);
  }
  TrailRenderer& Trail(TwinLineEffect& effect, const char* path) {
    return *Half(effect, path).GetComponent<TrailRenderer>();
  }

  // Every record needs a child line of the same name, or its paths lead nowhere. Both come from
  // static helpers, which may be called while the fixture is still being built.
  const Template& lines = AddTemplate("Lines", R"({"TwinLineEffect": {
      "m_ListLineSpr": ["streak_Red", "streak_Yellow", "streak_Green", "streak_Blue",
                        "streak_Purple", "streak_Orange"],
      "lineObjects": [)" + Record("X") + "," + Record("Y") +
                                                   "," + Record("CL") + "," + Record("CR") + R"(]},
      "children": [)" + Line("X", -90) + "," + Line("Y", 0) +
                                                   "," + Line("CL", 45) + "," + Line("CR", -45) +
                                                   "]}");
};

TEST_F(TwinLineEffectTest, TheHalvesShootApartAtAFixedDepthAndTheTrailsFadeBeforeTheReturn) {
  TwinLineEffect& effect = Lend<TwinLineEffect>(lines);
  // The template does not switch its lines off, so the effect has to do it when it is lent. A play
  // call then shows just the lines it needs.
  EXPECT_FALSE(Half(effect, "X").IsActiveSelf());
  // The depth handed in, -3, is dropped: the effect keeps x and y and lies at -1.5.
  effect.LineXEffect(Vec3(1, 2, -3), ColorType::BLUE, 1);
  EXPECT_THAT(effect.Object().Position(), IsNear(Vec3(1, 2, -1.5f)));
  EXPECT_TRUE(Half(effect, "X").IsActiveSelf());
  EXPECT_FALSE(Half(effect, "Y").IsActiveSelf());
  EXPECT_EQ(Half(effect, "X/Alpha").GetComponent<SpriteRenderer>()->sprite->name, "streak_Blue");
  EXPECT_EQ(Trail(effect, "X/Beta").startColor, items.GetColor(ColorType::BLUE));

  StepSeconds(0.3f);
  EXPECT_EQ(Trail(effect, "X/Alpha").startColor.a, 1) << "the trails fade only after 0.4 s";
  StepSeconds(0.5f);
  // 0.8 s have passed, so a fade that began after 0.4 s has to be nearly through.
  EXPECT_LT(Trail(effect, "X/Alpha").startColor.a, 0.2f);
  // The row runs right from the cell: alpha goes right, beta left.
  EXPECT_GT(Half(effect, "X/Alpha").Position().x, 9);
  // The cell is at x 1, so passing 9 on one side and -7 on the other means that each half has
  // covered more than 8 units in 0.8 s.
  EXPECT_LT(Half(effect, "X/Beta").Position().x, -7);

  // At 1.05 s the line is hidden and its halves are back in the middle, ready for the next loan,
  // while the object itself stays out. By 1.55 s it has been returned too.
  StepSeconds(0.25f);
  EXPECT_FALSE(Half(effect, "X").IsActiveSelf());
  EXPECT_THAT(Half(effect, "X/Alpha").LocalPosition(), IsNear(Vec3(0)));
  EXPECT_FALSE(IsParked(effect));
  StepSeconds(0.5f);
  EXPECT_TRUE(IsParked(effect));
}

TEST_F(TwinLineEffectTest, ARandomColourIsTheSameForSpriteAndTrailsAndTheDiagonalsPlayTogether) {
  TwinLineEffect& effect = Lend<TwinLineEffect>(lines);
  // With None the effect chooses a colour itself, so the test reads the choice off the sprite and
  // holds the trail against it, for both diagonals.
  effect.LineCEffect(Vec3(0), ColorType::None, 0.8f);
  for (const char* line : {"CL", "CR"}) {
    const std::string path(line);
    EXPECT_TRUE(Half(effect, line).IsActiveSelf());
    const std::string& sprite =
        Half(effect, (path + "/Alpha").c_str()).GetComponent<SpriteRenderer>()->sprite->name;
    // Turns the sprite back into a colour type, whose values run one ahead of the list:
    // streak_Green at index 2 is compared with the colour of type 3.
    const int colour = static_cast<int>(
        std::ranges::find(effect.m_ListLineSpr, sprite, [](const Sprite* s) { return s->name; }) -
        effect.m_ListLineSpr.begin());
    // A sprite that is not in the list gives index 6, and the test stops here before a colour is
    // looked up with it.
    ASSERT_LT(colour, 6);
    EXPECT_EQ(Trail(effect, (path + "/Beta").c_str()).endColor,
              items.GetColor(static_cast<ColorType>(colour + 1)));
    EXPECT_EQ(Half(effect, (path + "/Beta").c_str()).LocalScale(), Vec3(0.8f));
  }
  EXPECT_FALSE(Half(effect, "X").IsActiveSelf());
}

TEST_F(PooledEffectsTest, AStreaksSparksTakeItsColourDownToTheirFirstChildOnly) {
  // Sparks is the first child of the alpha half and Dust the second, which is what decides who
  // gets the colour. None of the systems starts by itself.
  const Template& sparkling = AddTemplate("Sparkling", R"({"TwinLineEffect": {
      "lineObjects": [{"lineObject": "X", "alpha": "X/Alpha", "alpha_Particle": "X/Alpha"}]},
      "children": [{"name": "X", "children": [
        {"name": "Alpha", "SpriteRenderer": {}, "ParticleSystem": {"playOnEnable": false},
         "children": [{"name": "Sparks", "ParticleSystem": {"playOnEnable": false}},
                      {"name": "Dust", "ParticleSystem": {"playOnEnable": false}}]}]}]})");
  TwinLineEffect& effect = Lend<TwinLineEffect>(sparkling);
  const auto system = [&](const char* path) -> ParticleSystem& {
    return *effect.Object().Find(path)->GetComponent<ParticleSystem>();
  };
  const Color dust = system("X/Alpha/Dust").StartColor();
  const Color green = items.GetColor(ColorType::GREEN);
  // Were the dust green from the start, the last check could not tell whether it had been left
  // alone.
  ASSERT_NE(dust, green);

  // The template has no beta half and no column: both are passed over.
  effect.LineYEffect(Vec3(0), ColorType::GREEN, 1);
  effect.LineXEffect(Vec3(0), ColorType::GREEN, 1);
  EXPECT_EQ(system("X/Alpha").StartColor(), green);
  EXPECT_EQ(system("X/Alpha/Sparks").StartColor(), green);
  EXPECT_EQ(system("X/Alpha/Dust").StartColor(), dust);
}

TEST_F(PooledEffectsTest, AFlashHangsOnTheMarkedSpriteFlickersAndGoesBack) {
  const Sprite& look = AddSprite("look", {72, 72});
  const Template& sign = AddTemplate("Sign", R"({"SignEffect": {"m_Sr": "Flash"},
      "children": [{"name": "Flash", "SpriteRenderer": {}}]})");
  SceneObject& piece = Build(R"({"position": [1, 1, 0], "SpriteRenderer": {}})");
  SpriteRenderer& marked = *piece.GetComponent<SpriteRenderer>();
  marked.sprite = &look;

  // The second round shows that an effect which has hung on a piece and gone back can be lent and
  // played again with the same result.
  for (int play = 0; play < 2; ++play) {
    SignEffect& effect = Lend<SignEffect>(sign);
    effect.Play(marked, 0.5f, 1);
    EXPECT_EQ(effect.Object().Parent(), &piece);
    EXPECT_THAT(effect.Object().Position(), IsNear(Vec3(1, 1, -0.01f)));
    EXPECT_EQ(effect.m_Sr->sprite, &look);
    // The flash starts dark, is bright after 0.1 s and dark again after 0.2 s, so the three
    // readings cover one full flicker.
    const float dark = effect.m_Sr->color.r;
    StepSeconds(0.1f);
    EXPECT_GT(effect.m_Sr->color.r, dark + 0.5f);
    StepSeconds(0.1f);
    EXPECT_LT(effect.m_Sr->color.r, dark + 0.2f);
    // A piece taken back during the flash hides it, and it still goes back on time.
    piece.SetActive(false);
    // Brings the total to 0.55 s, just past the 0.5 s asked for. The effect is a child of the
    // hidden piece all this while, so its return must not depend on being visible.
    StepSeconds(0.35f);
    EXPECT_TRUE(IsParked(effect));
    // The pool is the grandparent: returned objects are kept under a holder below it, not directly
    // on it.
    EXPECT_EQ(effect.Object().Parent()->Parent(), &pool.Object());
    // Otherwise the flash of the second round would hang on a hidden piece from its start.
    piece.SetActive(true);
  }
}

TEST_F(PooledEffectsTest, TheGhostHopsFromAHandToItsTargetAndShowsItsRingThere) {
  const Template& flight = AddTemplate("Flight", R"({"GhostEffect": {"m_circle": "Circle"},
      "children": [{"name": "Circle", "active": false}]})");
  SceneObject& target = Build(R"({"position": [3, -2, 0]})");
  GhostItem& item = *resources.Get<Template>("Templates/Items/Ghost")
                         .Instantiate(Root())
                         .GetComponent<GhostItem>();
  const Vec3 hand = item.m_startPos.at(1)->Position();
  // With a single hand left in the list, the starting point is known whichever entry the effect
  // picks. Its position was read above, before the list is replaced.
  item.m_startPos = {item.m_startPos.at(1)};

  GhostEffect& effect = Lend<GhostEffect>(flight);
  effect.SetInfo(item, target, 3, 1);
  EXPECT_THAT(effect.Object().Position(), IsNear(hand));
  StepSeconds(0.25f);
  EXPECT_GT(effect.Object().Position().y, hand.y) << "it hops up on its way";
  EXPECT_FALSE(effect.m_circle->IsActiveSelf());
  StepSeconds(0.3f);
  // After 0.55 s the ghost is over the target in x and y, but at depth -1 instead of the target's
  // 0.
  EXPECT_THAT(effect.Object().Position(), IsNear(Vec3(3, -2, -1)));
  EXPECT_TRUE(effect.m_circle->IsActiveSelf());
  StepSeconds(0.5f);
  EXPECT_TRUE(IsParked(effect));
  // The ring has to be off again by the return, or the next flight would show it from the start.
  EXPECT_FALSE(effect.m_circle->IsActiveSelf());
}

}  // namespace
