#pragma once

#include <QMetaType>

// A trade offer as the trade offer screen is opened for it: its index among
// the world's offers, or -1 for a new offer the screen puts together, and the
// club it is opened from: the club whose players the list shows first, the
// one a commissioner offers from (-1: the club in view).
struct TradeOfferRef
{
    int id = -1;
    int club = -1;

    friend bool operator==(const TradeOfferRef&, const TradeOfferRef&) = default;
};
Q_DECLARE_METATYPE(TradeOfferRef)
