/*
 * Shows or hides the busy overlay and remembers which, so that OnStart hides the root only if no
 * showing was asked for earlier.
 */
#include "game/ui/loading.h"

#include "engine/scene/scene_fields.h"
#include "game/util/debug.h"

void Loading::SetShow(bool v, LoadingType) {
  Util::Debug::Log(v ? "Loading Set : True" : "Loading Set : False");
  root->SetActive(v);
  m_isShow = v;
  if (v) loading1->SetActive(true);
}

void Loading::Describe(Fields& field) {
  field("root", root);
  field("loading1", loading1);
  field("m_isShow", m_isShow);
}

void Loading::OnStart() {
  if (!m_isShow) root->SetActive(false);
}
