// JavaException: an error raised on the Java side of the bridge (a missing class, field or
// method, or an exception thrown by the called code). Game code catches it where its platform
// calls may fail.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class JavaException : public std::runtime_error {
  public:
    explicit JavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
