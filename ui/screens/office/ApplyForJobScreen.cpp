/*
 * Shows a club's terms for its manager's job beside facts on the team, and lets the acting manager
 * accept them. BuildPage looks up club, owner, league and nation once, makes the widgets, has the
 * owner name his terms, and ends in updateScreen, which fills the labels by object name. Two flags
 * choose which terms the salary and length boxes show, and the owner's answer is asked for with
 * those same values. ContinueSlot takes the job through ManagerJobs, reports progress by signals
 * and then asks for the home screen.
 */
#include "ui/screens/office/ApplyForJobScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/sim/ManagerJobs.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/MoneySpinBox.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace ApplyForJobScreenLocal
{

// Rounds through the global helper; while there is none, the amount comes back unchanged.
int RoundUp(int amount)
{
    return g_pHelper ? g_pHelper->RoundMoney(amount, true) : amount;
}

// The owner's words: markup he uses for line breaks becomes a line break, and
// nothing else of his text is read as markup.
QString PlainAnswer(QString text)
{
    return text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
}

} // namespace ApplyForJobScreenLocal

using namespace ApplyForJobScreenLocal;

ApplyForJobScreen::ApplyForJobScreen(QWidget* parent, ClubRef club)
    : ScreenBase(parent, kScreenType), m_iClub(club.club), m_bFirstView(true)
{
    BuildPage();
}

// The entry holds the first-view flag at 0 and the club at 1, the order SaveHistoryEntry writes.
// An entry without a club gives -1.
ApplyForJobScreen::ApplyForJobScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iClub(entry.GetIntValue(1, -1)), m_bFirstView(entry.GetValue(0).toInt() != 0)
{
    BuildPage();
}

ApplyForJobScreen::~ApplyForJobScreen()
{
    SaveHistoryEntry();
}

void ApplyForJobScreen::SaveHistoryEntry()
{
    // m_bDisplayOnly is not kept, since BuildPage sets it to true again whenever the page is
    // built.
    PushHistoryEntry(kScreenType, {m_bFirstView, m_iClub});
}

