#include "engine/render/sprite.h"

std::unique_ptr<Sprite> Sprite::Load(Resources&, const std::string&) {
  return nullptr;
}
