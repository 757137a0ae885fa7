// JavaBridge: the stand-in for the phone's Java runtime. It records every call made through
// JavaClass and JavaObject, answers them as tests script (a value, or an exception), holds the
// static fields (among them the current activity), and carries the messages that the native side
// sends to named scene objects until the frame loop delivers them on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/java_class.h"
#include "engine/platform/java_object.h"

namespace engine {

struct JavaCall {
    JavaCallKind kind;
    std::string className;
    int objectId;        // the object of an instance call or construction; 0 otherwise
    std::string member;  // method or field name; "<init>" for a construction
    std::vector<JavaValue> args;
};

// Answers a scripted call; may throw JavaException.
using JavaHandler = std::function<JavaValue(const JavaCall& call)>;

// Finds the named scene object and calls its named method with the text; false when there is
// no such object or method.
using NativeMessageDispatcher = std::function<bool(
    const std::string& objectName, const std::string& method, const std::string& payload)>;

class JavaBridge {
  public:
    // The player class whose static field holds the current activity.
    static constexpr const char* kPlayerClass = "app.Player";
    static constexpr const char* kCurrentActivityField = "currentActivity";
    static constexpr const char* kActivityClass = "app.Activity";

    // Forgets recorded calls, scripts, fields, missing classes, objects and queued messages,
    // and creates a fresh current activity.
    static void Reset();

    // Every call since the last Reset or ClearCalls, in order.
    static const std::vector<JavaCall>& calls();
    // The calls of one member of one class (methods, constructions "<init>", fields).
    static std::vector<JavaCall> CallsTo(std::string_view className, std::string_view member);
    static void ClearCalls();

    // Scripts the answer of a class's method, for static and instance calls alike. Unscripted
    // methods answer void, which reads as false, 0, the empty text or a null object.
    static void SetResult(std::string_view className, std::string_view method, JavaValue value);
    static void SetException(std::string_view className, std::string_view method,
                             std::string message);
    static void SetHandler(std::string_view className, std::string_view method,
                           JavaHandler handler);
    // A missing class makes finding it, creating its objects and calling it throw.
    static void SetClassMissing(std::string_view className, bool missing = true);

    static void SetStaticField(std::string_view className, std::string_view field, JavaValue value);
    static void RemoveStaticField(std::string_view className, std::string_view field);
    // The object held by kPlayerClass.kCurrentActivityField since the last Reset.
    static JavaObject CurrentActivity();

    // Queues a message from the native side; safe from any thread.
    static void SendMessage(std::string objectName, std::string method, std::string payload);
    // Delivers the queued messages in order through the dispatcher, once a frame on the main
    // thread; messages sent meanwhile wait for the next frame. A message the dispatcher cannot
    // place is logged as an error. Answers how many were delivered.
    static std::size_t DeliverNativeMessages(const NativeMessageDispatcher& dispatcher);
    static std::size_t pendingNativeMessages();

  private:
    friend JavaValue java_detail::Invoke(JavaCallKind, std::string_view, int, std::string_view,
                                         std::vector<JavaValue>);
    friend JavaObject java_detail::Construct(std::string_view, std::vector<JavaValue>);
    static JavaObject MakeObject(std::string className);
    // Sets up the state of a fresh bridge (the current activity) on first use.
    static void EnsureReady();
};

}  // namespace engine
