#include "ui/dialogs/QuestionDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/StaffJobs.h"
#include "ui/screens/Selection.h"

#include <QLabel>
#include <QPushButton>

namespace QuestionDialogLocal
{
// The records a question reads: the active manager, his club and its league,
// the staff member in the club's head-coach slot and the staff member asked about.
struct Parties
{
    CPersonnel* manager = nullptr;
    CTeam* club = nullptr;
    CLeague* league = nullptr;
    CPersonnel* headCoach = nullptr;
    CPersonnel* selected = nullptr;

    explicit Parties(int selectedStaff)
    {
        manager = ActingManager();
        if (manager && manager->m_iTeamId >= 0)
            club = DATABASE::GetTeam(manager->m_iTeamId);
        if (club)
        {
            league = DATABASE::GetLeague(club->GetLeagueId());
            headCoach = DATABASE::GetPersonnel(club->m_iHeadCoachId);
        }
        selected = DATABASE::GetPersonnel(selectedStaff);
    }
    // The manager holds both jobs himself.
    bool ManagerCoaches() const { return manager && manager->m_iRole == CPersonnel::RoleManagerCoach; }
};

QString Money(int amount)
{
    return g_pHelper ? g_pHelper->GetMoneyText(amount) : QString::number(amount);
}

// The club lets a staff member go and owes him a quarter of his salary.
void Release(CTeam* club, CPersonnel* staff)
{
    club->AddStaffExpense(staff->m_iId);
    if (club->m_iHeadCoachId == staff->m_iId)
        club->m_iHeadCoachId = -1;
    staff->SetSalary(0);
    staff->SetTeamId(-1);
}

void Hire(CTeam* club, CPersonnel* staff, int salary)
{
    staff->SetTeamId(club->GetId());
    staff->SetSalary(salary);
}
} // namespace QuestionDialogLocal

using namespace QuestionDialogLocal;

