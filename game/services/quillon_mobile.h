// QuillonMobile: the advertisement SDK wrapper as the game calls it. The SDK lives on the Android
// side, so the wrapper is the Android backend; on the desktop the game never calls it.
#pragma once

#include "game/services/quillon_mobile_android.h"

class QuillonMobile : public QuillonMobileAndroid {};
