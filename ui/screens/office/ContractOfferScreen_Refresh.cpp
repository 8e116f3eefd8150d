// The contract offer page brought up to date with the records: the player,
// the club's money, the player's answer or why no offer can be made, the
// salary boxes and clause rows, the buttons; or, for the club's own restricted
// free agent with another club's offer sheet, the sheet to match.
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/team/ClubMoney.h"
#include "core/transactions/ContractOfferAction.h"
#include "ui/screens/office/ClubMoneyTips.h"
#include "ui/screens/office/ContractOfferScreen.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/widgets/MoneySpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace ContractOfferScreenRefreshLocal
{

// Labels are found by object name when the text is set, so no pointers are stored. A name with no
// QLabel behind it is skipped without notice.
void SetText(const QWidget* screen, const char* name, const QString& text)
{
    if (auto* label = screen->findChild<QLabel*>(QLatin1String(name)))
        label->setText(text);
}

// Takes a QString because the row names are built with the year number, such as "moneymajor3".
void SetShown(const QWidget* screen, const QString& name, bool shown)
{
    if (auto* widget = screen->findChild<QWidget*>(name))
        widget->setVisible(shown);
}

// A box still at a value nobody typed: empty, its minimum, or its minimum rounded up.
bool IsUntouched(const QSpinBox& box)
{
    // The test goes by value alone: 0 and 1 count as untouched whatever the box's minimum is.
    // ShowSalaryBoxes uses it to decide which years it may fill in.
    const int value = box.value();
    const int rounded = g_pHelper ? g_pHelper->RoundMoney(box.minimum(), true) : box.minimum();
    return value == 0 || value == 1 || value == box.minimum() || value == rounded;
}

// Changes a box without emitting valueChanged, so a value set by the page is not taken for one the
// manager typed. The blocker ends with the function. QSpinBox clamps to its range, so setting 0 on
// a box with a higher minimum leaves it at that minimum.
void SetQuietly(QSpinBox& box, int value)
{
    const QSignalBlocker block(&box);
    box.setValue(value);
}

// The arrow step grows with the salary: 90,000 moves by 10,000, 100,000 already by 50,000, and
// 3,000,000 by 100,000.
int MajorStep(int value)
{
    return value < 100000 ? 10000 : (value < 3000000 ? 50000 : 100000);
}

// Minor salaries are smaller, so the limits lie lower: 9,000 moves by 1,000, 10,000 by 10,000, and
// 100,000 by 50,000.
int MinorStep(int value)
{
    return value < 10000 ? 1000 : (value < 100000 ? 10000 : 50000);
}

// Looks the text up in the "QObject" translation context, where tr() would search this class's
// own.
QString GlobalTr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}
} // namespace ContractOfferScreenRefreshLocal

using namespace ContractOfferScreenRefreshLocal;

