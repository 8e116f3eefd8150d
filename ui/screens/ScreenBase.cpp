#include "ui/screens/ScreenBase.h"

ScreenBase::ScreenBase(QWidget* parent, int screenType) : QWidget(parent), m_iScreenType(screenType)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The skin gives every screen its background by the screen's object name.
    setAttribute(Qt::WA_StyledBackground);
}

ScreenBase::~ScreenBase() = default;
