// The player editor's save: every editor the user changed is written back to
// the player, club moves and contracts through the player's own rules.
#include "ui/screens/player/PlayerEditScreen.h"

#include "core/database/CCity.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/people/KeptBestPositions.h"
#include "core/people/PlayerEdits.h"
#include "core/team/CTeam.h"
#include "ui/screens/player/PlayerEditFields.h"

#include <QLabel>

namespace pef = PlayerEditFields;

namespace PlayerEditScreenLocal
{
// A negative index means no club and gives null without a lookup. SaveClubs relies on this to test
// the picked indices and to find the new organisation.
CTeam* TeamAt(int index)
{
    return index >= 0 ? DATABASE::GetTeam(index) : nullptr;
}

// The pool entry of a name, added to the pool (by the adder) when missing.
// Names are kept in the local 8-bit text of the pool.
template <class Add> void SetName(const QString& typed, int& id, CNamePoolEntry*& entry, Add add)
{
    // The round trip replaces characters the local encoding cannot hold, so the search, the adder
    // and the index lookup below work with the same spelling.
    const QString name = QString::fromLocal8Bit(typed.toLocal8Bit());
    if (!DATABASE::FindNameEntry(name, false, -1))
        add(name);
    // Looked up after the add, so a name new to the pool gets its index too. A negative index
    // leaves the entry null, which keeps id and entry in step.
    id = DATABASE::FindNameIndex(name);
    entry = id >= 0 ? DATABASE::GetNameEntry(id) : nullptr;
}
} // namespace PlayerEditScreenLocal

namespace pess = PlayerEditScreenLocal;

// Runs the steps in a fixed order: the check before any write, the clubs before the contract, and
// the derived ratings after positions and attributes are in.
void PlayerEditScreen::saveSlot()
{
    // The pointer must still be the record the database holds under this index; otherwise nothing
    // is written.
    if (!m_pPlayer || DATABASE::GetPlayer(m_iPlayerId) != m_pPlayer)
        return;
    // A refusal here leaves the player untouched, because no step has written yet.
    if (!CheckContractEdits())
        return;
    // Read before SaveClubs can replace it. SaveContract needs to know of the move, since a
    // no-trade list is picked anew for another franchise.
    const int oldFranchise = m_pPlayer->GetFranchiseTeamId();
    SaveNames();
    SaveBiography();
    const bool positions = SavePositions();
    SaveClubs();
    SaveContract(m_pPlayer->GetFranchiseTeamId() != oldFranchise);
    SaveRights();
    const bool ratings = SaveAttributes();
    // Names, clubs or contract terms alone do not start the recalculation. The scout reports come
    // last, so they are generated from the recalculated player.
    if (positions || ratings)
    {
        m_pPlayer->CalcOverallRating(true);
        m_pPlayer->CalcAbilityOrPotential(true, false);
        m_pPlayer->CalcAbilityOrPotential(false, false);
        m_pPlayer->CalcWeeklyGrowthRates();
        RefreshScoutReports();
    }
    updateScreen();
    updateBirthdayCombos();
}

// Gives true when the save may go on. On false the bottom line tells the user why.
bool PlayerEditScreen::CheckContractEdits()
{
    if (!m_bContractLoaded || !m_pContract || m_pContract->GetStatus() != CContract::StatusCurrent)
        return true;
    // Picking "Free Agent" ends the contract: its salaries no longer matter.
    if ((m_bTeamPicked && m_iTeamId < 0) || (m_bFranchisePicked && m_iFranchiseId < 0))
        return true;
    // Rows count from 1 and contract years from 0, so row 1 stands for year 0. An edited row
    // counts with its typed value, an untouched one with the stored salary. If year 0 is the sole
    // paid year and row 1 is set to 0, the save is refused, unless another row, say row 2, now
    // holds 600.
    for (int k = 1; k <= pef::kContractRows; ++k)
    {
        const QString name = pef::SalaryName(k, false);
        const int salary = Changed(name) ? Current(name).toInt() : m_pContract->GetYearSalary(k - 1, 0);
        if (salary > 0)
            return true;
    }
    m_pBottomLine->setText(tr("Nothing was saved: a current contract needs a salary for at least one year."));
    return false;
}

// Each name is an index and an entry pointer that must change together. An emptied first or last
// name falls back to a fixed one, while a nickname may be missing, which is index -1 with a null
// entry.
void PlayerEditScreen::SaveNames()
{
    CPlayer& p = *m_pPlayer;
    if (Changed(QLatin1String(pef::kFirstName)))
    {
        const QString text = Current(QLatin1String(pef::kFirstName)).toString();
        pess::SetName(text.isEmpty() ? QStringLiteral("Joe") : text, p.m_iFirstNameId, p.m_pFirstName,
                [](const QString& name) { DATABASE::AddFirstName(name); });
    }
    if (Changed(QLatin1String(pef::kLastName)))
    {
        const QString text = Current(QLatin1String(pef::kLastName)).toString();
        pess::SetName(text.isEmpty() ? QStringLiteral("Average") : text, p.m_iLastNameId, p.m_pLastName,
                [](const QString& name) { DATABASE::AddLastName(name); });
    }
    if (Changed(QLatin1String(pef::kNickName)))
    {
        const QString text = Current(QLatin1String(pef::kNickName)).toString();
        if (text.isEmpty())
        {
            p.m_iNickNameId = -1;
            p.m_pNickName = nullptr;
        }
        else
            pess::SetName(text, p.m_iNickNameId, p.m_pNickName,
                    [](const QString& name) { DATABASE::AddNickName(name); });
    }
}

