#pragma once
// The floor a list refill is held against: the same rows put into a plain
// list view under a plain parent window, which answers every notification
// with DefWindowProc, with redrawing held off as a refill holds it. The rows
// go in through the window layer's list-view calls, which only send the
// list view its messages.
#include <windows.h>

#include "base/UserObjects.h"
#include "forms/Properties.h"
#include "tests/support/TestWindow.h"

namespace vendaxo::app::bench {

class PlainListFloor {
public:
    explicit PlainListFloor(int columns);

    // Shows or hides the list as a refill does, empties it and adds `rows`
    // (caption first, then the cells); returns the milliseconds it took.
    double Refill(const forms::ListRows& rows, bool visible);

private:
    test::TestWindow parent_;
    base::UniqueWindow list_;
};

}  // namespace vendaxo::app::bench