QuestionDialog::QuestionDialog(QWidget* parent, int question, int width, int height, const QString& title,
                               const QString& displayText, const QString& okButton,
                               const QString& cancelButton, int subject)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, QString()),
      m_iQuestion(question), m_iSubject(subject)
{
    auto* strip = new QLabel(m_pBox);
    strip->setObjectName(QStringLiteral("dialog_header"));
    strip->setGeometry(20, 17, 120, 33);

    // A staff question's subject is the staff member asked about.
    const Parties parties(m_iSubject);
    QString heading;
    QString lines[3];
    bool short_of_money = false;
    const auto hireTexts = [&](const QString& line)
    {
        if (!parties.selected || !parties.club)
            return;
        m_iDemand = parties.selected->GetSalaryDemand(parties.league);
        lines[1] = line.arg(parties.selected->GetFullName(), Money(m_iDemand));
        short_of_money = parties.club->GetStaffBudgetLeft() < m_iDemand;
    };
    const auto releaseTexts = [&]
    {
        if (parties.selected && parties.club)
            lines[1] = tr("Release %1 and pay %2.")
                           .arg(parties.selected->GetFullName(),
                                Money(parties.club->GetStaffCompensationValue(parties.selected->m_iId)));
    };
    const auto player = [this] { return DATABASE::GetPlayer(m_iSubject); };

    switch (question)
    {
    case kHireHeadCoach:
        heading = tr("Hire a new Head Coach");
        if (parties.selected && parties.club)
        {
            m_iDemand = parties.selected->GetSalaryDemand(parties.league);
            lines[0] = tr("Hire %1 with a yearly salary of %2 ")
                           .arg(parties.selected->GetShortName(), Money(m_iDemand));
            int compensation = 0;
            if (!parties.ManagerCoaches() && parties.headCoach)
            {
                compensation = parties.club->GetStaffCompensationValue(parties.headCoach->m_iId);
                lines[1] = tr("and release %1 and pay a compensation of %2 ")
                               .arg(parties.headCoach->GetShortName(), Money(compensation));
            }
            const int freed = parties.headCoach ? parties.headCoach->GetSalary() : 0;
            short_of_money = parties.club->GetStaffBudgetLeft() < m_iDemand + compensation - freed;
        }
        break;
    case kReleaseHeadCoach:
        heading = tr("Release your Head Coach");
        releaseTexts();
        break;
    case kHireScout:
        heading = tr("Hire a new Scout");
        hireTexts(tr("Hire %1 as scout (Yearly Salary: %2)."));
        break;
    case kReleaseScout:
        heading = tr("Release a Scout");
        releaseTexts();
        break;
    case kHireAssistant:
        heading = tr("Hire a new Assistant Coach");
        hireTexts(tr("Hire %1 as assistant coach (Yearly Salary: %2)."));
        break;
    case kReleaseAssistant:
        heading = tr("Release an Assistant Coach");
        releaseTexts();
        break;
    case kResign:
        heading = tr("Resign?");
        lines[1] = tr("Do you want to resign from your current team");
        break;
    case kDeleteTournament:
        heading = tr("Delete Tournament?");
        if (const CTournament* tournament = DATABASE::GetTournament(m_iSubject))
            lines[1] = tr("Do you really want to delete the %1?").arg(tournament->GetName());
        else
            lines[1] = QStringLiteral("Tournament -> NULL");
        break;
    case kPickPlayer:
    case kPickPlayerWithContract:
        heading = tr("Pick Player?");
        if (const CPlayer* pick = player())
        {
            if (question == kPickPlayerWithContract)
            {
                const CLeague* league = DATABASE::GetLeague(g_Selection.m_usSelectedLeagueId);
                int salary = pick->GetMarketSalary(league, parties.club, true, false, true);
                if (g_pHelper)
                    salary = g_pHelper->RoundMoney(salary, true);
                lines[0] = tr("%1 demands a yearly salary of %2.").arg(pick->GetFullName(), Money(salary));
            }
            lines[1] = tr("Do you want to pick %1?").arg(pick->GetFullName());
        }
        break;
    case kProtectPlayer:
        heading = tr("Protect Player?");
        if (const CPlayer* protect = player())
            lines[1] = tr("Do you want to protect %1?").arg(protect->GetFullName());
        break;
    case kDeleteSave:
        heading = tr("Delete Save?");
        lines[1] = tr("Do you want to delete this Saved Game?");
        break;
    case kSimToEnd:
        heading = tr("Finish Game?");
        lines[1] = tr("Are you sure you want to sim to the end of the game?");
        break;
    default:
        break;
    }
    if (short_of_money)
        lines[2] = tr("Not enough money!");

    // Staff, player and competition names are shown as they are, never as markup.
    m_pTitle = new QLabel(heading, m_pBox);
    m_pTitle->setObjectName(QStringLiteral("dialog_header"));
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setGeometry(15, 10, 300, 20);
    for (int i = 0; i < 2; ++i)
    {
        m_apLines[i] = new QLabel(lines[i], m_pBox);
        m_apLines[i]->setTextFormat(Qt::PlainText);
        m_apLines[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_apLines[i]->setGeometry(30, 55 + 25 * i, 540, 30);
    }
    if (!lines[2].isEmpty())
    {
        m_apLines[2] = new QLabel(lines[2], m_pBox);
        m_apLines[2]->setTextFormat(Qt::PlainText);
        m_apLines[2]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_apLines[2]->setGeometry(30, 100, 540, 30);
        m_apLines[2]->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    }
    if (short_of_money)
        if (auto* ok = findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
            ok->hide();
}

void QuestionDialog::okReactionSlot()
{
    const Parties parties(m_iSubject);
    CTeam* club = parties.club;
    CPersonnel* selected = parties.selected;
    switch (m_iQuestion)
    {
    case kHireHeadCoach:
        if (club && selected)
        {
            if (!parties.ManagerCoaches())
            {
                if (parties.headCoach && parties.headCoach != selected)
                    Release(club, parties.headCoach);
            }
            else
                parties.manager->m_iRole = CPersonnel::RoleGeneralManager;
            Hire(club, selected, m_iDemand);
            selected->m_iRole = CPersonnel::RoleHeadCoach;
            club->m_iHeadCoachId = selected->m_iId;
            emit updateMainScreen();
        }
        break;
    case kHireScout:
    case kHireAssistant:
        if (club && selected)
        {
            Hire(club, selected, m_iDemand);
            emit updateMainScreen();
        }
        break;
    case kReleaseHeadCoach:
    case kReleaseScout:
    case kReleaseAssistant:
        if (club && selected)
        {
            Release(club, selected);
            // Without a head coach the manager coaches the club himself.
            if (m_iQuestion == kReleaseHeadCoach &&
                parties.manager->m_iRole == CPersonnel::RoleGeneralManager)
            {
                parties.manager->m_iRole = CPersonnel::RoleManagerCoach;
                if (club->m_iHeadCoachId < 0)
                    club->m_iHeadCoachId = parties.manager->m_iId;
            }
            emit updateMainScreen();
        }
        break;
    case kResign:
        if (parties.manager)
        {
            StaffJobs::LeaveTeam(*parties.manager);
            emit openHomeScreen(false);
            emit updateUpperArea(-1, -1, -1, -1, ActingManagerId());
        }
        break;
    case kDeleteTournament:
        if (CTournament* tournament = DATABASE::GetTournament(m_iSubject))
            tournament->m_bRemoved = true;
        break;
    case kPickPlayer:
    case kPickPlayerWithContract:
        emit finalizeDraftPick();
        break;
    case kProtectPlayer:
        emit finalizeDraftProtection();
        break;
    case kDeleteSave:
        emit deleteSavedGame();
        break;
    case kSimToEnd:
        emit simToEnd();
        break;
    default:
        break;
    }
    if (m_iQuestion != kPickPlayer && m_iQuestion != kDeleteSave && m_iQuestion != kPickPlayerWithContract)
        emit updateMainScreen();
    close();
}

void QuestionDialog::cancelReactionSlot()
{
    close();
}
