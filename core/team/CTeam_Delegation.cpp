#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"

bool CTeam::IsAiInCharge(uint16_t area) const
{
    // Only the general manager's seat counts: a human head coach under a
    // computer general manager leaves every decision to the computer.
    const CPersonnel* manager =
        m_iGeneralManagerId >= 0 ? DATABASE::GetPersonnel(m_iGeneralManagerId) : nullptr;
    if (!manager || !manager->m_bHumanManager)
        return true;
    switch (area)
    {
    case AiLineups:
        return !manager->m_bOwnLineups;
    case AiRosterMoves:
        return !manager->m_bOwnRosterMoves;
    case AiTransactions:
        return !manager->m_bOwnTransactions;
    case AiTrades:
        return !manager->m_bOwnTrades;
    case AiTactics:
        return !manager->m_bOwnTactics;
    case AiDraft:
        return !manager->m_bOwnDraft;
    case AiScouting:
        return !manager->m_bOwnScouting;
    case AiTraining:
        return !manager->m_bOwnTraining;
    default:
        return true;
    }
}
