// OrderAndroid: a component the SDK wrapper's purchase set-up places on a scene object. Android
// purchases report through the callback object's messages, so it has nothing to do itself.
#pragma once

#include "engine/core/component.h"

class OrderAndroid : public engine::Component {};
