#pragma once

#include <QMetaType>

// A club as its pages are opened for it: its index among the clubs, -1 for none.
struct ClubRef
{
    int club = -1;

    friend bool operator==(const ClubRef&, const ClubRef&) = default;
};
Q_DECLARE_METATYPE(ClubRef)
