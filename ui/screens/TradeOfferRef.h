#pragma once

#include <QMetaType>

// A trade offer as the trade offer screen is opened for it: its index among
// the world's offers, or -1 for a new offer the screen puts together.
struct TradeOfferRef
{
    int id = -1;

    friend bool operator==(const TradeOfferRef&, const TradeOfferRef&) = default;
};
Q_DECLARE_METATYPE(TradeOfferRef)
