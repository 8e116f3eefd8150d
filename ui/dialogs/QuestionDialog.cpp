/*
 * Turns a question number and a subject id into texts, and on OK into an action or a signal. The
 * constructor looks up the subject, composes a heading and up to three lines, and hides OK if the
 * last of them, a refusal, is filled. okReactionSlot looks the subject up again by its id, acts,
 * and closes the dialog. Just the number, the subject and the salary shown are carried from one to
 * the other, so a new question needs a case in both switches.
 */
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
#include "core/sim/ManagerJobs.h"
#include "core/transactions/CompetitionMoves.h"
#include "core/transactions/StaffMoves.h"

#include <QLabel>
#include <QPushButton>
#include <optional>

namespace QuestionDialogLocal
{
// Without the global helper the bare number is shown, so the texts can still be built.
QString Money(int amount)
{
    return g_pHelper ? g_pHelper->GetMoneyText(amount) : QString::number(amount);
}

// The staff move a staff question asks about; none for the other questions.
std::optional<StaffMoves::Kind> StaffMoveOf(int question)
{
    using Kind = StaffMoves::Kind;
    switch (question)
    {
    case QuestionDialog::kHireHeadCoach:
        return Kind::HireHeadCoach;
    case QuestionDialog::kReleaseHeadCoach:
        return Kind::ReleaseHeadCoach;
    case QuestionDialog::kHireScout:
        return Kind::HireScout;
    case QuestionDialog::kReleaseScout:
        return Kind::ReleaseScout;
    case QuestionDialog::kHireAssistant:
        return Kind::HireAssistant;
    case QuestionDialog::kReleaseAssistant:
        return Kind::ReleaseAssistant;
    default:
        return std::nullopt;
    }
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

    // A staff question's subject is the staff member asked about; the terms
    // shown and the refusal are the staff move's.
    const StaffMoves::Move move = StaffMoves::Move::Of(
        StaffMoveOf(question).value_or(StaffMoves::Kind::HireScout), ActingManager(), m_iSubject);
    // For a question that is no staff move, HireScout above merely fills the kind. The move is
    // still of use there, since its club serves the contract pick and its manager the resignation,
    // while these terms are then not read.
    const StaffMoves::Terms terms = StaffMoves::TermsOf(move);
    QString heading;
    // The first two are the question's own text; the third is kept for a refusal, and filling it
    // takes the OK button away.
    QString lines[3];
    const auto hireTexts = [&](const QString& line)
    {
        // Without a staff member or a club the line stays empty and the demand stays 0.
        if (!move.staff || !move.club)
            return;
        m_iDemand = terms.salary;
        // Both values go into one arg() call, which replaces the markers in a single pass; a "%2"
        // inside a name would be left as it is.
        lines[1] = line.arg(move.staff->GetFullName(), Money(m_iDemand));
    };
    const auto releaseTexts = [&]
    {
        if (move.staff && move.club)
            lines[1] = tr("Release %1 and pay %2.").arg(move.staff->GetFullName(), Money(terms.compensation));
    };
    // Looked up only when a player question calls it, since the subject is a staff member or a
    // competition for other questions. The result can be null, and the callers then leave the
    // lines empty.
    const auto player = [this] { return DATABASE::GetPlayer(m_iSubject); };

    switch (question)
    {
    case kHireHeadCoach:
        heading = tr("Hire a new Head Coach");
        if (move.staff && move.club)
        {
            // Kept in the member because okReactionSlot passes it to the hire.
            m_iDemand = terms.salary;
            lines[0] =
                tr("Hire %1 with a yearly salary of %2 ").arg(move.staff->GetShortName(), Money(m_iDemand));
            // The second line appears only if the hire would replace somebody, and names the
            // compensation that costs on top of the salary.
            if (terms.replaced)
                lines[1] = tr("and release %1 and pay a compensation of %2 ")
                               .arg(terms.replaced->GetShortName(), Money(terms.compensation));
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
        lines[1] = tr("Do you want to resign from your current team?");
        break;
    case kDeleteTournament:
        heading = tr("Delete Tournament?");
        // The subject may be gone by now, so the lookup is tested before its name is used.
        if (const CTournament* tournament = DATABASE::GetTournament(m_iSubject))
            lines[1] = tr("Do you really want to delete the %1?").arg(tournament->GetName());
        else
            lines[1] = tr("This competition no longer exists.");
        break;
    case kPickPlayer:
    case kPickPlayerWithContract:
        heading = tr("Pick Player?");
        if (const CPlayer* pick = player())
        {
            if (question == kPickPlayerWithContract)
            {
                // The pick plays in the league of the manager's club, whose draft it is.
                const CLeague* league = move.club ? DATABASE::GetLeague(move.club->m_iLeagueId) : nullptr;
                int salary = pick->GetMarketSalary(league, move.club, true, false, true);
                // The rounded salary is only displayed: m_iDemand stays 0 for a pick, and
                // finalizeDraftPick carries no amount.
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
    // kEmpty and unknown numbers end here, with an empty heading and empty lines.
    default:
        break;
    }
    // Staff questions and the deletion of an existing competition are the ones that can be
    // refused; for the others the third line stays empty.
    if (StaffMoveOf(question))
        lines[2] = StaffMoves::Check(move, terms);
    else if (question == kDeleteTournament && DATABASE::GetTournament(m_iSubject))
        lines[2] = CompetitionMoves::RemoveRefusal(ActingManager(), DATABASE::GetTournament(m_iSubject));
    // Wider than its name: any refusal sets it, including one about removing a competition.
    const bool short_of_money = !lines[2].isEmpty();

    // Staff, player and competition names are shown as they are, never as markup.
    m_pTitle = new QLabel(heading, m_pBox);
    m_pTitle->setObjectName(QStringLiteral("dialog_header"));
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setGeometry(15, 10, 300, 20);
    // These two labels exist even when their text is empty, at y 55 and 80. The third is made only
    // for a refusal, so Line(2) returns null without one and a caller has to test it.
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
    // The frame's button is found by its object name, so the name here must match the one the
    // button carries.
    if (short_of_money)
        if (auto* ok = findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
            ok->hide();
}

void QuestionDialog::okReactionSlot()
{
    // The move is built anew from the number, the subject and whoever is the acting manager at the
    // click, instead of keeping the constructor's pointers.
    const std::optional<StaffMoves::Kind> staffMove = StaffMoveOf(m_iQuestion);
    const StaffMoves::Move move =
        StaffMoves::Move::Of(staffMove.value_or(StaffMoves::Kind::HireScout), ActingManager(), m_iSubject);
    switch (m_iQuestion)
    {
    case kHireHeadCoach:
    case kHireScout:
    case kHireAssistant:
    case kReleaseHeadCoach:
    case kReleaseScout:
    case kReleaseAssistant:
        // The hire pays the salary the question showed.
        if (StaffMoves::Execute(move, m_iDemand))
            emit updateMainScreen();
        break;
    case kResign:
        // Without an acting manager nobody resigns, and neither the home screen nor the upper area
        // is told anything.
        if (move.manager)
        {
            ManagerJobs::Resign(*move.manager);
            emit openHomeScreen(false);
            // The manager's id is asked for after the resignation, so it is the one valid then; -1
            // fills the other four places.
            emit updateUpperArea(-1, -1, -1, -1, ActingManagerId());
        }
        break;
    case kDeleteTournament:
        CompetitionMoves::Remove(ActingManager(), DATABASE::GetTournament(m_iSubject));
        break;
    case kPickPlayer:
    case kPickPlayerWithContract:
        // The signal names no player, so a receiver must know the pick by other means, such as
        // Subject().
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
    // Both pick questions and the deletion of a save send just their own signal; the remaining
    // numbers, kEmpty included, end with a refresh of the main screen.
    if (m_iQuestion != kPickPlayer && m_iQuestion != kDeleteSave && m_iQuestion != kPickPlayerWithContract)
        emit updateMainScreen();
    // Closing comes last, so slots connected directly have already run while the dialog was open.
    close();
}

void QuestionDialog::cancelReactionSlot()
{
    // Cancelling sends no signal and changes no data.
    close();
}
