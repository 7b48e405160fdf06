/*
 * Turns the paths and handler names in a scene file into references to objects and bound calls.
 * Both go through ResolvePath, which fails at the JSON value when nothing is found.
 */
#include "engine/scene/scene_fields.h"

#include <fmt/core.h>

#include "engine/scene/handlers.h"

namespace {

SceneObject& ResolvePath(JsonValue json, std::string_view path) {
  const JsonContext& context = json.Context();
  SceneObject* from = path.starts_with('/') ? context.fileRoot : context.object;
  // Find takes the empty name before a leading slash as the object itself, so "/Canvas" starts at
  // fileRoot.
  SceneObject* found = from ? from->Find(path) : nullptr;
  if (!found) json.Fail(fmt::format("there is no object \"{}\"", path));
  return *found;
}

}  // namespace

void ReadJson(JsonValue json, Handle<SceneObject>& object) {
  const std::string& path = json.AsString();
  object = path.empty() ? nullptr : &ResolvePath(json, path);
}

void ReadJson(JsonValue json, Signal<>& signal) {
  const std::string_view text = json.AsString();
  const size_t colon = text.find(':');
  const std::string_view path = colon == text.npos ? "." : text.substr(0, colon);
  // Without a colon, npos + 1 wraps to 0 and the whole text is the call.
  const std::string_view call = text.substr(colon + 1);

  auto handler = Handlers::Find(ResolvePath(json, path), call);
  if (!handler) json.Fail(fmt::format("there is no handler \"{}\"", call));
  // A file that extends another replaces the base's handler instead of adding a second.
  signal.Clear();
  signal.Connect(*handler->owner, std::move(handler->call));
}
