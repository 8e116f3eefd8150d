// Running a draft from the draft room: the single steps, the runs to the
// manager's turn and to the end, the manager's own pick, the end of the draft,
// the protection prompt of the 1967 expansion and which buttons are open.
#include "ui/screens/DraftScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/TeamTrades.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "ui/screens/ShellState.h"

#include <QCoreApplication>
#include <QPushButton>

namespace DraftScreenRunLocal
{
// The first pick of the 2nd, 3rd and 7th to 20th round.
bool IsReprotectionRoundStart(int round)
{
    return round == 1 || round == 2 || (round >= 6 && round <= 19);
}
} // namespace DraftScreenRunLocal

using namespace DraftScreenRunLocal;

bool DraftScreen::HasReprotectionRoom(const CTeam* club) const
{
    if (!club || !m_pDraft)
        return false;
    int goalies = 0, defence = 0, forwards = 0;
    for (const CPlayer* p : club->m_lProtectedList)
    {
        if (!p)
            continue;
        const int best = p->GetBestPosition();
        ++(best <= 0 ? goalies : best <= 2 ? defence : forwards);
    }
    return goalies < m_pDraft->m_usReprotectGoalies || defence < m_pDraft->m_usReprotectDefence ||
           forwards < m_pDraft->m_usReprotectForwards || defence + forwards < m_pDraft->m_usReprotectSkaters;
}

bool DraftScreen::StopsForProtection() const
{
    const CTeam* club = ManagerClub();
    return !m_bProtectionDone && m_pDraft && m_pDraft->m_usYear == CDraft::kReprotectionYear &&
           m_pDraft->GetCurrentPick() == 0 && IsReprotectionRoundStart(m_pDraft->GetCurrentRound()) && club &&
           club->m_bExpansionLoss;
}

void DraftScreen::SetButtonStates(const CTeam* managerClub, int clockClub)
{
    for (QPushButton* button : m_apButtons)
        button->setEnabled(false);
    if (!m_bDraftRunning || m_bRunning)
        return;
    m_apButtons[ButtonFinish]->setEnabled(true);
    m_apButtons[ButtonCpuFinish]->setEnabled(true);
    const bool commissioner = IsCommissioner();
    const bool ownTurn = (managerClub && clockClub == managerClub->GetId()) || commissioner;
    if (!ownTurn)
    {
        m_apButtons[ButtonNextPick]->setEnabled(true);
        m_apButtons[ButtonUntilHuman]->setEnabled(true);
    }
    else
    {
        m_apButtons[ButtonNextPick]->setEnabled(commissioner);
        m_apButtons[ButtonUntilHuman]->setEnabled(commissioner);
        m_apButtons[ButtonForfeit]->setEnabled(true);
        const CTeam* clock = DATABASE::GetTeam(clockClub);
        const bool listed = clock && !clock->m_lDraftList.isEmpty();
        m_apButtons[ButtonUseList]->setEnabled(listed);
        m_apButtons[ButtonClearList]->setEnabled(listed);
    }

    if (m_bProtectionDone || !managerClub || !managerClub->m_bExpansionLoss)
        return;
    if (!HasReprotectionRoom(managerClub))
    {
        m_bProtectionDone = true;
        return;
    }
    if (m_pDraft->m_usYear == CDraft::kReprotectionYear && m_pDraft->GetCurrentPick() == 0 &&
        IsReprotectionRoundStart(m_pDraft->GetCurrentRound()))
    {
        m_apButtons[ButtonProtect]->setEnabled(true);
        emit openMessageDialog(tr("Attention!"), tr("Please protect one additional player!"), QString(),
                               QStringLiteral("Cancel"), QString());
    }
}

void DraftScreen::ComputerPick()
{
    // An order entry without a club lets its pick pass.
    if (CTeam* club = DATABASE::GetTeam(ClockClub()))
        club->KiMakeDraftPick(m_pDraft->GetId());
    m_pDraft->NextPick(false);
}

void DraftScreen::ConcludeIfThrough()
{
    if (m_pDraft && m_pDraft->IsThrough() && !m_pDraft->m_bFinished)
        m_pDraft->Conclude(ManagerClub(), m_pLeague, ActingManager());
}

void DraftScreen::SetRunning(bool running)
{
    m_bRunning = running;
    if (running)
        for (QPushButton* button : m_apButtons)
            button->setEnabled(false);
}

void DraftScreen::ContinueSlot()
{
    LookUpRecords();
    if (m_bRunning || !m_pDraft || !m_pDraft->IsRunningToday())
        return;
    const CTeam* club = ManagerClub();
    if (club && ClockClub() == club->GetId())
        return;
    ComputerPick();
    ConcludeIfThrough();
    updateScreen();
}

