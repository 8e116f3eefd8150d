// What the contract offer page's buttons do: copy the player's demand into the
// page, put the stored terms back, write the page into the offer and ask the
// player, submit the offer, or match another club's offer sheet. The club's
// money reserved for an open offer is given back before the offer is
// rewritten and taken again after, so each standing offer holds its first
// year once.
#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/screens/office/ContractOfferScreen.h"
#include "ui/widgets/MoneySpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace ContractOfferScreenSlotsLocal
{
// Accepts null, so the results of MajorBox and MinorBox can be passed straight in.
void SetQuietly(QSpinBox* box, int value)
{
    if (!box)
        return;
    const QSignalBlocker block(box);
    box->setValue(value);
}
} // namespace ContractOfferScreenSlotsLocal

using namespace ContractOfferScreenSlotsLocal;

// He must belong to the club and not be unrestricted, in a league that has restricted free agents.
// For him Submit does not wait for an answer.
bool ContractOfferScreen::IsOwnRestrictedFreeAgent() const
{
    return m_pRules && m_pRules->HasRestrictedFreeAgents() && !m_pPlayer->m_bUnrestrictedFreeAgent &&
           IsOwnPlayer();
}

// Also false when no length is possible: with a maximum of 0 no value passes. AskForRespond and
// ContinueSlot test it before they read the page's terms.
bool ContractOfferScreen::HasBoxesForLength() const
{
    return m_usLength >= 1 && m_usLength <= m_iMaxLength;
}

ContractTerms ContractOfferScreen::PageTerms() const
{
    ContractTerms terms;
    terms.years = m_usLength;
    // Both lists get one entry per year, with year n at place n - 1. A missing box adds -1 instead
    // of being skipped, which would shift the later years.
    for (int n = 1; n <= m_usLength; ++n)
    {
        const MoneySpinBox* major = MajorBox(n);
        const MoneySpinBox* minor = MinorBox(n);
        terms.major.append(major ? major->value() : -1);
        terms.minor.append(minor ? minor->value() : -1);
    }
    terms.twoWay = m_pTwoWayBox->isChecked();
    terms.noTrade = Box("NTC") && Box("NTC")->isChecked();
    terms.noMovement = Box("NMC") && Box("NMC")->isChecked();
    // A list with nothing selected gives role 0; without a list the role stored in the offer is
    // kept.
    if (QComboBox* roles = Combo("RoleCombo"))
        terms.role = static_cast<uint16_t>(std::max(0, roles->currentIndex()));
    else if (const CContract* offer = Offer())
        terms.role = offer->m_iTeamRole;
    const QComboBox* termination = Combo("TerminationCombo");
    // With nothing selected, the league last taken from the offer or from SelectTerminationClause
    // is used.
    terms.terminationLeagueId = termination && termination->currentIndex() >= 0
                                    ? termination->currentData().toInt()
                                    : m_iTerminationLeague;
    terms.minorOption = m_pMinorOptionBox->isChecked();
    return terms;
}

// The argument is the place in the list, not the number of years, which is the entry's data. An
// invalid place gives 0 years, and HasBoxesForLength then stops asking and submitting.
void ContractOfferScreen::SelectLength(int iNumber)
{
    if (QComboBox* lengths = Combo("LengthCombo"))
        m_usLength = static_cast<uint16_t>(lengths->itemData(iNumber).toInt());
    // Set before the refresh, which reads it to keep the player's last comment on the page.
    m_bLengthChanged = true;
    updateScreen();
    UpdateContinueButton();
}

void ContractOfferScreen::SelectTerminationClause(int iNumber)
{
    if (QComboBox* termination = Combo("TerminationCombo"))
        m_iTerminationLeague = termination->itemData(iNumber).toInt();
    UpdateContinueButton();
}