// The order matters: the buttons are first set from the offer's state, and later steps override
// them. The match view replaces everything after it. Without an offer nothing on the page is
// touched.
void ContractOfferScreen::updateScreen()
{
    CContract* offer = Offer();
    if (!offer)
        return;
    ShowButtonsFromOffer();
    // An entry-level offer is held to two-way terms when there is an affiliate league. The flag
    // outlives the refresh: ShowTwoWayBox then does not unlock the box, and MeetDemand fills in
    // minor salaries.
    m_bTwoWayForced = offer->GetKind() == CContract::KindEntryLevel && m_pAffiliateLeague;
    if (m_bTwoWayForced)
    {
        m_pTwoWayBox->setChecked(true);
        m_pTwoWayBox->setEnabled(false);
    }
    // The club's own restricted free agent can be sent an offer without an answer first. This
    // comes before ShowComment, so that a refusal there still switches the button off.
    if (IsOwnRestrictedFreeAgent())
        m_pSubmitButton->setEnabled(true);
    ShowPersonalDetails();
    ShowTeamMoney();
    FindOfferSheet();
    if (m_bMatchMode)
    {
        ShowMatchView();
        return;
    }
    // After a change of length the last comment stays on the page. AskForRespond clears the flag
    // before it refreshes, so the new answer does get shown.
    if (!m_bLengthChanged)
        ShowComment();
    if (offer->GetKind() == CContract::KindEntryLevel)
    {
        // An entry-level deal runs for the years the player asks, brought into the page's limits.
        // The minimum is applied last and so wins: 5 asked years with limits 1 to 3 give 3, and a
        // maximum of 0 with a minimum of 1 gives 1.
        m_usLength =
            static_cast<uint16_t>(std::max(std::min<int>(offer->m_usAskedYears, m_iMaxLength), m_iMinLength));
        if (QComboBox* lengths = Combo("LengthCombo"))
        {
            const QSignalBlocker block(lengths);
            lengths->setCurrentIndex(lengths->findData(int(m_usLength)));
            lengths->setEnabled(false);
        }
    }
    // The two-way box must be settled first, because ShowSalaryBoxes reads it to decide whether
    // the minor salaries are shown.
    ShowTwoWayBox();
    ShowSalaryBoxes();
    LayOutClauseRows(std::min<int>(m_usLength, m_iMaxLength));
    // An asked role outside 0 to 5 leaves the current choice alone.
    if (QComboBox* roles = Combo("RoleCombo"); roles && offer->m_iAskedRole >= 0 && offer->m_iAskedRole <= 5)
    {
        const QSignalBlocker block(roles);
        roles->setCurrentIndex(offer->m_iAskedRole);
    }
    // An agreed junior contract has nothing left to negotiate, so the choices are locked and only
    // submitting remains. It stands last because ShowTwoWayBox and ShowButtonsFromOffer may have
    // set these controls otherwise.
    if (offer->m_bAgreed && offer->GetKind() == CContract::KindJunior &&
        offer->m_iStatus != CContract::StatusClosed && !m_bOfferBlocked)
    {
        m_pTwoWayBox->setEnabled(false);
        if (QComboBox* termination = Combo("TerminationCombo"))
            termination->setEnabled(false);
        if (QComboBox* lengths = Combo("LengthCombo"))
            lengths->setEnabled(false);
        m_pAskButton->setEnabled(false);
        m_pMeetDemandButton->setEnabled(false);
        m_pSubmitButton->setEnabled(true);
    }
}

// Submit and Ask are never both enabled here. The first test wins: an agreed offer that is marked
// as an offer sheet still gets neither button. The caller must have checked that Offer() is not
// null.
void ContractOfferScreen::ShowButtonsFromOffer()
{
    const CContract& offer = *Offer();
    if (offer.m_iStatus == CContract::StatusClosed || offer.m_bOfferSheet ||
        (offer.m_bEndedByTeam && offer.m_iRoundsLeft == 0))
    {
        m_pSubmitButton->setEnabled(false);
        m_pAskButton->setEnabled(false);
    }
    else if (offer.m_bAgreed || offer.m_bAnswerReady)
    {
        m_pSubmitButton->setEnabled(true);
        m_pAskButton->setEnabled(false);
    }
    else
    {
        m_pSubmitButton->setEnabled(false);
        m_pAskButton->setEnabled(true);
    }
}

void ContractOfferScreen::ShowPersonalDetails()
{
    const CPlayer& p = *m_pPlayer;
    // A negative city id and nation id 9999 stand for no record, so the lookup is skipped and the
    // page shows a dash.
    const CCity* city = p.GetBirthCityId() >= 0 ? DATABASE::GetCity(p.GetBirthCityId()) : nullptr;
    const CNation* nation = p.GetNationId() != 9999 ? DATABASE::GetNation(p.GetNationId()) : nullptr;
    SetText(this, "_Age", p.GetAgeText());
    SetText(this, "_DateOfBirth", HelperOrDefault().GetBirthDateText(p));
    SetText(this, "_City", city ? city->GetFullPlaceName() : QStringLiteral("-"));
    SetText(this, "_Nation", nation ? nation->ShownName() : QStringLiteral("-"));
    SetText(this, "_Height", p.GetHeightText());
    SetText(this, "_Weight", p.GetWeightText());
    SetText(this, "_Shots", p.GetShootsText());
    SetText(this, "_Position", p.GetPositionName());
    SetText(this, "_Contentment", p.GetContentmentText());
    SetText(this, "_Status", g_pHelper ? g_pHelper->GetPlayerRoleText(p.GetTeamRole()) : QString());
    SetText(this, "_NatPop", g_pHelper ? g_pHelper->GetExperienceText(p.m_iReputation) : QString());
    SetText(this, "_Health", p.GetHealthText());
    // A negative injury id means the player is not hurt and gives green text; any other id gives
    // red.
    if (auto* health = findChild<QLabel*>(QStringLiteral("_Health")))
        health->setStyleSheet(p.m_iInjuryId < 0 ? QStringLiteral("QLabel { color : #6fdc6f; }")
                                                : QStringLiteral("QLabel { color : #ff7a7a; }"));
    SetText(this, "_Fitness", p.GetFitnessText());
}

