/*
 * Points standard error at /dev/null and keeps a duplicate of the original to restore; without a
 * duplicate it changes nothing.
 */
#include "host/desktop/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

QuietStderr::QuietStderr() : m_original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (m_original < 0) return;
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(sink, STDERR_FILENO);
  close(sink);
}

QuietStderr::~QuietStderr() {
  if (m_original < 0) return;
  dup2(m_original, STDERR_FILENO);
  close(m_original);
}
