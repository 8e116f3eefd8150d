#pragma once

#include "ui/game/BoxscorePage.h"

// The box score page of the box score screen: any played game of a league or
// competition, found by the selection the screen hands over.
class ScrollBoxLabel : public BoxscorePage
{
public:
    static constexpr BoxscorePage::Variant kVariant{"ScrollBoxLabel", false, 25, 55};
    explicit ScrollBoxLabel(QWidget* parent) : BoxscorePage(parent, kVariant) {}
};