void ContractOfferScreen::ShowTeamMoney()
{
    const CTeam& team = *m_pTeam;
    // The club's money as every page reads it.
    const ClubMoney money = GetClubMoney(team);
    const bool cap = money.capped;
    const int compensation = money.compensation;
    SetText(this, "PayrollBudget", OfficeScreenFrame::Money(money.budget));
    SetText(this, "CurrentPayroll", OfficeScreenFrame::Money(money.payroll));
    SetText(this, "PlayerCompensations", OfficeScreenFrame::Money(compensation));
    SetText(this, "TransferFeesIn", OfficeScreenFrame::Money(team.m_iTransferFeesReceived));
    SetText(this, "TransferFeesOut", OfficeScreenFrame::Money(team.m_iTransferFeesPaid));
    // The same figure MeetDemand compares the first year's demand with, so the page and its
    // warning agree.
    OfficeScreenFrame::ShowSignedMoney(findChild<QLabel*>(QStringLiteral("PayrollSpare")), FirstYearMoney(),
                                       true);
    // Without a salary cap the cap figures become dashes, so no amounts from an earlier refresh
    // are left standing.
    SetText(this, "PayrollActiveRoster", cap ? OfficeScreenFrame::Money(money.capHit) : QStringLiteral("-"));
    SetText(this, "CapHitPenalties", cap ? OfficeScreenFrame::Money(compensation) : QStringLiteral("-"));
    SetText(this, "SalaryCap", cap ? OfficeScreenFrame::Money(money.cap) : tr("No Salary Cap"));
    if (cap)
        OfficeScreenFrame::ShowSignedMoney(findChild<QLabel*>(QStringLiteral("SalaryCapSpare")), money.capSpare,
                                           true);
    else
        SetText(this, "SalaryCapSpare", QStringLiteral("-"));
    ClubMoneyTips::SetOnCapLabels(this, money);
}

// Decides on every refresh whether the page is in match mode. Both fields are cleared first, so a
// sheet that is gone does not keep the page there. Only the club holding the player's rights, in a
// league with restricted free agents, can get past the first test.
void ContractOfferScreen::FindOfferSheet()
{
    m_bMatchMode = false;
    m_iOfferSheetIndex = -1;
    if (!m_pRules->HasRestrictedFreeAgents() ||
        m_pPlayer->GetRightsHolder(m_pLeague->GetId()) != m_pTeam->GetId())
        return;
    // A sheet counts if it is agreed and comes from another club of the same league. The loop runs
    // to the end, so with sheets at places 2 and 4 the one at 4 is kept.
    for (int i = 0; i < m_pPlayer->GetContractCount(); ++i)
    {
        const CContract* c = m_pPlayer->GetContractAt(static_cast<uint16_t>(i));
        const CTeam* other = DATABASE::GetTeam(c->m_iContractTeamId);
        if (c->m_bAgreed && c->m_bOfferSheet && c->m_iContractTeamId != m_pTeam->GetId() && other &&
            other->GetLeagueId() == m_pTeam->GetLeagueId())
            m_iOfferSheetIndex = i;
    }
    m_bMatchMode = m_iOfferSheetIndex >= 0;
}

