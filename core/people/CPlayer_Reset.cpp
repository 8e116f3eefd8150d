// Emptying a player record for reuse, the records new prospects are made in and
// a player's league debut.

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/people/KeptBestPositions.h"
#include "core/people/UnattachedPlayers.h"

#include <algorithm>

CPlayer& CPlayer::Reset()
{
    // Nothing of the former player may show through in the one the record
    // becomes next: no statistics, reports, contracts, injuries or pictures.
    UnattachedPlayers::NoteRenewed(m_iId);
    m_pGameSkaterLine = nullptr;
    m_pGameGoalieLine = nullptr;
    m_lSkaterSeasonLines.clear();
    m_lGoalieSeasonLines.clear();
    ReleaseGameEntries();
    ClearDraftRecords();
    ClearLeagueRights();
    qDeleteAll(m_lScoutReports);
    m_lScoutReports.clear();
    m_vContracts.clear();
    m_vInjuryHistory.clear();
    m_iInjuryHistoryCount = 0;
    m_vPositionTable.fill(0);
    KeptBestPositions::NoteChange();
    m_sTextId.clear();
    ClearExtraTexts();
    m_pPicture = QImage();
    m_iPictureState = 0;

    std::fill(std::begin(m_aAttributes), std::end(m_aAttributes), uint16_t(0));
    m_aAttributes[AttrPassShootTendency] = 10;
    m_iOffensivePotential = 0;
    m_iDefensivePotential = 0;
    m_iGoaliePotential = 0;
    std::fill(std::begin(m_aCareerYears), std::end(m_aCareerYears), uint16_t(0));
    m_iPeakOffensive = 0;
    m_iPeakDefensive = 0;
    m_iPeakGoalie = 0;
    m_iPeakPhysical = 0;
    m_iPeakMental = 0;
    std::fill(std::begin(m_aTemplateLevels), std::end(m_aTemplateLevels), uint16_t(0));
    std::fill(std::begin(m_aDevelopmentPoints), std::end(m_aDevelopmentPoints), uint16_t(0));
    m_bSkillDecline = false;
    m_bPhysicalDecline = false;
    m_bPhysicalDeclineDue = false;

    m_iInjuryProneness = 50;
    m_iLegProneness = 50;
    m_iTorsoProneness = 50;
    m_iArmProneness = 50;
    m_iHeadProneness = 50;
    m_iHappiness = 50;
    m_iContentment = 55;
    m_iFitness = 100;
    m_iReputation = 100;
    m_iHeight = 0;
    m_iWeight = 0;
    m_iNationId = kNoNation;
    m_iSecondNationId = kNoNation;

    SetTeamId(-1);
    SetFranchiseTeamId(-1);
    m_iBirthCityId = -1;
    m_iTemplateId = -1;
    m_iPosition = PosNone;
    m_iTrainingFocus = -1;
    m_iContinentMove = 99;
    m_iJuniorPath = 0;
    m_iJerseyNumber = 0;
    m_iPreferredNumber = 0;
    m_iInjuryId = -1;
    m_iInjuryDays = 0;
    m_iOverall = 0;
    m_iPotentialOverall = 0;
    m_iTrainingValue = 0;
    m_Game = CGameDayCopy();
    // The results of his last sums do not carry over.
    ReleaseSums();
    m_dAbility = 0;
    m_dPotential = 0;
    m_iScoutingError = 0;
    m_dRetiredDate = QDate();

    m_bRetired = true;
    m_bInactive = true;
    return *this;
}

bool CPlayer::IsLeagueDebut(int league) const
{
    // Today's game is already counted when the preview asks: one game is still
    // a debut. Every dressed skater plays; of the goalies only the starter does,
    // so a backup makes no debut by sitting on the bench, neither one who has
    // never played nor one whose single game came in relief before today.
    const auto games = [league](const auto& lines)
    {
        int n = 0;
        for (const auto& line : lines)
            if (line.m_iLeagueId == league)
                n += line.m_iGamesPlayed;
        return n;
    };
    if (IsSkater())
        return games(m_lSkaterSeasonLines) <= 1;
    const bool startsToday = m_pGameGoalieEntry && m_pGameGoalieEntry->m_iGamesPlayed > 0;
    return startsToday && games(m_lGoalieSeasonLines) == 1;
}

CPlayer::FreeRecords::FreeRecords()
{
    for (int i = 0; i < g_Players.size(); ++i)
        if (const CPlayer* p = g_Players.at(i); p && p->m_bInactive && p->m_bRetired)
            m_vFree.append(i);
}

CPlayer::FreeRecords::FreeRecords(const QDate& freedBefore)
{
    for (int i = 0; i < g_Players.size(); ++i)
        if (const CPlayer* p = g_Players.at(i); p && p->m_bInactive && p->m_bRetired &&
                                                p->m_dRetiredDate.isValid() && p->m_dRetiredDate < freedBefore)
            m_vFree.append(i);
}

CPlayer* CPlayer::FreeRecords::Take()
{
    while (m_iNext < m_vFree.size())
    {
        CPlayer* p = g_Players.at(m_vFree.at(m_iNext++));
        // Still free: nothing has taken it since the batch began.
        if (p && p->m_bInactive && p->m_bRetired)
            return &p->Reset();
    }
    auto* p = new CPlayer();
    p->m_iId = g_Players.append(p);
    return p;
}
