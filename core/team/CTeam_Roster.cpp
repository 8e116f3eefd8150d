// Whether the club can play: the tests of its dressed players.
#include "core/team/CTeam.h"

#include "core/people/CPlayer.h"

bool CTeam::HasMinimumDressed() const
{
    QList<CPlayer*> players;
    CollectPlayingPlayers(players);
    int goalies = 0, defencemen = 0, forwards = 0;
    for (const CPlayer* p : players)
    {
        if (p->GetRosterStatus() != 0 || !p->m_bDressed || !p->IsFitToPlay())
            continue;
        if (p->m_iPosition == CPlayer::PosGoalie)
            ++goalies;
        else if (p->IsDefenceman())
            ++defencemen;
        else if (p->IsForward())
            ++forwards;
    }
    return goalies >= 2 && defencemen >= 4 && forwards >= 9;
}