void PlayerEditScreen::SaveBiography()
{
    CPlayer& p = *m_pPlayer;
    if (Changed(QLatin1String(pef::kCity)))
    {
        const QString text = Current(QLatin1String(pef::kCity)).toString();
        // The editor holds the city's text, so the index is found by comparing full place names.
        // The first match wins, and a text without a match leaves the birth city as it was.
        for (int i = 0; i < g_Cities.size(); ++i)
            if (const CCity* city = g_Cities.at(i); city && city->GetFullPlaceName() == text)
            {
                p.SetBirthCityId(i);
                break;
            }
    }
    // The date is compared with the stored one directly instead of through Changed, and an invalid
    // date is not written.
    if (m_BirthDate.isValid() && m_BirthDate != p.m_dBirthDate)
    {
        p.m_dBirthDate = m_BirthDate;
        // The free agents' kept birth years go by it.
        KeptBestPositions::NoteChange();
    }
    // Writes a 16-bit field when its editor was changed; an untouched field keeps its stored
    // value. A text that is no number is read as 0 by toInt.
    auto number = [this](const char* name, uint16_t& field)
    {
        if (Changed(QLatin1String(name)))
            field = static_cast<uint16_t>(Current(QLatin1String(name)).toInt());
    };
    number(pef::kHeight, p.m_iHeight);
    number(pef::kWeight, p.m_iWeight);
    number(pef::kContentment, p.m_iContentment);
    number(pef::kReputation, p.m_iReputation);
    // The box has two states, stored as 1 when ticked and 2 when not.
    if (Changed(QLatin1String(pef::kRightHander)))
        p.m_iShoots = Current(QLatin1String(pef::kRightHander)).toBool() ? 1 : 2;
    number(pef::kNationOne, p.m_iNationId);
    number(pef::kNationTwo, p.m_iSecondNationId);
}

// One changed row is enough to write every position again from the editors. The result tells
// saveSlot whether the ratings have to be recalculated.
bool PlayerEditScreen::SavePositions()
{
    bool changed = false;
    for (const pef::PositionRow& row : pef::kPositionRows)
        changed = changed || Changed(QLatin1String(row.name));
    if (!changed)
        return false;
    CPlayer& p = *m_pPlayer;
    // The loop index is both the position and the row, so kPositionRows must stay in the order of
    // the player's positions.
    for (int pos = 0; pos < CPlayer::kPositions; ++pos)
        p.SetPositionValue(pos, 0, static_cast<int16_t>(Current(QLatin1String(pef::kPositionRows[pos].name)).toInt()));
    // Called once all positions are in, so that it works on the complete new set.
    PlayerEdits::SettleNaturalPosition(p);
    return true;
}

void PlayerEditScreen::SaveClubs()
{
    // A player is moved only by a pick from a menu: one who is loaded with a
    // franchise but no current team keeps both.
    if (!m_bTeamPicked && !m_bFranchisePicked)
        return;
    CPlayer& p = *m_pPlayer;
    // Local copies, so the rule below can settle the pair without altering the picks. Team 12 with
    // franchise -1 becomes -1 and -1, and so does team -1 with franchise 5.
    int team = m_iTeamId;
    int franchise = m_iFranchiseId;
    // He leaves with a current team and an organisation, or with neither.
    if (!pess::TeamAt(team))
        franchise = -1;
    else if (!pess::TeamAt(franchise))
        team = -1;
    // Compared after settling: picks that come down to the present pair leave roster, links and
    // contract alone.
    if (team == p.GetTeamId() && franchise == p.GetFranchiseTeamId())
        return;

    // The old roster is left while the player still carries the old franchise id; after the
    // setters below, the id names the new organisation.
    if (p.GetFranchiseTeamId() >= 0)
        p.RemoveFromFranchiseRoster();
    PlayerEdits::LeaveClubLinks(p);
    p.SetTeamId(team);
    p.SetFranchiseTeamId(franchise);
    CTeam* organisation = pess::TeamAt(franchise);
    if (organisation)
        organisation->AddToFranchiseRoster(&p);
    else
    {
        if (CContract* next = p.GetContract(true))
            next->m_iStatus = CContract::StatusEnded;
        p.m_iTrainingFocus = -1;
    }

    // Three cases follow. A player without a contract gets one from his new organisation, an
    // existing contract moves along with its terms, and without an organisation the contract ends.
    // In the last case the pointer is dropped, so SaveContract returns at once.
    if (!m_pContract && organisation)
    {
        p.SetNewContractOfferIni(franchise);
        // Without this test an empty list would make the index below 0 - 1, which wraps to 65535.
        if (p.GetContractCount() == 0)
            return;
        CContract* contract = p.GetContractAt(static_cast<uint16_t>(p.GetContractCount() - 1));
        contract->m_iStatus = CContract::StatusCurrent;
        contract->SetSignDate(CPerson::Today());
        contract->m_iContractTeamId = franchise;
        // The demand is asked for once the contract is current and names its club. It fills year 0
        // in both salary columns, 0 and 1, where 1 is the minors' column.
        const int demand = p.GetContractDemand(organisation->GetLeague(), organisation, false, false);
        contract->SetYearSalary(0, 0, demand);
        contract->SetYearSalary(0, 1, demand);
        m_pContract = contract;
    }
    else if (m_pContract && organisation)
        m_pContract->m_iContractTeamId = franchise;
    else if (m_pContract)
    {
        m_pContract->m_iStatus = CContract::StatusEnded;
        m_pContract = nullptr;
    }
}