// Fills the page with the other club's terms and locks them, leaving the match button as the way
// to act. It relies on the index FindOfferSheet has just set.
void ContractOfferScreen::ShowMatchView()
{
    const CContract& sheet = *m_pPlayer->GetContractAt(static_cast<uint16_t>(m_iOfferSheetIndex));
    SetText(this, "clip_content_background", tr("Do you want to match this offer?"));
    m_pSubmitButton->hide();
    m_pMatchButton->show();
    m_pAskButton->setEnabled(false);
    m_pMeetDemandButton->setEnabled(false);
    m_pResetButton->setEnabled(false);
    const int years = sheet.GetRemainingYears();
    if (QComboBox* lengths = Combo("LengthCombo"))
    {
        const QSignalBlocker block(lengths);
        // The list holds the lengths this club may offer, which need not include the sheet's.
        // Missing numbers up to 10 are added so that findData can find its length.
        for (int n = 1; n <= 10; ++n)
            if (lengths->findData(n) < 0)
                lengths->addItem(QString::number(n), n);
        lengths->setCurrentIndex(lengths->findData(years));
        lengths->setEnabled(false);
    }
    m_pTwoWayBox->setChecked(sheet.IsTwoWay());
    m_pTwoWayBox->setEnabled(false);
    // Read after the box has taken the sheet's value, since the box decides whether minor salaries
    // are shown.
    const bool minors = m_pTwoWayBox->isChecked() && m_pRules->HasMinorSalaries();
    for (int n = 1; n <= years; ++n)
    {
        SetShown(this, QStringLiteral("moneymajor%1").arg(n), true);
        if (MoneySpinBox* major = MajorBox(n))
        {
            // Years count from 1 on the page and from 0 in the contract. The second argument picks
            // the salary: 0 for major, 1 for minor.
            SetQuietly(*major, sheet.GetYearSalary(n - 1, 0));
            major->show();
            major->setEnabled(false);
        }
        if (!minors)
            continue;
        SetShown(this, QStringLiteral("moneyminor%1").arg(n), true);
        if (MoneySpinBox* minor = MinorBox(n))
        {
            SetQuietly(*minor, sheet.GetYearSalary(n - 1, 1));
            minor->show();
            minor->setEnabled(false);
        }
    }
    LayOutClauseRows(std::min(years, m_iMaxLength));
    m_pMinorOptionBox->setChecked(sheet.m_bMinorOption);
    if (QComboBox* termination = Combo("TerminationCombo"))
    {
        const QSignalBlocker block(termination);
        // A league missing from the list gives -1, which is raised to 0 so that the first entry is
        // chosen.
        termination->setCurrentIndex(std::max(0, termination->findData(sheet.m_iTerminationLeagueId)));
        termination->hide();
    }
    SetShown(this, QStringLiteral("termination_clause_label"), false);
    for (const char* name : {"NTC", "NMC"})
        if (QCheckBox* box = Box(name))
        {
            const QSignalBlocker block(box);
            box->setChecked(qstrcmp(name, "NTC") == 0 ? sheet.m_bNoTradeClause : sheet.m_bNoMovementClause);
            box->setEnabled(false);
        }
    if (QComboBox* roles = Combo("RoleCombo"))
    {
        const QSignalBlocker block(roles);
        roles->setCurrentIndex(sheet.m_iTeamRole);
        roles->setEnabled(false);
    }
}

// Besides switching the buttons off, this sets the flag that keeps UpdateContinueButton from
// enabling Ask again after an edit. WithdrawUnwrittenOffer hands the same flag on when the page
// closes.
void ContractOfferScreen::Refuse()
{
    m_pSubmitButton->setEnabled(false);
    m_pAskButton->setEnabled(false);
    m_pMeetDemandButton->setEnabled(false);
    m_bOfferBlocked = true;
}

