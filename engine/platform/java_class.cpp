// JavaClass: finding a class goes through the bridge, which records it and knows which
// classes a test made missing.
#include "engine/platform/java_class.h"

namespace engine {

JavaClass::JavaClass(std::string_view className) : name_(className) {
    java_detail::Invoke(JavaCallKind::FindClass, name_, 0, {}, {});
}

}  // namespace engine
