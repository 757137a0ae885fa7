// JavaObject: a handle on an object of the Java side, and JavaValue, a value passed across the
// bridge. Calls go through the bridge stand-in (java_bridge.h), which records and answers them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/java_exception.h"

namespace engine {

class JavaObject;

// What a recorded bridge call did.
enum class JavaCallKind {
    FindClass,  // a class handle was created
    Construct,  // an object was created (member "<init>")
    Static,     // a static method call
    Instance,   // an instance method call
    GetStatic,  // a static field read
};

class JavaObject {
  public:
    // A null handle.
    JavaObject() = default;
    // Creates an object of the class with constructor arguments. Throws JavaException when the
    // class is missing or its constructor throws.
    template <typename... Args>
    explicit JavaObject(std::string_view className, const Args&... args);

    // Calls a method of the object (or a static method of its class) with typed arguments and
    // answers the typed result: void, bool, int, std::int64_t, float, double, std::string or
    // JavaObject. Throws JavaException for a null handle, a scripted exception, or a result of
    // another type.
    template <typename R = void, typename... Args>
    R Call(std::string_view method, const Args&... args) const;
    template <typename R = void, typename... Args>
    R CallStatic(std::string_view method, const Args&... args) const;

    explicit operator bool() const { return id_ != 0; }
    int id() const { return id_; }
    const std::string& className() const { return className_; }
    friend bool operator==(const JavaObject& a, const JavaObject& b) { return a.id_ == b.id_; }

  private:
    friend class JavaBridge;
    JavaObject(int id, std::string className) : id_(id), className_(std::move(className)) {}

    int id_ = 0;
    std::string className_;
};

// std::monostate is Java's void (as a result) or null.
using JavaValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaObject>;

namespace java_detail {

// The bridge's entry points behind the handles (defined with JavaBridge).
JavaValue Invoke(JavaCallKind kind, std::string_view className, int objectId,
                 std::string_view member, std::vector<JavaValue> args);
JavaObject Construct(std::string_view className, std::vector<JavaValue> args);
[[noreturn]] void ThrowResultMismatch(std::string_view member, const JavaValue& value);

// Arguments keep their Java type: int, long (std::int64_t), float, double, boolean, String,
// or an object.
inline JavaValue Arg(bool v) { return v; }
inline JavaValue Arg(int v) { return v; }
inline JavaValue Arg(long v) { return static_cast<std::int64_t>(v); }
inline JavaValue Arg(long long v) { return static_cast<std::int64_t>(v); }
inline JavaValue Arg(float v) { return v; }
inline JavaValue Arg(double v) { return v; }
inline JavaValue Arg(const char* v) { return std::string(v); }
inline JavaValue Arg(std::string_view v) { return std::string(v); }
inline JavaValue Arg(const std::string& v) { return v; }
inline JavaValue Arg(const JavaObject& v) { return v; }

template <typename R>
R Result(JavaValue value, std::string_view member) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else {
        if (std::holds_alternative<std::monostate>(value)) return R{};
        if (R* typed = std::get_if<R>(&value)) return std::move(*typed);
        ThrowResultMismatch(member, value);
    }
}

}  // namespace java_detail

template <typename... Args>
JavaObject::JavaObject(std::string_view className, const Args&... args)
    : JavaObject(java_detail::Construct(className, {java_detail::Arg(args)...})) {}

template <typename R, typename... Args>
R JavaObject::Call(std::string_view method, const Args&... args) const {
    return java_detail::Result<R>(java_detail::Invoke(JavaCallKind::Instance, className_, id_,
                                                      method, {java_detail::Arg(args)...}),
                                  method);
}

template <typename R, typename... Args>
R JavaObject::CallStatic(std::string_view method, const Args&... args) const {
    return java_detail::Result<R>(java_detail::Invoke(JavaCallKind::Static, className_, 0, method,
                                                      {java_detail::Arg(args)...}),
                                  method);
}

}  // namespace engine
