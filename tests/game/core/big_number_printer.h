// Shows a BigNumber in test failure messages by its saved text, so a wrong digit is visible.
#pragma once

#include <ostream>

#include "game/core/big_number.h"

inline void PrintTo(const BigNumber& n, std::ostream* os) { *os << n.WholeNumberString(); }
