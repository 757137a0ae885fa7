// The application facts live with the platform; this header stays for the frame loop's includes.
#pragma once

#include "engine/platform/application.h"
