// Lends out the objects that play needs in numbers (cells, pieces, layers, effects, floating texts)
// and takes them back, so that a warm stage creates and destroys nothing. An instance is free when
// it is switched off, wherever it hangs; switching it off also drops its timed calls, so nothing
// scheduled in one lending fires in the next. Parked instances hang under one switched-off object
// of the pool's, so that a walk of the scene passes all of them at once.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/scene_object.h"

class Template;
enum class MemoryUsage;

class ObjectPool : public Component {
 public:
  static inline Handle<ObjectPool> Instance;

  // Registers the template with so many parked instances; false when it is null or known already.
  bool CreatePool(const Template* objToPool, int initialPoolSize);

  // The first free instance, or a new one, active under `parent`.
  SceneObject& GetObject(const Template& objToPool, SceneObject& parent);

  // Null when the instance has no such component.
  template <class T>
  T* GetObject(const Template& objToPool, SceneObject& parent) {
    return GetObject(objToPool, parent).GetComponent<T>();
  }

  // Parks the instance at scale 1, unturned. Tweens on its components run on.
  void Restore(SceneObject& objToPool);
  // Takes back every instance of one template.
  void Restore_Obj(const Template& objToPool);
  // Takes back every instance in use, except the board's cells.
  void Restore_All();
  // Destroys the parked instances, except of the templates that every stage needs at once.
  void ClearPool();

 private:
  struct Pool {
    const Template* source;
    std::vector<Handle<SceneObject>> instances;
  };

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnMemoryUsageChanged(MemoryUsage newUsage);

  Pool* FindPool(const Template& source);
  SceneObject& Parking();
  void Park(SceneObject& instance, Keep keep);

  // In the order they were registered. A hook may add one while another is being walked.
  std::deque<Pool> objectPools;
  Handle<SceneObject> m_parking;
};
