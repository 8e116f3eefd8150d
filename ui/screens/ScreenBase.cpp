#include "ui/screens/ScreenBase.h"
#include "core/sim/CSim.h"

ScreenBase::ScreenBase(QWidget* parent, int screenType) : QWidget(parent), m_iScreenType(screenType)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The skin gives every screen its background by the screen's object name.
    setAttribute(Qt::WA_StyledBackground);
    // A manager's move the engine reports shows anew on the screen shown (the
    // window keeps one); the leagues changed are the window's to follow.
    if (g_pSim)
        connect(g_pSim, &CSim::WorldChanged, this,
                [this](WorldChange what)
                {
                    if (what != WorldChange::Leagues)
                        updateScreen();
                });
}

ScreenBase::~ScreenBase() = default;
