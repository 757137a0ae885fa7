// Ground: an empty marker component for the ground objects of a scene.
#pragma once

#include "engine/core/component.h"

class Ground : public engine::Component {};
