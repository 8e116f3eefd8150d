#pragma once

#include "ui/game/BoxscorePage.h"

// The box score page of the game report screen: the game the match engine is
// playing or has just played.
class ScrollBoxGameLabel : public BoxscorePage
{
public:
    static constexpr BoxscorePage::Variant kVariant{"ScrollBoxGameLabel", true, 20, 60};
    explicit ScrollBoxGameLabel(QWidget* parent) : BoxscorePage(parent, kVariant) {}
};