// The checks run from the strongest bar to the weakest: the standing of the talks, then league
// rights, then the junior case, and only then the player's own answer. A path that bars the offer
// ends in Refuse(); the others leave the buttons as updateScreen set them.
void ContractOfferScreen::ShowComment()
{
    CContract& offer = *Offer();
    CPlayer& p = *m_pPlayer;
    const CTeam& team = *m_pTeam;
    const QString name = p.GetFullName();
    SetText(this, "CommentBoxHeader", tr("%1:").arg(name.toUpper()));
    if (auto* mood = findChild<QLabel*>(QStringLiteral("_HeaderBox3")))
        mood->setPixmap(QPixmap::fromImage(CPerson::GetMoodIcon(offer.m_iRoundsLeft)));

    ContractOfferAction talks(p, *m_pTeam, m_iOfferIndex, m_pManager);
    const ContractOfferAction::Standing standing = talks.TalksStanding(m_iMinLength, m_iMaxLength);
    if (standing.kind == ContractOfferAction::Standing::Kind::Unchanged)
        return; // the box keeps its text
    if (standing.kind == ContractOfferAction::Standing::Kind::Refused)
    {
        SetText(this, "clip_content_background", standing.refusal);
        Refuse();
        return;
    }
    QString text;
    const int rights = p.GetRightsHolder(m_pLeague->GetId());
    // Rights held elsewhere bar an offer only in a league that has at least one draft.
    const bool drafts = m_pLeague->GetDraftOneId() >= 0 || m_pLeague->GetDraftTwoId() >= 0;
    // For club 12, a rights value of 12 or -2 passes on to the talks, -1 means he is still
    // undrafted, and 7 names team 7 as the holder.
    if (rights != -2 && rights != team.GetId() && drafts)
    {
        if (rights == -1)
        {
            SetText(this, "clip_content_background", tr("%1 has not yet been drafted!").arg(name));
            Refuse();
            return;
        }
        const CTeam* holder = DATABASE::GetTeam(rights);
        text = tr("The %1 own the league rights of %2!")
                   .arg(holder ? holder->GetFullName(-1) : QStringLiteral("-"), name);
        if (m_pRules->HasRestrictedFreeAgents() && p.IsRightsHeldElsewhere(&team) &&
            offer.GetKind() != CContract::KindJunior)
        {
            // An offer sheet may still be made: the talks go on.
            text += QLatin1Char('\n') +
                    talks.Answer();
            if (!offer.m_bAgreed && offer.m_bAnswerReady)
                text += QLatin1Char('\n') + GlobalTr("Please submit your offer sheet!");
            SetText(this, "clip_content_background", text);
            return;
        }
        SetText(this, "clip_content_background", text);
        Refuse();
        return;
    }

    // Junior offers do not go through talks.Answer(): the text follows from the offer's status and
    // the path the player has chosen.
    if (offer.GetKind() == CContract::KindJunior)
    {
        if (offer.m_iStatus == CContract::StatusOffer)
            text = tr("%1 is eligible for a junior contract. To sign him use Submit Offer.").arg(name);
        else if (p.m_iJuniorPath == 1)
            text = tr("Sorry, I prefer to go to college.");
        else if (p.m_iJuniorPath == 3)
            text = tr("Sorry, I prefer to play in europe.");
        else
            text.clear();
        SetText(this, "clip_content_background", text);
        return;
    }
    text = talks.Answer();
    // A ready answer enables Submit even without an agreement, so the manager is told to use it.
    // An agreed offer gets no such prompt.
    if (!Offer()->m_bAgreed && Offer()->m_bAnswerReady)
        text += QLatin1Char('\n') + GlobalTr("Please submit your offer!");
    SetText(this, "clip_content_background", text);
}

// Two-way terms need an eligible player and at least one affiliate. If either is missing, the box
// is locked but keeps its tick. A player who may not sign one-way gets it ticked and locked. In
// the remaining case it is only ever unlocked, never ticked or cleared.
void ContractOfferScreen::ShowTwoWayBox()
{
    const bool affiliate = m_pTeam->GetAffiliate(1) != -1 || m_pTeam->GetAffiliate(2) != -1;
    if (!(m_pPlayer->IsTwoWayEligible(m_pLeague) && affiliate))
    {
        m_pTwoWayBox->setEnabled(false);
        return;
    }
    if (!m_pPlayer->IsOneWayEligible(m_pLeague))
    {
        m_pTwoWayBox->setChecked(true);
        m_pTwoWayBox->setEnabled(false);
    }
    else if (!m_bTwoWayForced &&
             (m_pPlayer->m_bUnrestrictedFreeAgent || m_pPlayer->IsTwoWayQualifyingAllowed(m_pLeague)))
        m_pTwoWayBox->setEnabled(true);
}

