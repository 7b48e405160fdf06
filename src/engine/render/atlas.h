// The sprites drawn in one folder of Assets/Art, such as "Ui" or "Board".
#pragma once

#include <memory>
#include <string>

class Resources;
struct Sprite;

class Atlas {
 public:
  static std::unique_ptr<Atlas> Load(Resources& resources, const std::string& name);

  Atlas(Resources& resources, std::string name);

  // Null when this atlas has no sprite of that name.
  const Sprite* Find(const std::string& spriteName) const;

 private:
  Resources& m_resources;
  std::string m_name;
};
