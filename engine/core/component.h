// Component: the base of every behaviour attached to a game object. The engine calls its virtual
// hooks (never game code): Awake, OnEnable, Start, Update, LateUpdate, FixedUpdate, OnDisable,
// OnDestroy and the application callbacks. It also owns the component's invokes by name and its
// routines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {
class InvokeScheduler;
}

class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The name of the object the component sits on.
    const std::string& name() const;

    // A disabled component gets no Start, Update, LateUpdate or FixedUpdate; changing the flag
    // raises OnEnable or OnDisable when the object is active in the hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Finding, on the own object and relatives (see GameObject for the rules).
    template <typename T>
    Ref<T> GetComponent() const;
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<Ref<T>> GetComponents() const;
    bool CompareTag(std::string_view tag) const;

    // Delayed calls by name. `Invoke` calls the method registered under `methodName` once
    // `delay` seconds of scaled time have passed, in the frame's invoke step; it fires even while
    // the object is inactive or the component disabled, and is dropped when the component is
    // destroyed. An unregistered name logs an error and schedules nothing.
    void Invoke(std::string_view methodName, float delay);
    // Cancels every pending invoke of this component, or those of one method.
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    // Calls a method registered for messages (or an invokable method, which then ignores the
    // text). Answers false when this component has no method of that name.
    bool ReceiveMessage(std::string_view methodName, const std::string& text);

    // Routines. StartCoroutine runs the routine at once up to its first wait and then resumes it
    // from the frame loop; it answers a handle that StopCoroutine takes and that another routine
    // can await. Every routine of a component stops when its object is deactivated or destroyed.
    // Starting a routine while the object is inactive logs an error, drops the routine and answers
    // an empty handle. Disabling the component alone does not stop its routines.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

  protected:
    Component();

    // Lifecycle hooks, called by the engine. Awake runs once, when the object first becomes active
    // in the hierarchy (at scene load, at Instantiate, at AddComponent on an active object, or at
    // its first SetActive(true)); OnEnable follows it and every later activation or enabling.
    // Start runs once, just before the first Update, never inside the call that created or
    // activated the component. Update and LateUpdate run every frame, FixedUpdate every fixed
    // step, while the component is enabled and its object active in the hierarchy. OnDisable
    // runs on deactivation, disabling and before OnDestroy. Subclasses override what they need and
    // never call these base versions.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application callbacks: focus gained or lost (the window, and quitting), paused or resumed.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Makes a method callable by name through Invoke (and through messages, ignoring their text).
    // Usually done in the constructor: RegisterInvokable("GameStart", &UIMain::GameStart);
    void RegisterInvokable(std::string methodName, std::function<void()> method);
    template <typename T>
    void RegisterInvokable(std::string methodName, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        RegisterInvokable(std::move(methodName), [self, method] { (self->*method)(); });
    }
    // Makes a method callable by a message that carries one text (see GameObject::SendMessage).
    void RegisterMessage(std::string methodName, std::function<void(const std::string&)> method);
    template <typename T>
    void RegisterMessage(std::string methodName, void (T::*method)(const std::string&)) {
        T* self = static_cast<T*>(this);
        RegisterMessage(std::move(methodName),
                        [self, method](const std::string& text) { (self->*method)(text); });
    }

  private:
    friend class GameObject;
    friend class detail::World;
    friend class detail::RoutineScheduler;
    friend class detail::InvokeScheduler;

    struct Method {
        std::string name;
        std::function<void()> call;
        std::function<void(const std::string&)> callWithText;
    };
    const Method* FindMethod(std::string_view methodName) const;

    // Hooks found to be the empty base versions are skipped from then on. Whether a hook is the
    // base version depends on the class alone, so what one component finds out holds for every
    // component of its class, even those that never ran (on inactive objects).
    enum HookBit : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
    void MarkHookUnused(HookBit bit);
    // The hooks known to be the base versions for this component's class.
    std::uint8_t UnusedHooksOfClass() const;

    GameObject* gameObject_ = nullptr;
    std::vector<Method> methods_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet.
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyNotified_ = false;  // OnDisable/OnDestroy of the destruction ran.
    std::uint8_t unusedHooks_ = 0;
    int routineCount_ = 0;
    int invokeCount_ = 0;
};

}  // namespace engine

// The finding templates above need GameObject; it includes this header first.
#include "engine/core/game_object.h"