// Called after an edit: the player has not answered the terms now shown, so Submit goes off until
// he is asked again. It must follow updateScreen, which sets the buttons from the stored offer and
// could enable Submit.
void ContractOfferScreen::UpdateContinueButton()
{
    const CContract* offer = Offer();
    if (m_bMatchMode || !offer)
        return;
    if (!IsOwnRestrictedFreeAgent())
        m_pSubmitButton->setEnabled(false);
    // This only ever enables Ask. A closed or blocked offer, or one with no rounds left, keeps the
    // state the refresh gave it.
    if (offer->m_iStatus != CContract::StatusClosed && offer->m_iRoundsLeft > 0 && !m_bOfferBlocked &&
        HasBoxesForLength())
        m_pAskButton->setEnabled(true);
}

// The refresh shows or hides the minor salaries to suit the box; the button update comes after it
// for the reason given at UpdateContinueButton.
void ContractOfferScreen::SetTwoWay()
{
    updateScreen();
    UpdateContinueButton();
}

void ContractOfferScreen::SetMinorOption()
{
    updateScreen();
    UpdateContinueButton();
}

// Rounds the major salary of every year up to the maximum length, hidden ones included. Minor
// salaries are left alone.
void ContractOfferScreen::GenerateEvenNumber()
{
    if (!g_pHelper)
        return;
    for (int n = 1; n <= m_iMaxLength; ++n)
        if (MoneySpinBox* major = MajorBox(n))
            SetQuietly(major, g_pHelper->RoundMoney(major->value(), true));
}

// Only fills in the page. Nothing is written to the offer until the manager asks or submits.
void ContractOfferScreen::MeetDemand()
{
    const CContract* offer = Offer();
    if (m_bMatchMode || !offer)
        return;
    const int budget = FirstYearMoney();
    m_usLength = offer->m_usAskedYears;
    if (QComboBox* lengths = Combo("LengthCombo"))
    {
        const QSignalBlocker block(lengths);
        lengths->setCurrentIndex(lengths->findData(int(m_usLength)));
    }
    for (const char* name : {"NTC", "NMC"})
        if (QCheckBox* box = Box(name))
        {
            const QSignalBlocker block(box);
            box->setChecked(qstrcmp(name, "NTC") == 0 ? offer->m_bAskNoTrade : offer->m_bAskNoMovement);
        }
    if (QComboBox* roles = Combo("RoleCombo"); roles && offer->m_iAskedRole >= 0)
    {
        const QSignalBlocker block(roles);
        roles->setCurrentIndex(offer->m_iAskedRole);
    }
    // Cleared here, but the refresh below ticks it again when two-way terms are forced.
    m_pTwoWayBox->setChecked(false);
    const int demand = offer->m_iAskedSalary;
    // Year 1 is checked against the first year's money and year 2 against next season's room;
    // later years are not checked. A demand of 2,000,000 with 1,500,000 available is still filled
    // in for every year, and the manager is warned at the end.
    bool overBudget = false;
    for (int n = 1; n <= m_usLength; ++n)
    {
        SetQuietly(MajorBox(n), demand);
        if (n == 1 && demand > budget)
            overBudget = true;
        if (n == 2 && demand > m_pTeam->GetPayrollRoomNextSeason())
            overBudget = true;
    }
    if (m_pPlayer->AcceptsTwoWayTerms() && m_bTwoWayForced && g_pHelper)
    {
        // An eleventh of the demand, rounded, then held to the entry-level limit. A demand of
        // 1,100,000 gives 100,000 before rounding, and a limit of 70,000 brings that down to
        // 70,000. A limit of 0 means no limit.
        int minors = g_pHelper->RoundMoney(demand / 11, true);
        const int limit = m_pRules->GetEntryLevelMinorsMax();
        if (limit > 0 && limit < minors)
            minors = limit;
        for (int n = 1; n <= m_usLength; ++n)
            SetQuietly(MinorBox(n), minors);
    }
    if (m_pPlayer->m_iTerminationLeagueId != -1)
        if (QComboBox* termination = Combo("TerminationCombo"))
        {
            const QSignalBlocker block(termination);
            termination->setCurrentIndex(
                std::max(0, termination->findData(m_pPlayer->m_iTerminationLeagueId)));
        }
    updateScreen();
    // The page now shows terms the player has not answered yet.
    UpdateContinueButton();
    if (overBudget)
        emit openMessageDialog(tr("Attention!"), tr("This contract demand exceeds your budget!"), tr("Ok"),
                               QString(), QString());
}