void DraftScreen::ForfeitPickSlot()
{
    LookUpRecords();
    if (m_bRunning || !m_pDraft || !m_pDraft->IsRunningToday())
        return;
    DraftRoomMoves::PassPick(Room());
}

void DraftScreen::UseDraftListSlot()
{
    LookUpRecords();
    if (m_bRunning || !m_pDraft || !m_pDraft->IsRunningToday())
        return;
    // A list with nobody left in the class lets the pick pass.
    DraftRoomMoves::PickFromList(Room(), DATABASE::GetTeam(ClockClub()));
}

void DraftScreen::ClearDraftListSlot()
{
    LookUpRecords();
    if (m_bRunning)
        return;
    CTeam* club = DATABASE::GetTeam(ClockClub());
    if (!club)
        return;
    club->m_lDraftList.clear();
    updateScreen();
}

void DraftScreen::ContinueUntilHumanSlot()
{
    LookUpRecords();
    if (m_bRunning || !m_pDraft)
        return;
    const CTeam* club = ManagerClub();
    while (m_pDraft->IsRunningToday() && !StopsForProtection())
    {
        if (club && ClockClub() == club->GetId())
            break;
        ComputerPick();
    }
    ConcludeIfThrough();
    updateScreen();
}

void DraftScreen::RunToEnd(bool managerPasses)
{
    LookUpRecords();
    if (m_bRunning || !m_pDraft || !m_pDraft->IsRunningToday())
        return;
    SetRunning(true);
    const CTeam* club = ManagerClub();
    const int draftId = m_iDraftId;
    emit openProgressDialog(m_pDraft->GetRounds() - m_pDraft->GetCurrentRound());
    int completed = 0;
    bool stopped = false;
    while (!stopped && m_pDraft && m_pDraft->IsRunningToday())
    {
        const int round = m_pDraft->GetCurrentRound();
        while (m_pDraft->IsRunningToday() && m_pDraft->GetCurrentRound() == round)
        {
            if (StopsForProtection())
            {
                stopped = true;
                break;
            }
            if (managerPasses && club && ClockClub() == club->GetId())
                m_pDraft->NextPick(false);
            else
                ComputerPick();
        }
        if (stopped)
            break;
        emit updateProgressDialog(++completed, tr("Drafting"));
        QCoreApplication::processEvents();
        // The game may have been closed while the events ran.
        if (DATABASE::GetDraft(draftId) != m_pDraft)
            m_pDraft = nullptr;
    }
    if (!stopped && m_pDraft)
        ConcludeIfThrough();
    emit closeProgressDialog();
    SetRunning(false);
    updateScreen();
}

void DraftScreen::FinishDraftSlot()
{
    RunToEnd(true);
}

void DraftScreen::KiFinishDraftSlot()
{
    RunToEnd(false);
}

void DraftScreen::DraftPlayerSlot()
{
    LookUpRecords();
    CTeam* club = PickingClub();
    const CPlayer* player = MenuPlayer();
    if (m_bRunning || !club || !player || !m_pDraft)
        return;
    if (DraftRoomMoves::ProtectedListFull(*club))
    {
        emit openRosterLimitDialog(15, club->GetId(), MenuPlayerId());
        return;
    }
    if (const QString refusal = DraftRoomMoves::Check(Room(), *player); !refusal.isEmpty())
    {
        emit openMessageDialog(tr("Attention!"), refusal, QString(), QStringLiteral("Cancel"), QString());
        return;
    }
    emit openQuestionDialog(m_pDraft->m_bInitialDraft ? 12 : 9, player->m_iId);
}

void DraftScreen::FinalizePick()
{
    LookUpRecords();
    CTeam* club = PickingClub();
    CPlayer* player = MenuPlayer();
    // A stale "Yes" (the clock moved on, the player was taken) changes nothing.
    if (!m_bRunning && club && player && m_pDraft)
        DraftRoomMoves::Execute(Room(), *club, *player);
}

void DraftScreen::CheckTradeOffers()
{
    LookUpRecords();
    const CTeam* own = ManagerClub();
    for (CTradeOffer* offer : g_TradeOffers)
    {
        if (!offer)
            continue;
        const CTeam* offering = DATABASE::GetTeam(offer->m_iProposerId);
        CTeam* receiving = DATABASE::GetTeam(offer->m_iPartnerId);
        if (!offering || !receiving || offering->GetLeagueId() != m_usLeagueId)
            continue;
        if ((own && offering == own && offer->GetState() == 4) ||
            (offering != own && offer->GetState() == 1 && receiving != own))
            TeamTrades::ProcessTradeOffer(*receiving, offer->m_iId, ActingManager());
    }
}
