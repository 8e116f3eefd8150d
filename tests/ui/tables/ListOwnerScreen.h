#pragma once

#include "ui/screens/ScreenBase.h"

// A screen for the lists of a test to stand on: the club and the league its
// lists are sorted and filled for, as a page of a club or a league gives them.
class ListOwnerScreen : public ScreenBase
{
public:
    ListOwnerScreen() : ScreenBase(nullptr, -1) {}

    void SaveHistoryEntry() override {}
    void updateScreen() override {}
    ListScope ShownScope() const override { return scope; }

    ListScope scope;
};
