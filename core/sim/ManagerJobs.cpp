/*
 * Moves human managers between clubs and in and out of the running game. The checks return a text,
 * empty when the move is allowed, and TakeOver and HandOver run them again before they change
 * anything. A change of club goes through StaffJobs, followed by the scouting of the new league.
 * The people and messages come from global lists shared with the rest of the game, and the world
 * change is reported once the records are altered.
 */
#include "core/sim/ManagerJobs.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/sim/NewGameFinish.h"
#include "core/team/CTeam.h"
#include "core/transactions/JobOffer.h"
#include "core/transactions/StaffJobs.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>

namespace ManagerJobsLocal
{
void Scout(CTeam& club, const ManagerJobs::Progress& progress)
{
    ScoutReports::ScoutLeagueForNewManager(club, progress);
}

// The job offers of his inbox are answered by the job he took.
void AnswerJobOffers(const CPersonnel& manager)
{
    if (!g_pDatabase)
        return;
    QList<CMessage*> inbox;
    g_pDatabase->GetInboxMessages(inbox, 2010, false, &manager);
    for (const CMessage* message : inbox)
    {
        if (!message || message->m_iAnswerCode != CMessage::AnswerJobOffer || message->m_bDeleted)
            continue;
        // The answer is marked on the link between the message and this manager, not on the
        // message itself. Links that ask nothing or are answered already stay as they are.
        if (CMessageLink* link = g_pDatabase->FindMessageLink(message->m_iNumber, manager.m_iId);
            link && link->m_bAwaitsAnswer && !link->m_bAnswered)
            link->m_bAnswered = true;
    }
}
} // namespace ManagerJobsLocal

using namespace ManagerJobsLocal;

namespace ManagerJobs
{
QString CheckTakeOver(const CPersonnel& manager, const CTeam& club)
{
    if (NewGame::HasOtherHumanManager(club, &manager))
        return QCoreApplication::translate("ManagerJobs", "Another human manager runs this club.");
    return QString();
}

bool TakeOver(CPersonnel& manager, CTeam& club, const Progress& progress)
{
    // CheckTakeOver gives an empty text for his own club too, so that case is caught here by the
    // club's id.
    if (club.m_iId == manager.m_iTeamId || !CheckTakeOver(manager, club).isEmpty())
        return false;
    StaffJobs::TakeOverRunningTeam(manager, &club);
    Scout(club, progress);
    ReportWorldChange(WorldChange::Managers);
    return true;
}

bool AskOwnersTerms(CPersonnel& owner, const CPersonnel& manager, const CTeam& club)
{
    // The salary doubles as the mark that terms exist: 0 means none were made, and
    // AcceptOwnersTerms tests the same field.
    if (owner.m_iOfferSalary != 0)
        return false;
    JobOffer::Make(owner, manager, club);
    return true;
}

bool AcceptOwnersTerms(CPersonnel& manager, CPersonnel& owner, CTeam& club, const Progress& progress)
{
    if (owner.m_iOfferSalary == 0)
        return false;
    if (manager.GetTeamId() == owner.GetTeamId())
        JobOffer::AcceptRenewal(owner, manager, club);
    else
    {
        // The take-over starts the owner's talks afresh: his terms are read first.
        const int salary = owner.m_iOfferSalary;
        const int years = owner.m_iOfferYears;
        // The outgoing manager is found through the club's office, so his news has to be posted
        // before the take-over fills it.
        if (CPersonnel* dismissed = DATABASE::GetPersonnel(club.GetManagerIndex()); dismissed && dismissed != &manager)
            PostStaffFiredNews(&club, dismissed, true);
        // The bench changes hands with the office: a head coach of his own leaves too.
        if (CPersonnel* coach = DATABASE::GetPersonnel(club.m_iHeadCoachId); coach && coach != &manager)
            coach->SetTeamId(-1);
        StaffJobs::TakeOverRunningTeam(manager, &club);
        Scout(club, progress);
        // Must follow the take-over, which signs him for five years: terms of 3 years would
        // otherwise end up as 5.
        manager.m_iContractYears = static_cast<uint16_t>(years);
        manager.SetSalary(salary);
        manager.SetLastHistorySalary(salary);
    }
    // Reached after a renewal as well, so staying at his club also settles the open offers.
    AnswerJobOffers(manager);
    ReportWorldChange(WorldChange::Managers);
    return true;
}

int Resign(CPersonnel& manager)
{
    const int result = StaffJobs::LeaveTeam(manager);
    ReportWorldChange(WorldChange::Managers);
    return result;
}

QString CheckHandOver(const CPersonnel& manager, int activeManager)
{
    if (manager.m_iId == activeManager)
        return QCoreApplication::translate("ManagerJobs", "The active manager cannot be removed.");
    int humans = 0;
    // Each human manager adds 1, a null entry 0.
    for (const CPersonnel* person : g_Personnel)
        humans += person && person->m_bHumanManager;
    if (manager.m_bHumanManager && humans < 2)
        return QCoreApplication::translate("ManagerJobs", "The game needs at least one human manager.");
    return QString();
}

bool HandOver(CPersonnel& manager, int activeManager)
{
    if (!CheckHandOver(manager, activeManager).isEmpty())
        return false;
    // The human marks go before LeaveTeam, which therefore already meets a computer manager.
    manager.m_bHumanManager = false;
    manager.m_bUsePassword = false;
    manager.SetPassword(QString());
    g_HumanManagers.removeAll(&manager);
    StaffJobs::LeaveTeam(manager);
    ReportWorldChange(WorldChange::Managers);
    return true;
}

CPersonnel& Join()
{
    CPersonnel& manager = *NewGame::AppendHumanManager();
    manager.m_iRole = CPersonnel::RoleManagerCoach;
    // Without the lineup flag, for example, the morning checks would leave his lines to the
    // assistant.
    manager.m_bOwnLineups = manager.m_bOwnRosterMoves = manager.m_bOwnTransactions = true;
    manager.m_bOwnTrades = manager.m_bOwnTactics = true;
    manager.SetBirthDate(1980, 1, 1);
    // A second entry would make RunAnswered go through his morning twice.
    if (!g_HumanManagers.contains(&manager))
        g_HumanManagers.append(&manager);
    ReportWorldChange(WorldChange::Managers);
    return manager;
}
} // namespace ManagerJobs
