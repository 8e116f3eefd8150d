#pragma once

#include <QMetaType>

// A draft as the draft room and the draft log are opened for it: the draft
// (-1 for none) and the league whose pages the room's buttons lead to and
// whose statistics its lists show.
struct DraftRef
{
    int draft = -1;
    int league = 0;

    friend bool operator==(const DraftRef&, const DraftRef&) = default;
};
Q_DECLARE_METATYPE(DraftRef)
