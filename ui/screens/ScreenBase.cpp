#include "ui/screens/ScreenBase.h"

ScreenBase::ScreenBase(QWidget* parent, int screenType) : QWidget(parent), m_iScreenType(screenType)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

ScreenBase::~ScreenBase() = default;
