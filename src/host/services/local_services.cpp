/*
 * Points the event file and the store's update file into the data folder, or gives both an empty
 * path when there is none.
 */
#include "host/services/local_services.h"

void LocalServices::SetDataFolder(const std::string& folder) {
  const auto in = [&](const char* name) { return folder.empty() ? "" : folder + "/" + name; };
  eventFile.SetPath(in(kEventFileName));
  store.updateFile = in(kUpdateFileName);
}
