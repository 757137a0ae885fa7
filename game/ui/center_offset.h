// CenterOffset: marks the child object of a battle gun that the gun finds by the name
// "CenterOffset"; it holds nothing.
#pragma once

#include "engine/core/component.h"

class CenterOffset : public engine::Component {};