void ApplyForJobScreen::BuildPage()
{
    m_bDisplayOnly = true;
    // Each lookup depends on the one before: no club means no owner and no league, and no league
    // means no nation. updateScreen tests these pointers again before it uses them.
    m_pTeam = DATABASE::GetTeam(m_iClub);
    m_pManager = ActingManager();
    m_pOwner = m_pTeam ? DATABASE::GetPersonnel(m_pTeam->GetOwnerIndex()) : nullptr;
    m_pLeague = m_pTeam ? m_pTeam->GetLeague() : nullptr;
    // A nation id of 9999 stands for no nation, so it is never looked up.
    m_pNation = m_pLeague && m_pLeague->GetNationId() != 9999 ? DATABASE::GetNation(m_pLeague->GetNationId())
                                                              : nullptr;

    OfficeScreenFrame::BuildFrame(this, tr("OFFER CONTRACT"), 130);
    const int sw = LeagueScreenFrame::ScreenWidth();
    m_pAcceptButton = OfficeScreenFrame::BuildAction(this, tr("ACCEPT OFFER"), sw - 3, 140);
    connect(m_pAcceptButton, &QPushButton::clicked, this, &ApplyForJobScreen::ContinueSlot);
    // Each offset adds 3 to the width given to the button before it: 140 + 3 = 143 for this one,
    // then 150 + 3 = 153 more for the next.
    m_pAskButton = OfficeScreenFrame::BuildAction(this, tr("ASK FOR RESPONSE"), sw - 3 - 143, 150);
    m_pAskButton->setEnabled(false);
    m_pAskButton->hide();
    connect(m_pAskButton, &QPushButton::clicked, this, &ApplyForJobScreen::AskForRespond);
    m_pMeetButton = OfficeScreenFrame::BuildAction(this, tr("MEET DEMAND"), sw - 3 - 143 - 153, 140);
    m_pMeetButton->hide();
    connect(m_pMeetButton, &QPushButton::clicked, this, &ApplyForJobScreen::MeetDemand);

    const QRect info(2, 55, static_cast<int>(sw / 2.5 - 4), 300);
    LeagueScreenFrame::BuildPanel(this, info, tr("TEAM INFO"));
    int y = info.y() + OfficeScreenFrame::kRowHeight;
    // Captures y by reference and moves it down one row per call, so the order of the calls is the
    // order on the page. With link set, the row gets a clickable label whose links are passed on
    // through openLabelLink. Both branches cast to QLabel* because a lambda needs one return type.
    auto row = [&](const QString& caption, const char* name, bool link)
    {
        const QRect rect(info.x(), y, info.width(), OfficeScreenFrame::kRowHeight);
        y += OfficeScreenFrame::kRowHeight;
        if (!link)
            return static_cast<QLabel*>(OfficeScreenFrame::BuildRow<StandartLabel>(
                this, "panel_profile_label", caption, QLatin1String(name), rect,
                OfficeScreenFrame::kCaptionWidth));
        auto* label = OfficeScreenFrame::BuildRow<StandartLabelClick>(this, "panel_profile_label", caption,
                                                                      QLatin1String(name), rect,
                                                                      OfficeScreenFrame::kCaptionWidth);
        connect(label, &QLabel::linkActivated, this, &ApplyForJobScreen::openLabelLink);
        return static_cast<QLabel*>(label);
    };
    row(tr("Team"), "_Team", true);
    row(tr("League"), "_League", false);
    QLabel* flag = row(tr("Nation"), "_Nation", false);
    // The flag keeps only 25 pixels of its row; the abbreviation starts 30 to the right of the
    // flag's left edge, which leaves a gap of 5.
    flag->resize(25, OfficeScreenFrame::kRowHeight);
    auto* nationInfo = new StandartLabel(this);
    nationInfo->setObjectName(QStringLiteral("_NationInfo"));
    nationInfo->setGeometry(flag->x() + 30, flag->y(), info.width() - OfficeScreenFrame::kCaptionWidth - 30,
                            OfficeScreenFrame::kRowHeight);
    row(tr("Team Owner"), "_Teamowner", true);
    row(tr("Patience"), "_Patience", false);
    row(tr("Season Objective"), "_Objective", false);
    row(tr("Payroll Budget"), "PayrollBudget", false);
    row(tr("Current Payroll"), "CurrentPayroll", false);
    row(tr("Payroll (Active Roster)"), "PayrollActiveRoster", false);
    row(tr("Salary Cap"), "SalaryCap", false);
    row(tr("Money Spare"), "SalaryCapSpare", false);

    const QRect comment(info.right() + 4, 55, sw - 3 - (info.right() + 4), 100);
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), comment);
    auto* header = new HeaderLabel(this);
    header->setObjectName(QStringLiteral("CommentBoxHeader"));
    header->setGeometry(comment.x(), comment.y(), comment.width(), OfficeScreenFrame::kRowHeight);
    QLabel* mood = OfficeScreenFrame::MakeLabel(
        this, QString(), QRect(comment.right() - 140, comment.y(), 140, OfficeScreenFrame::kRowHeight));
    mood->setText(tr("Negotiation Mood: "));
    mood->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("_HeaderBox3"),
                                 QRect(comment.right() - 40, comment.y(), 40, OfficeScreenFrame::kRowHeight))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* answer = OfficeScreenFrame::MakeLabel(
        this, QStringLiteral("clip_content_background"),
        QRect(comment.x() + 5, comment.y() + OfficeScreenFrame::kRowHeight, comment.width() - 10, 80));
    answer->setWordWrap(true);
    // Plain text is what keeps tags in the owner's words from being read as markup. It also shows
    // the line breaks PlainAnswer puts in, which rich text would fold into spaces.
    answer->setTextFormat(Qt::PlainText);
    answer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The bargaining panel: built, but the owner's offer is taken as it stands.
    const QRect demand(comment.x(), comment.bottom() + 5, comment.width(), 196);
    QLabel* demandPanel = LeagueScreenFrame::BuildPanel(this, demand, tr("Contract Demand"));
    demandPanel->hide();
    // Starts y afresh for the second panel. The row lambda shares this variable, so rows of the
    // team panel must be added before this point.
    y = demand.y() + OfficeScreenFrame::kRowHeight;
    const QRect typeRow(demand.x(), y, demand.width(), OfficeScreenFrame::kRowHeight);
    OfficeScreenFrame::BuildRow<StandartLabel>(this, "panel_profile_label", tr("Contract Type"),
                                               QStringLiteral("ContractTyp"), typeRow,
                                               OfficeScreenFrame::kCaptionWidth)
        ->setText(tr("Standard GM Contract"));
    auto* lengths = new QComboBox(this);
    lengths->setObjectName(QStringLiteral("LengthCombo"));
    lengths->setGeometry(demand.x() + OfficeScreenFrame::kCaptionWidth, y + OfficeScreenFrame::kRowHeight,
                         100, OfficeScreenFrame::kRowHeight);
    // The years are stored as item data as well, and the list runs from 1 to 10 without a gap.
    // updateScreen relies on this when it takes the index plus one as the years.
    for (int n = 1; n <= 10; ++n)
        lengths->addItem(QString::number(n), n);
    auto* salary = new MoneySpinBox(this);
    salary->setObjectName(QStringLiteral("SalaryBox"));
    salary->setGeometry(demand.x() + OfficeScreenFrame::kCaptionWidth, y + 2 * OfficeScreenFrame::kRowHeight,
                        150, OfficeScreenFrame::kRowHeight);
    salary->setRange(1000, 10000000);
    salary->setSingleStep(1000);
    // The owner's terms beside the box are in the chosen currency; so is the box.
    salary->ShowChosenCurrency();
    // Without keyboard tracking the box reports a typed value when the entry is finished, not at
    // each key.
    salary->setKeyboardTracking(false);
    // These object names are shared with the team panel, so the name alone is not enough. A widget
    // is hidden only if its top left corner lies inside the demand rectangle, which begins to the
    // right of the team panel.
    for (const char* name : {"title_label", "panel_profile_label", "ContractTyp"})
        for (QWidget* w : findChildren<QWidget*>(QLatin1String(name)))
            if (demand.contains(w->geometry().topLeft()))
                w->hide();
    // The two input boxes are hidden but must exist: updateScreen reads the terms back from them
    // and uses both without a null test.
    lengths->hide();
    salary->hide();
    // The owner names his terms once, when the talk opens.
    if (m_pTeam && m_pOwner && m_pManager && ManagerJobs::AskOwnersTerms(*m_pOwner, *m_pManager, *m_pTeam))
        m_bFirstView = true;
    // Runs after the owner has been asked, so that the offer read from his record is the current
    // one, and after the widgets are made, since they are found by name.
    updateScreen();
}

