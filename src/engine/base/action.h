// Something to be called later: a completion, a click, a timed call.
#pragma once

#include <functional>

using Action = std::function<void()>;
