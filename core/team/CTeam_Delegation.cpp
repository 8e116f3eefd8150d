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
    return !manager->HandlesArea(area);
}

bool CPersonnel::HandlesArea(uint16_t area) const
{
    switch (area)
    {
    case CTeam::AiLineups:
        return m_bOwnLineups;
    case CTeam::AiRosterMoves:
        return m_bOwnRosterMoves;
    case CTeam::AiTransactions:
        return m_bOwnTransactions;
    case CTeam::AiTrades:
        return m_bOwnTrades;
    case CTeam::AiTactics:
        return m_bOwnTactics;
    case CTeam::AiDraft:
        return m_bOwnDraft;
    case CTeam::AiScouting:
        return m_bOwnScouting;
    case CTeam::AiTraining:
        return m_bOwnTraining;
    default:
        return false;
    }
}