// In the first view the boxes take the owner's offer. Later, while only displaying, they take the
// manager's last demand. With both flags off they keep what they hold, and that is what the owner
// answers.
void ApplyForJobScreen::updateScreen()
{
    auto* salary = OfficeScreenFrame::FindChild<MoneySpinBox>(this, "SalaryBox");
    auto* lengths = OfficeScreenFrame::FindChild<QComboBox>(this, "LengthCombo");
    // Disabled before the early return, so the boxes stay locked on a page without an owner too.
    salary->setEnabled(false);
    lengths->setEnabled(false);
    if (!m_pTeam || !m_pOwner || !m_pManager)
    {
        // Only clubs with an owner offer jobs; nothing here can be accepted.
        m_pAcceptButton->setEnabled(false);
        return;
    }
    {
        // The blockers keep the two boxes from sending change signals while they are filled from
        // code, and the braces end the blocking right after.
        const QSignalBlocker blockSalary(salary);
        const QSignalBlocker blockLengths(lengths);
        if (m_bFirstView)
        {
            salary->setValue(m_pOwner->m_iOfferSalary);
            // findData gives -1 for years that are not in the list, and max turns that into the
            // first entry. An offer of 4 years selects index 3, one of 12 years selects index 0.
            lengths->setCurrentIndex(std::max(0, lengths->findData(int(m_pOwner->m_iOfferYears))));
        }
        else if (m_bDisplayOnly)
        {
            salary->setValue(m_pManager->m_iLastDemandSalary);
            lengths->setCurrentIndex(std::max(0, lengths->findData(int(m_pManager->m_iLastDemandYears))));
        }
    }
    // Turns the index back into years: index 3 gives 4. The value goes into the owner's answer at
    // the end.
    const int years = lengths->currentIndex() + 1;

    auto set = [this](const char* name, const QString& text)
    {
        if (auto* label = OfficeScreenFrame::FindChild<QLabel>(this, name))
            label->setText(text);
    };
    set("_Team", m_pTeam->GetLink(false, false));
    set("_League", m_pLeague ? m_pLeague->GetName() : QStringLiteral("-"));
    if (auto* flag = OfficeScreenFrame::FindChild<QLabel>(this, "_Nation"))
    {
        if (m_pNation)
            flag->setPixmap(QPixmap::fromImage(m_pNation->GetFlag()));
        else
            flag->setText(QStringLiteral("-"));
    }
    set("_NationInfo", m_pNation ? m_pNation->GetAbbreviation() : QStringLiteral("-"));
    set("_Objective", m_pTeam->GetBoardGoalText());
    set("_Teamowner", m_pOwner->GetLink(true, false));
    set("_Patience", m_pOwner->GetPatienceText(false));
    set("PayrollBudget", OfficeScreenFrame::Money(m_pTeam->m_iBudget));
    set("CurrentPayroll", OfficeScreenFrame::Money(m_pTeam->GetPayroll(true, false)));
    // Kept in a variable because the room under the cap is measured against the active roster's
    // payroll, not against the payroll shown in the row above.
    const int active = m_pTeam->GetPayroll(false, false);
    set("PayrollActiveRoster", OfficeScreenFrame::Money(active));
    const CLeague* league = DATABASE::GetLeague(m_pTeam->GetLeagueId());
    const CRules* rules = league ? DATABASE::GetLeagueRules(league) : nullptr;
    // No league or no rules counts as a cap of 0, which is shown as no cap and a dash for the
    // spare money. With a cap of 50,000,000 and an active payroll of 52,000,000 the spare amount
    // is -2,000,000.
    const int cap = rules ? rules->GetSalaryCap() : 0;
    set("SalaryCap", cap > 0 ? OfficeScreenFrame::Money(cap) : tr("No Salary Cap"));
    if (cap > 0)
        OfficeScreenFrame::ShowSignedMoney(OfficeScreenFrame::FindChild<QLabel>(this, "SalaryCapSpare"),
                                           cap - active, true);
    else
        set("SalaryCapSpare", QStringLiteral("-"));

    set("CommentBoxHeader", tr("%1:").arg(m_pOwner->GetFullName()));
    // The icon's value grows by three for each negotiation round: 2 rounds ask for the icon of 6.
    if (auto* mood = OfficeScreenFrame::FindChild<QLabel>(this, "_HeaderBox3"))
        mood->setPixmap(QPixmap::fromImage(CPerson::GetMoodIcon(m_pOwner->m_iNegotiationRounds * 3)));
    set("clip_content_background",
        PlainAnswer(m_pOwner->GetJobNegotiationAnswer(
            m_pManager, salary->value(), static_cast<uint16_t>(years), m_bFirstView, m_bDisplayOnly)));
}

