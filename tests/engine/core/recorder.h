// A component that writes every lifecycle call it gets into a shared journal, so that tests can
// compare the order of calls across objects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Optional actions run inside a callback, for re-entrancy tests.
    std::function<void()> onAwake, onStart, onUpdate, onDestroy;

  protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }

  private:
    void Note(const char* what) { journal_->push_back(label_ + "." + what); }
    Journal* journal_;
    std::string label_;
};

// The entries of a journal that end with one callback name, in order.
inline Journal Only(const Journal& journal, const std::string& callback) {
    Journal out;
    const std::string suffix = "." + callback;
    for (const std::string& e : journal) {
        if (e.size() > suffix.size() &&
            e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

}  // namespace test