void ContractOfferScreen::ResetChanges()
{
    const CContract* offer = Offer();
    if (m_bMatchMode || !offer)
        return;
    m_usLength = offer->GetRemainingYears();
    if (QComboBox* lengths = Combo("LengthCombo"))
    {
        const QSignalBlocker block(lengths);
        lengths->setCurrentIndex(lengths->findData(int(m_usLength)));
    }
    m_pTwoWayBox->setChecked(offer->IsTwoWay());
    // The contract counts its years from 0, and its second argument is 0 for the major and 1 for
    // the minor salary.
    for (int n = 1; n <= m_usLength; ++n)
    {
        SetQuietly(MajorBox(n), offer->GetYearSalary(n - 1, 0));
        SetQuietly(MinorBox(n), offer->GetYearSalary(n - 1, 1));
    }
    if (QComboBox* termination = Combo("TerminationCombo"))
    {
        const QSignalBlocker block(termination);
        termination->setCurrentIndex(0);
    }
    for (const char* name : {"NTC", "NMC"})
        if (QCheckBox* box = Box(name))
        {
            const QSignalBlocker block(box);
            box->setChecked(qstrcmp(name, "NTC") == 0 ? offer->m_bNoTradeClause : offer->m_bNoMovementClause);
        }
    if (QComboBox* roles = Combo("RoleCombo"))
    {
        const QSignalBlocker block(roles);
        roles->setCurrentIndex(offer->m_iTeamRole);
    }
    updateScreen();
    UpdateContinueButton();
}

// Both flags are set before the refresh: the first lets ShowComment run, the second leaves the
// unused year rows alone once. UpdateContinueButton is not called, since it would switch off the
// Submit button that the answer may just have enabled.
void ContractOfferScreen::AskForRespond()
{
    if (!Offer() || m_bMatchMode || !HasBoxesForLength())
        return;
    ContractOfferAction(*m_pPlayer, *m_pTeam, m_iOfferIndex, m_pManager).AskForResponse(PageTerms());
    m_bLengthChanged = false;
    m_bAnswerShown = true;
    updateScreen();
}

void ContractOfferScreen::ContinueSlot()
{
    if (!Offer() || m_bMatchMode || !HasBoxesForLength())
        return;
    ContractOfferAction(*m_pPlayer, *m_pTeam, m_iOfferIndex, m_pManager).Submit(PageTerms());
    // Built while the page is still open and kept in a local, so the message does not depend on
    // the page after BackSlot. It is empty without a player or club, and then no message appears.
    const QString outcome = SubmitOutcomeText();
    emit BackSlot();
    if (!outcome.isEmpty())
        emit openMessageDialog(tr("Contract Offer"), outcome, tr("Ok"), QString(), QString());
}

void ContractOfferScreen::CancelSlot()
{
    // The argument is true for an offer this page started and false for one that was there before
    // it opened.
    if (Offer())
        ContractOfferAction(*m_pPlayer, *m_pTeam, m_iOfferIndex, m_pManager).Cancel(!m_bOfferExists);
    close();
}

void ContractOfferScreen::MatchOfferSheetSlot()
{
    if (!m_bMatchMode || m_iOfferSheetIndex < 0)
        return;
    // The club's own talks end: the sheet's terms become his contract.
    ContractOfferAction(*m_pPlayer, *m_pTeam, m_iOfferIndex, m_pManager).MatchOfferSheet(m_iOfferSheetIndex);
    // Leaving match mode makes a second call return at the top, so the same sheet is not matched
    // twice.
    m_bMatchMode = false;
    m_iOfferSheetIndex = -1;
    emit openHomeScreen(false);
}