// Untouched years take the salary of the year before. With 900,000 typed in year 1 and years 2 and
// 3 empty, both become 900,000; if year 2 holds 1,000,000, year 3 follows that instead.
void ContractOfferScreen::ShowSalaryBoxes()
{
    if (m_iMaxLength <= 0)
        return;
    int majorRun = 0;
    int minorRun = 0;
    const bool minors = m_pTwoWayBox->isChecked() && m_pRules->HasMinorSalaries();
    for (int n = 1; n <= m_usLength && n <= m_iMaxLength; ++n)
    {
        SetShown(this, QStringLiteral("moneymajor%1").arg(n), true);
        if (MoneySpinBox* major = MajorBox(n))
        {
            if (IsUntouched(*major))
                SetQuietly(*major, majorRun);
            major->setSingleStep(MajorStep(major->value()));
            major->show();
            // Read back from the box, not from the value set, because the box may have raised it
            // to its minimum.
            majorRun = major->value();
        }
        SetShown(this, QStringLiteral("moneyminor%1").arg(n), minors);
        if (MoneySpinBox* minor = MinorBox(n))
        {
            if (minors)
            {
                if (IsUntouched(*minor))
                    SetQuietly(*minor, minorRun);
                minor->setSingleStep(MinorStep(minor->value()));
                minorRun = minor->value();
            }
            minor->setVisible(minors);
        }
    }
    // Set by AskForRespond and used up here: the one refresh that shows an answer leaves the rows
    // beyond the chosen length as they are.
    if (m_bAnswerShown)
    {
        m_bAnswerShown = false;
        return;
    }
    for (int n = m_usLength + 1; n <= m_iMaxLength; ++n)
    {
        SetShown(this, QStringLiteral("moneymajor%1").arg(n), false);
        SetShown(this, QStringLiteral("moneyminor%1").arg(n), false);
        for (MoneySpinBox* box : {MajorBox(n), MinorBox(n)})
        {
            if (!box)
                continue;
            // Hidden years are emptied so that they count as untouched when they return. Going
            // from 3 years to 2 and back to 3 gives year 3 the salary of year 2.
            if (box->value() > 0)
                SetQuietly(*box, 0);
            box->hide();
        }
    }
}

void ContractOfferScreen::LayOutClauseRows(int shownYears)
{
    // m_iClauseTop is the position below a full set of year rows. With a maximum of 8 years and 3
    // shown, the clauses move up by 5 row heights to close the gap.
    int y = m_iClauseTop - std::max(0, m_iMaxLength) * OfficeScreenFrame::kRowHeight +
            std::max(0, shownYears) * OfficeScreenFrame::kRowHeight;
    auto place = [this](const char* name, int top)
    {
        if (auto* widget = findChild<QWidget*>(QLatin1String(name)))
            widget->move(widget->x(), top);
    };
    place("header_additional_clauses", y);
    y += OfficeScreenFrame::kRowHeight;
    // The row keeps its height even when the option is hidden, so the rows below do not depend on
    // this rule.
    const bool minorOption = m_pRules->IsMinorOptionNeeded();
    place("minor_option_label", y);
    m_pMinorOptionBox->move(m_pMinorOptionBox->x(), y);
    SetShown(this, QStringLiteral("minor_option_label"), minorOption);
    m_pMinorOptionBox->setVisible(minorOption);
    y += OfficeScreenFrame::kRowHeight;
    place("termination_clause_label", y);
    place("TerminationCombo", y);
    place("ntc_label", y);
    place("NTC", y);
    y += OfficeScreenFrame::kRowHeight;
    place("nmc_label", y);
    place("NMC", y);
    y += OfficeScreenFrame::kRowHeight;
    place("promised_role_label", y);
    place("RoleCombo", y);
}
