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
#include "core/transactions/CDraft.h"
#include "core/transactions/DraftRoomRun.h"
#include "ui/screens/ShellState.h"

#include <QCoreApplication>
#include <QPushButton>

namespace DraftScreenRunLocal
{
// The first pick of the 2nd, 3rd and 7th to 20th round.
bool IsReprotectionRoundStart(int round)
{
    // Rounds count from zero here, so 1 is the 2nd round, while 6 and 19 are the 7th and the 20th.
    return round == 1 || round == 2 || (round >= 6 && round <= 19);
}
} // namespace DraftScreenRunLocal

using namespace DraftScreenRunLocal;

// Counts the club's protected players by best position and compares the counts with the limits
// kept in the draft. Without a club or a draft there is no room.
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
        // Positions up to 0 count as goalies, 1 and 2 as defence, and everything above as
        // forwards.
        ++(best <= 0 ? goalies : best <= 2 ? defence : forwards);
    }
    // One open limit is enough. With a full set of goalies and forwards, a single free defence
    // place still gives true. The skater limit is tested against defence and forwards together.
    return goalies < m_pDraft->m_usReprotectGoalies || defence < m_pDraft->m_usReprotectDefence ||
           forwards < m_pDraft->m_usReprotectForwards || defence + forwards < m_pDraft->m_usReprotectSkaters;
}

// Handed to the runs as a callback, so the answer follows the draft's current round and pick at
// the moment it is asked. Once m_bProtectionDone is set it stays false.
bool DraftScreen::StopsForProtection() const
{
    const CTeam* club = ManagerClub();
    return !m_bProtectionDone && m_pDraft && m_pDraft->m_usYear == CDraft::kReprotectionYear &&
           m_pDraft->GetCurrentPick() == 0 && IsReprotectionRoundStart(m_pDraft->GetCurrentRound()) && club &&
           club->m_bExpansionLoss;
}

// Closes every button first and then opens those that fit the state, so an early return leaves the
// rest shut.
void DraftScreen::SetButtonStates(const CTeam* managerClub, int clockClub)
{
    for (QPushButton* button : m_apButtons)
        button->setEnabled(false);
    if (!m_bDraftRunning || m_bRunning)
        return;
    m_apButtons[ButtonFinish]->setEnabled(true);
    m_apButtons[ButtonCpuFinish]->setEnabled(true);
    const bool commissioner = IsCommissioner();
    // A commissioner is treated as being on turn whichever club is on the clock.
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
        // The list buttons follow the list of the club on the clock, which in commissioner mode
        // need not be the manager's.
        const CTeam* clock = DATABASE::GetTeam(clockClub);
        const bool listed = clock && !clock->m_lDraftList.isEmpty();
        m_apButtons[ButtonUseList]->setEnabled(listed);
        m_apButtons[ButtonClearList]->setEnabled(listed);
    }

    if (m_bProtectionDone || !managerClub || !managerClub->m_bExpansionLoss)
        return;
    // A full list ends the prompting for good, as the flag also silences StopsForProtection.
    // Getting past this test also proves that m_pDraft is set, since a missing draft yields no
    // room; the lines below rely on that.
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

// Clearing the flag does not reopen the buttons. That is left to SetButtonStates, which returns
// early while the flag is set.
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
    // When the manager's own club is on the clock, the computer makes no pick for it.
    if (club && ClockClub() == club->GetId())
        return;
    DraftRoomRun::ComputerPick(Room());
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
    // The page is refreshed only when ClearList reports success.
    if (DraftRoomRun::ClearList(DATABASE::GetTeam(ClockClub())))
        updateScreen();
}

void DraftScreen::ContinueUntilHumanSlot()
{
    LookUpRecords();
    if (m_bRunning || !m_pDraft)
        return;
    DraftRoomRun::RunToManagersTurn(Room(), [this] { return StopsForProtection(); });
    updateScreen();
}

void DraftScreen::RunToEnd(bool managerPasses)
{
    LookUpRecords();
    if (m_bRunning || !m_pDraft || !m_pDraft->IsRunningToday())
        return;
    SetRunning(true);
    const int draftId = m_iDraftId;
    // The maximum is the number of rounds left, the current one included: at round index 5 of 20
    // it is 15.
    emit openProgressDialog(m_pDraft->GetRounds() - m_pDraft->GetCurrentRound());
    int completed = 0;
    bool stopped = false;
    while (!stopped && m_pDraft && m_pDraft->IsRunningToday())
    {
        // A false result means the run was halted, so the round is not counted as completed.
        stopped = !DraftRoomRun::RunRound(Room(), managerPasses, [this] { return StopsForProtection(); });
        if (stopped)
            break;
        emit updateProgressDialog(++completed, tr("Drafting"));
        // Lets the progress dialog repaint, but other slots can run here too. m_bRunning makes the
        // pick and run slots return at once, and the draft is looked up again by its id before the
        // loop touches it.
        QCoreApplication::processEvents();
        // The game may have been closed while the events ran.
        if (DATABASE::GetDraft(draftId) != m_pDraft)
            m_pDraft = nullptr;
    }
    // The pointer is null when the draft was gone after the events, and then there is nothing to
    // close.
    if (m_pDraft)
        DraftRoomRun::Close(Room());
    emit closeProgressDialog();
    // Has to come before the refresh, because button states stay shut while the flag is set.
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
    // A full protected list is handled before the general check, so the manager gets the roster
    // dialog instead of a plain refusal.
    if (DraftRoomMoves::ProtectedListFull(*club))
    {
        emit openRosterLimitDialog(15, club->GetId(), MenuPlayerId());
        return;
    }
    // An empty text from Check means the pick is allowed.
    if (const QString refusal = DraftRoomMoves::Check(Room(), *player); !refusal.isEmpty())
    {
        emit openMessageDialog(tr("Attention!"), refusal, QString(), QStringLiteral("Cancel"), QString());
        return;
    }
    // Nothing is picked yet. The question only names the player, and FinalizePick carries out the
    // pick after looking up club and player afresh.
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
    DraftRoomRun::AnswerTradeOffers(m_usLeagueId, ManagerClub(), ActingManager());
}