void PlayerEditScreen::SaveContract(bool franchiseChanged)
{
    // Only a contract whose terms the page showed is written; a contract the
    // club step has just made keeps the player's demand.
    if (!m_bContractLoaded || !m_pContract || m_pContract->GetStatus() != CContract::StatusCurrent)
        return;
    CContract& contract = *m_pContract;
    const bool ntcSwitchedOn = Changed(QLatin1String(pef::kNoTrade)) && Current(QLatin1String(pef::kNoTrade)).toBool();
    if (Changed(QLatin1String(pef::kNoTrade)))
        contract.m_bNoTradeClause = Current(QLatin1String(pef::kNoTrade)).toBool();
    // The list is picked anew when the clause was just switched on, or when it is in force and the
    // franchise changed. Otherwise the teams already listed stay. Without a franchise the list is
    // left empty.
    if (contract.m_bNoTradeClause && (ntcSwitchedOn || franchiseChanged))
    {
        contract.m_lNoTradeTeams.clear();
        if (m_pPlayer->GetFranchiseTeamId() >= 0)
            contract.PickNoTradeTeams(m_pPlayer);
    }
    if (Changed(QLatin1String(pef::kNoMovement)))
        contract.m_bNoMovementClause = Current(QLatin1String(pef::kNoMovement)).toBool();
    for (int k = 1; k <= pef::kContractRows; ++k)
        for (const bool minors : {false, true})
        {
            const QString name = pef::SalaryName(k, minors);
            if (!Changed(name))
                continue;
            const int value = Current(name).toInt();
            // Zero or less is stored as -1, a year without salary. Row 3 of the minors set to 0
            // becomes SetYearSalary(2, 1, -1).
            contract.SetYearSalary(k - 1, minors ? 1 : 0, value > 0 ? value : -1);
        }
    if (Changed(QLatin1String(pef::kTermination)))
        contract.m_iTerminationLeagueId = Current(QLatin1String(pef::kTermination)).toInt();
}

// The league's index in g_Leagues names both the editor and the rights entry, so the editors must
// have been made from the same order of leagues.
void PlayerEditScreen::SaveRights()
{
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        const QString name = pef::RightsName(i);
        if (Changed(name))
            m_pPlayer->SetRightsHolder(i, Current(name).toInt());
    }
}

bool PlayerEditScreen::SaveAttributes()
{
    bool changed = false;
    for (const pef::AttributePanel& panel : pef::kAttributePanels)
        for (const pef::AttributeRow& row : panel.rows)
        {
            // A row without a name ends its panel. The break leaves the inner loop alone, so the
            // next panel is still read.
            if (!row.name)
                break;
            if (!Changed(QLatin1String(row.name)))
                continue;
            pef::WriteField(*m_pPlayer, row.field, Current(QLatin1String(row.name)).toInt());
            changed = true;
        }
    return changed;
}

void PlayerEditScreen::RefreshScoutReports()
{
    // The human managers' reports follow the new ratings at the level they
    // had reached; a club without a scout keeps its report as it was.
    for (CTeam* team : g_Teams)
    {
        if (!team || !team->m_bHumanManaged)
            continue;
        CScoutReport* report = team->GetScoutReport(m_pPlayer);
        if (!report)
            continue;
        const int scoutIndex = team->GetBestScoutIndex(true);
        const CPersonnel* scout = scoutIndex >= 0 ? DATABASE::GetPersonnel(scoutIndex) : nullptr;
        if (!scout)
            continue;
        const uint16_t level = report->m_usLevel;
        // Generate starts from one level lower, and the level reached is put back afterwards.
        // Level 3 goes in as 2 and ends as 3. Level 0 is not lowered, because the unsigned value
        // would wrap to 65535.
        if (level > 0)
            report->m_usLevel = static_cast<uint16_t>(level - 1);
        report->Generate(m_pPlayer, team, scout, false, true);
        report->m_usLevel = level;
    }
}
