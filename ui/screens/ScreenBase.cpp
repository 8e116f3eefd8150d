#include "ui/screens/ScreenBase.h"
#include "core/database/DATABASE.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "ui/screens/ClubRef.h"
#include "ui/screens/DraftRef.h"
#include "ui/screens/GameRef.h"
#include "ui/screens/LeagueClubRef.h"
#include "ui/screens/LeagueRef.h"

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

ListScope ScreenBase::ShownScope() const
{
    const QVariant ref = ShownRef();
    const QMetaType type = ref.metaType();
    if (type == QMetaType::fromType<ClubRef>())
    {
        const CTeam* club = DATABASE::GetTeam(ref.value<ClubRef>().club);
        return club ? ListScope{club->GetId(), club->GetLeagueId()} : ListScope{};
    }
    if (type == QMetaType::fromType<LeagueClubRef>())
        return {ref.value<LeagueClubRef>().club, ref.value<LeagueClubRef>().league};
    if (type == QMetaType::fromType<LeagueRef>())
        return {-1, ref.value<LeagueRef>().league};
    if (type == QMetaType::fromType<DraftRef>())
        return {-1, ref.value<DraftRef>().league};
    if (type == QMetaType::fromType<GameRef>())
        return {-1, ref.value<GameRef>().league};
    return {};
}