// The index passed in is not needed, because updateScreen reads the combo itself.
void ApplyForJobScreen::SelectLength(int)
{
    updateScreen();
    UpdateContinueButton();
}

// With both flags off, the refresh leaves the boxes alone and puts their terms to the owner. The
// cleared first-view flag also goes into the history, so a page restored from it shows the
// manager's last demand unless the owner names new terms.
void ApplyForJobScreen::AskForRespond()
{
    m_bFirstView = false;
    m_bDisplayOnly = false;
    updateScreen();
}

// Copies the owner's offer into the boxes, with the same fallback to the first entry as
// updateScreen. It does not refresh the page itself, and the boxes' signals are not blocked here.
void ApplyForJobScreen::MeetDemand()
{
    if (!m_pOwner)
        return;
    if (auto* salary = OfficeScreenFrame::FindChild<MoneySpinBox>(this, "SalaryBox"))
        salary->setValue(m_pOwner->m_iOfferSalary);
    if (auto* lengths = OfficeScreenFrame::FindChild<QComboBox>(this, "LengthCombo"))
        lengths->setCurrentIndex(std::max(0, lengths->findData(int(m_pOwner->m_iOfferYears))));
}

// Changed terms have to be put to the owner before they can be accepted, so asking is enabled and
// accepting is disabled.
void ApplyForJobScreen::UpdateContinueButton()
{
    m_pAskButton->setEnabled(true);
    m_pAcceptButton->setEnabled(false);
}

// Replaces the salary in the box by its rounded value; without a helper the amount stays as it is.
void ApplyForJobScreen::GenerateEvenNumber()
{
    auto* salary = OfficeScreenFrame::FindChild<MoneySpinBox>(this, "SalaryBox");
    if (!salary)
        return;
    salary->setValue(RoundUp(salary->value()));
}

void ApplyForJobScreen::ContinueSlot()
{
    // Asks for the acting manager anew instead of using the pointer stored when the page was
    // built. The test of the button also stops a call to this slot that does not come from a
    // click.
    CPersonnel* manager = ActingManager();
    if (!manager || !m_pTeam || !m_pOwner || !m_pAcceptButton->isEnabled())
        return;
    // The events run while the reports are made: a second click must not
    // take the job again.
    m_pAcceptButton->setEnabled(false);
    ManagerJobs::Progress progress;
    // Lets pending events run once the dialog has been asked for, so that it can be drawn before
    // the work goes on.
    progress.open = [this](int steps)
    {
        emit openProgressDialog(steps);
        QCoreApplication::processEvents();
    };
    progress.step = [this](int step) { emit updateProgressDialog(step, tr("Create Scouting Reports")); };
    // Must be worked out before the terms are accepted, as taking the job can change the manager's
    // club. For an extension at his own club both ids are equal, and no signal to close the
    // progress dialog is sent.
    const bool newClub = manager->GetTeamId() != m_pOwner->GetTeamId();
    ManagerJobs::AcceptOwnersTerms(*manager, *m_pOwner, *m_pTeam, progress);
    if (newClub)
        emit closeProgressDialog();
    emit openHomeScreen(false);
}
