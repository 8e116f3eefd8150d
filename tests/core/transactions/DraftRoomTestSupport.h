#pragma once

#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/TestWorld.h"

#include <QDate>

// The draft room's tests share one small amateur draft: two rounds of two
// picks on 25 June 2014, every round open to any position, `first` on the
// clock at the start of each round and `second` after him.
inline void SetUpTwoRoundDraft(CDraft& draft, CLeague& league, const CTeam& first, const CTeam& second)
{
    draft.m_iId = g_Drafts.append(&draft);
    draft.SetDate(QDate(2014, 6, 25));
    draft.m_usRounds = 2;
    draft.m_usPicksPerRound = 2;
    draft.m_usGoalieRounds = 0;
    draft.m_usSkaterRounds = 0;
    league.m_iDraftOneId = draft.m_iId;
    draft.m_vecOrder = {first.m_iId, second.m_iId, first.m_iId, second.m_iId};
}

// A prospect of the draft's class, without rights anywhere, rated at his
// position only.
inline CPlayer* AddDraftProspect(TestWorld& world, CDraft& draft, int position)
{
    CPlayer* p = world.AddPlayer();
    p->m_vLeagueRights = {-1};
    p->m_iPosition = position;
    p->SetPositionValue(position, 0, 20);
    draft.m_lstClass.append(p);
    return p;
}
