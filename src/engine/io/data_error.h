// Content that cannot be used. The message names the file and, where it is known, the place.
#pragma once

#include <stdexcept>

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
