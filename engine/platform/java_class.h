// JavaClass: a handle on a class of the Java side, for static calls and static fields.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/java_object.h"

namespace engine {

class JavaClass {
  public:
    // Finds the class; throws JavaException when it is missing.
    explicit JavaClass(std::string_view className);

    // A static method call with typed arguments and a typed result (see JavaObject::Call).
    template <typename R = void, typename... Args>
    R CallStatic(std::string_view method, const Args&... args) const {
        return java_detail::Result<R>(java_detail::Invoke(JavaCallKind::Static, name_, 0, method,
                                                          {java_detail::Arg(args)...}),
                                      method);
    }

    // Reads a static field; throws JavaException when the class has no such field.
    template <typename R>
    R GetStatic(std::string_view field) const {
        return java_detail::Result<R>(
            java_detail::Invoke(JavaCallKind::GetStatic, name_, 0, field, {}), field);
    }

    const std::string& name() const { return name_; }

  private:
    std::string name_;
};

}  // namespace engine
