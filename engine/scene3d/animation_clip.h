// AnimationClip: a timeline of a given length with events. An event calls, by name, a method
// registered for messages (or as invokable) by the components on the animator's object, passing
// the event's text (see GameObject::SendMessage).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    // Seconds into the clip.
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
};

class AnimationClip {
  public:
    AnimationClip(std::string name, float length, bool loop = false)
        : name_(std::move(name)), length_(length < 0.0f ? 0.0f : length), loop_(loop) {}
    static std::shared_ptr<AnimationClip> Create(std::string name, float length,
                                                 bool loop = false) {
        return std::make_shared<AnimationClip>(std::move(name), length, loop);
    }

    const std::string& name() const { return name_; }
    // Seconds; a looping clip starts again after this long.
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

    // Events in time order (equal times keep the order they were added in).
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);
    void AddEvent(float time, std::string functionName, std::string stringParameter = {}) {
        AddEvent({time, std::move(functionName), std::move(stringParameter)});
    }

  private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
