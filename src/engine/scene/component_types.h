// The components that scene files may name, each under the name of its class.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/base/names.h"
#include "engine/scene/component.h"

struct ComponentType {
  // Lets the builder recognise an existing component of exactly this class without making a new
  // one.
  const std::type_info* id;
  std::unique_ptr<Component> (*make)();
};

class ComponentTypes {
 public:
  // Add<A, B>() enters both; a name already present keeps its first entry.
  template <class... T>
  void Add() {
    (m_types.emplace(TypeName<T>(), ComponentType{&typeid(T), &Make<T>}), ...);
  }

  const ComponentType* Find(std::string_view name) const {
    const auto type = m_types.find(name);
    return type == m_types.end() ? nullptr : &type->second;
  }

 private:
  template <class T>
  static std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
  }

  // The keys are views, so the text behind them must outlive the map.
  std::map<std::string_view, ComponentType> m_types;
};
