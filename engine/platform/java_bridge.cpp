// JavaBridge: the recorded calls, the scripts and fields keyed by class and member, and the
// native message queue (the only part touched from other threads, so the only part locked).
#include "engine/platform/java_bridge.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "engine/base/engine_state.h"
#include "engine/log/debug.h"

namespace engine {

namespace {

// Calls from the Java handles are recorded, then answered from scripted handlers or stored static
// fields, and a class marked missing turns the call into an exception. That state has no lock, so
// it belongs to one thread. Native messages take a separate path: senders append to a locked
// queue, and a delivery pass empties it through the dispatcher. Setup runs lazily through
// EnsureReady, which must come before anything that reads or changes the static fields.
struct NativeMessage {
    std::string objectName;
    std::string method;
    std::string payload;
};

using MemberKey = std::pair<std::string, std::string>;

struct BridgeState {
    bool ready = false;
    std::vector<JavaCall> calls;
    std::map<MemberKey, JavaHandler> handlers;
    std::map<MemberKey, JavaValue> fields;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> missing;
    // Starts at 1 because id 0 marks a null handle.
    int nextObjectId = 1;
    JavaObject activity;
};

// Built on first use. Reset assigns into this same object, so references to it stay valid.
BridgeState& State() {
    static BridgeState state;
    return state;
}

// Kept apart from the rest, so that a push from another thread only ever meets this lock.
struct MessageQueue {
    std::mutex mutex;
    std::deque<NativeMessage> messages;
};

MessageQueue& Messages() {
    static MessageQueue queue;
    return queue;
}

// Messages are addressed to objects by name; those of a run that ended must not reach the objects
// of the next one. Hooked from the main thread (delivery), never from a sender's thread.
void ClearMessagesOnReset() {
    static const bool hooked = [] {
        EngineState::resetting().Subscribe([] {
            std::lock_guard lock(Messages().mutex);
            Messages().messages.clear();
        });
        return true;
    }();
    (void)hooked;
}

MemberKey Key(std::string_view className, std::string_view member) {
    return {std::string(className), std::string(member)};
}

// The names follow the order of the alternatives in JavaValue and must change with it: a
// std::string has index 6, which gives "String".
const char* TypeName(const JavaValue& value) {
    static constexpr const char* kNames[] = {"void",  "boolean", "int",    "long",
                                             "float", "double",  "String", "Object"};
    return kNames[value.index()];
}

void ThrowIfMissing(const BridgeState& state, std::string_view className) {
    if (state.missing.count(className) != 0) {
        throw JavaException("java.lang.ClassNotFoundException: " + std::string(className));
    }
}

// Without a script the answer is monostate, which Result turns into a default value such as 0 or a
// null object.
JavaValue Answer(const BridgeState& state, const JavaCall& call) {
    const auto handler = state.handlers.find(Key(call.className, call.member));
    if (handler == state.handlers.end()) return std::monostate{};
    return handler->second(call);
}

}  // namespace

void JavaBridge::EnsureReady() {
    BridgeState& state = State();
    if (state.ready) return;
    state.ready = true;
    state.activity = MakeObject(kActivityClass);
    // The field holds a copy of the handle. SetStaticField replaces only that copy, while
    // CurrentActivity keeps answering the one in the state.
    state.fields[Key(kPlayerClass, kCurrentActivityField)] = state.activity;
}

JavaObject JavaBridge::MakeObject(std::string className) {
    return JavaObject(State().nextObjectId++, std::move(className));
}

void JavaBridge::Reset() {
    // Object ids keep counting, so that a handle kept from before never equals a new object.
    const int nextObjectId = State().nextObjectId;
    // The fresh state has ready false, so EnsureReady below creates a new activity. If the next id
    // was 5, that activity gets 5 and the following object 6.
    State() = BridgeState{};
    State().nextObjectId = nextObjectId;
    EnsureReady();
    ClearMessagesOnReset();
    // The hook above only subscribes to later engine resets, so the queue is emptied here as well.
    std::lock_guard lock(Messages().mutex);
    Messages().messages.clear();
}

// This is the live record: a later call may move its elements, and Reset or ClearCalls empties it.
const std::vector<JavaCall>& JavaBridge::calls() { return State().calls; }

std::vector<JavaCall> JavaBridge::CallsTo(std::string_view className, std::string_view member) {
    std::vector<JavaCall> found;
    for (const JavaCall& call : State().calls) {
        if (call.className == className && call.member == member) found.push_back(call);
    }
    return found;
}

void JavaBridge::ClearCalls() { State().calls.clear(); }

void JavaBridge::SetResult(std::string_view className, std::string_view method, JavaValue value) {
    SetHandler(className, method, [value](const JavaCall&) { return value; });
}

void JavaBridge::SetException(std::string_view className, std::string_view method,
                              std::string message) {
    // The explicit return type is needed because the body only throws; a deduced void would not
    // convert to JavaHandler.
    SetHandler(className, method,
               [message](const JavaCall&) -> JavaValue { throw JavaException(message); });
}

void JavaBridge::SetHandler(std::string_view className, std::string_view method,
                            JavaHandler handler) {
    // SetResult and SetException end here too, so the last script set for a member replaces any
    // earlier one.
    State().handlers[Key(className, method)] = std::move(handler);
}

void JavaBridge::SetClassMissing(std::string_view className, bool missing) {
    if (missing) {
        State().missing.emplace(className);
    } else {
        State().missing.erase(std::string(className));
    }
}

void JavaBridge::SetStaticField(std::string_view className, std::string_view field,
                                JavaValue value) {
    // Setup must come first, or a later first use would overwrite a current activity set here.
    EnsureReady();
    State().fields[Key(className, field)] = std::move(value);
}

void JavaBridge::RemoveStaticField(std::string_view className, std::string_view field) {
    EnsureReady();
    State().fields.erase(Key(className, field));
}

JavaObject JavaBridge::CurrentActivity() {
    EnsureReady();
    return State().activity;
}

void JavaBridge::SendMessage(std::string objectName, std::string method, std::string payload) {
    MessageQueue& queue = Messages();
    std::lock_guard lock(queue.mutex);
    queue.messages.push_back({std::move(objectName), std::move(method), std::move(payload)});
}

std::size_t JavaBridge::DeliverNativeMessages(const NativeMessageDispatcher& dispatcher) {
    ClearMessagesOnReset();
    std::deque<NativeMessage> batch;
    {
        MessageQueue& queue = Messages();
        std::lock_guard lock(queue.mutex);
        // Swapping under the lock lets the dispatcher run without it, so a receiver can call
        // SendMessage without deadlock; its message lands in the emptied queue.
        batch.swap(queue.messages);
    }
    std::size_t delivered = 0;
    for (const NativeMessage& message : batch) {
        // An empty dispatcher counts as no receiver, so each message is logged and dropped.
        if (dispatcher && dispatcher(message.objectName, message.method, message.payload)) {
            ++delivered;
        } else {
            Debug::LogError("Native message " + message.method + " for \"" + message.objectName +
                            "\" has no receiver (no such object or method); it is dropped.");
        }
    }
    return delivered;
}

std::size_t JavaBridge::pendingNativeMessages() {
    ClearMessagesOnReset();
    MessageQueue& queue = Messages();
    std::lock_guard lock(queue.mutex);
    return queue.messages.size();
}

namespace java_detail {

JavaValue Invoke(JavaCallKind kind, std::string_view className, int objectId,
                 std::string_view member, std::vector<JavaValue> args) {
    JavaBridge::EnsureReady();
    BridgeState& state = State();
    // Thrown before recording, so a call on a null handle leaves no entry in calls().
    if (kind == JavaCallKind::Instance && objectId == 0) {
        throw JavaException("java.lang.NullPointerException: " + std::string(member) +
                            " called on a null object");
    }
    // Recorded before the missing-class check, so failed lookups and calls still show in the
    // record.
    state.calls.push_back(
        {kind, std::string(className), objectId, std::string(member), std::move(args)});
    ThrowIfMissing(state, className);
    // Copied, because a handler may make calls of its own, which grow the record.
    const JavaCall call = state.calls.back();
    switch (kind) {
        case JavaCallKind::FindClass:
            return std::monostate{};
        case JavaCallKind::GetStatic: {
            const auto field = state.fields.find(Key(className, member));
            if (field == state.fields.end()) {
                throw JavaException("java.lang.NoSuchFieldError: " + std::string(className) + "." +
                                    std::string(member));
            }
            return field->second;
        }
        default:
            // Static and instance calls share one script, since the key holds only class and
            // member.
            return Answer(state, call);
    }
}

JavaObject Construct(std::string_view className, std::vector<JavaValue> args) {
    JavaBridge::EnsureReady();
    BridgeState& state = State();
    // The id is taken before the class check, so a failed construction still uses one up.
    JavaObject object = JavaBridge::MakeObject(std::string(className));
    state.calls.push_back(
        {JavaCallKind::Construct, std::string(className), object.id(), "<init>", std::move(args)});
    ThrowIfMissing(state, className);
    const JavaCall call = state.calls.back();
    // The handler's value is ignored; a script for "<init>" affects the caller only by throwing.
    Answer(state, call);
    return object;
}

// Reached when a value is neither void nor the requested type: Call<int> on a method scripted with
// text reports "String".
void ThrowResultMismatch(std::string_view member, const JavaValue& value) {
    throw JavaException("java.lang.ClassCastException: " + std::string(member) + " returned " +
                        TypeName(value) + ", which the caller did not expect");
}

}  // namespace java_detail

}  // namespace engine
