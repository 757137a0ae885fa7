// ExecuteEvents: delivery of one pointer event to the handlers of an object, or of the first
// object up the parent chain that has one. Handlers are gathered before any is called, and each
// is checked for life and enablement just before its call, so a handler may destroy, deactivate
// or re-parent objects safely.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class ExecuteEvents {
  public:
    template <typename Handler>
    using Function = void (Handler::*)(PointerEventData&);

    // Whether the object has an enabled component taking the event.
    template <typename Handler>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (dynamic_cast<Handler*>(c) && c->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // The first object from `go` up through its parents that takes the event, or null.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
            if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    // Calls every handler on the object; answers whether there was one.
    template <typename Handler>
    static bool Execute(GameObject* go, PointerEventData& data, Function<Handler> fn) {
        if (!go || !go->activeInHierarchy()) return false;
        std::vector<Ref<Component>> targets;
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (dynamic_cast<Handler*>(c) && c->isActiveAndEnabled()) targets.emplace_back(c);
        }
        for (const Ref<Component>& target : targets) {
            Component* c = target.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            (dynamic_cast<Handler*>(c)->*fn)(data);
        }
        return !targets.empty();
    }

    // Sends the event to the first object up the chain that takes it; answers that object.
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data,
                                        Function<Handler> fn) {
        GameObject* handler = GetEventHandler<Handler>(go);
        if (handler) Execute<Handler>(handler, data, fn);
        return handler;
    }
};

}  // namespace engine
