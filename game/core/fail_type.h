// Why a stage was lost. The battle manager raises it and the countdown panel words its revive
// offer by it.
#pragma once

enum class FailType : int {
    时间到了 = 0,  // the stage timer ran out
    打到X靶 = 1,   // a hostage was destroyed
};
