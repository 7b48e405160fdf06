/*
 * Builds a list screen from two templates, one for the sheet and one for each row. The sheet goes
 * under the last active canvas, its heading and summary are filled in, and the rows are then added
 * in the order given. The child paths used here must exist in the templates, with the components
 * asked of them.
 */
#include "host/services/games_screen.h"

#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/render/atlas.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr std::string_view kDoneIcon = "star";
constexpr std::string_view kOpenIcon = "star_empty";

// Looks at the root's direct children only. A later match replaces an earlier one, and null means
// that there was none.
SceneObject* LastCanvas(SceneObject& root) {
  SceneObject* last = nullptr;
  for (const auto& child : root.Children()) {
    if (child->IsActive() && child->GetComponent<Canvas>()) last = child.get();
  }
  return last;
}

void SetText(SceneObject& object, const std::string& path, const std::string& text) {
  object.Find(path)->GetComponent<Text>()->SetText(text);
}

}  // namespace

SceneObject* ShowGamesScreen(const std::string& title, const std::string& summary,
                             const std::vector<GamesScreenRow>& rows) {
  Engine& engine = TheEngine();
  SceneObject* canvas = LastCanvas(engine.GetScene().Root());
  if (!canvas) return nullptr;
  Resources& resources = engine.GetResources();
  const Atlas& atlas = resources.Get<Atlas>("Ui");

  SceneObject& screen = resources.Get<Template>("Services/GamesScreen").Instantiate(*canvas);
  SetText(screen, "Sheet/Title", title);
  SetText(screen, "Sheet/Summary", summary);
  SceneObject& list = *screen.Find("Sheet/List/View/Rows");
  const Template& rowLayout = resources.Get<Template>("Services/GamesRow");
  for (const GamesScreenRow& row : rows) {
    SceneObject& shown = rowLayout.Instantiate(list);
    SetText(shown, "Title", row.title);
    SetText(shown, "Detail", row.detail);
    shown.Find("Icon")->GetComponent<Image>()->sprite =
        atlas.Find(std::string(row.isDone ? kDoneIcon : kOpenIcon));
  }
  // The click tests a handle instead of keeping a bare pointer, so that it does nothing once the
  // screen is gone.
  const Handle<SceneObject> handle = &screen;
  screen.Find("Sheet/Close")->GetComponent<Button>()->onClick.Connect(screen, [handle] {
    if (handle) handle->Destroy();
  });
  return &screen;
}
