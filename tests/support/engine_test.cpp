/*
 * Lets tests make scene objects and sprites from text and plain values instead of packed files. A
 * JSON text joins the resources under a file name, is loaded back as a template and is
 * instantiated under a parent, by default the scene's root.
 */
#include "support/engine_test.h"

#include "engine/scene/scene.h"
#include "game/game_components.h"

namespace {

class PlainTexture : public Texture {
 public:
  // Stores the colour multiplied by its alpha: white at alpha 0.5 gives 127 in all four channels,
  // as 127.5 loses its fraction.
  explicit PlainTexture(Color color) : m_color(Color(Vec3(color), 1) * color.a * 255.f) {}

  std::shared_ptr<const Bitmap> Pixels() const override {
    return std::make_shared<Bitmap>(Vec2i(1), std::vector(&m_color.r, &m_color.r + 4));
  }

 private:
  glm::vec<4, uint8_t> m_color;
};

}  // namespace

std::string DataFolder() {
  return DATA_DIR;
}

std::string DataErrorOf(const Action& action) {
  try {
    action();
  } catch (const DataError& error) {
    return error.what();
  }
  return "";
}

EngineTest::EngineTest() {
  AddGameComponents(engine.GetComponentTypes());
}

SceneObject& EngineTest::Build(const std::string& json) {
  return Build(json, Root());
}

SceneObject& EngineTest::Build(const std::string& json, SceneObject& parent) {
  // The counter gives each text a name of its own, so no build meets an earlier one's template.
  return AddTemplate("Test" + std::to_string(++m_builtCount), json).Instantiate(parent);
}

const Template& EngineTest::AddTemplate(const std::string& name, const std::string& json) {
  resources.AddFile(name + ".json", json);
  return resources.Get<Template>(name);
}

const Sprite& EngineTest::AddSprite(const std::string& name, Vec2 size, Color color) {
  Sprite sprite;
  sprite.name = name;
  // The sprite holds a bare pointer; the fixture owns the texture and keeps it for the whole test.
  sprite.texture = m_textures.emplace_back(std::make_unique<PlainTexture>(color)).get();
  sprite.uv = {{0, 1}, {1, 0}};
  sprite.size = size;
  return resources.Add(name, sprite);
}

SceneObject& EngineTest::Root() {
  return engine.GetScene().Root();
}
