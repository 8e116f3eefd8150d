#pragma once

#include "app/Navigation.h"

// The navigation the screens of a test record into: the screen manager's while
// one is open, otherwise one of the tests' own, put in use on first call.
inline Navigation& Nav()
{
    static Navigation own;
    if (auto* inUse = dynamic_cast<Navigation*>(ScreenHistory::InUse()))
        return *inUse;
    ScreenHistory::Use(&own);
    return own;
}
