#include "app/UpperArea.h"
#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/Selection.h"
#include "ui/screens/ShellState.h"

#include <QHash>
#include <utility>

// The daily club checks of the run of days. Before each day is simulated the
// run looks at the club of every human manager: what he keeps himself and
// what the computer cannot repair stops the run with the screen where it is
// solved and a message; everything else the computer manager repairs at once.
// A check that finds nothing to do lets the chain go on to the next one.

namespace UpperAreaClubChecksLocal
{
enum EventType
{
    kProtectionDay = 7,
    kExpansionDraftDay = 8,
    kInitialDraftDay = 9,
    kReleaseDay = 39,
};

class ClubChecks
{
public:
    ClubChecks(UpperArea& bar, CPersonnel& manager, bool active, UpperArea::RunPass& pass)
        : m_Bar(bar), m(manager), m_bActive(active), m_Pass(pass)
    {
        t = DATABASE::GetTeam(m.m_iTeamId);
        l = t ? DATABASE::GetLeague(t->GetLeagueId()) : nullptr;
        r = l ? DATABASE::GetRules(l->GetRulesId()) : nullptr;
        m_bSeveral = HasSeveralHumanManagers();
        m_bPhaseOk = l && l->GetSeasonPhase() != 2 && l->GetSeasonPhase() != 3;
    }

    void Run()
    {
        using Check = bool (ClubChecks::*)();
        static constexpr Check kChain[] = {
            &ClubChecks::WaiverLost,       &ClubChecks::WaiverWon,         &ClubChecks::ExtensionWindow,
            &ClubChecks::OpenSpots,        &ClubChecks::InjuredInLineup,   &ClubChecks::LineupFaults,
            &ClubChecks::RosterTooLarge,   &ClubChecks::ProtectedTooLarge, &ClubChecks::CapExceeded,
            &ClubChecks::BelowFloor,       &ClubChecks::TooManyForeigners, &ClubChecks::TooFewProspects,
            &ClubChecks::Injury,           &ClubChecks::DayToDayInjury,    &ClubChecks::ReadyToReturn,
            &ClubChecks::ReturnedFromList, &ClubChecks::ClearedWaivers,    &ClubChecks::PersonalMessage,
            &ClubChecks::Released,         &ClubChecks::TradeProposal,     &ClubChecks::CalledUp,
            &ClubChecks::SentDown,         &ClubChecks::ProtectionDay,     &ClubChecks::ReleaseDay,
            &ClubChecks::InitialDraft,     &ClubChecks::ExpansionDraft,    &ClubChecks::DraftDay,
            &ClubChecks::ContractMaximum,
        };
        for (Check check : kChain)
            if ((this->*check)())
                return;
    }

private:
    // A stop with a message: the screen is opened by the caller before.
    void Stop(const QString& title, const QString& text, bool selectClub = true)
    {
        if (selectClub && t)
            g_Selection.m_iCurrentTeamId = t->GetId();
        m_Pass.stop = true;
        m_Pass.handled = true;
        if (!title.isEmpty() || !text.isEmpty())
            emit m_Bar.openMessageDialog(title, text, UpperArea::tr("Ok"), QString(), QString());
    }
    void StopOnRoster(const QString& text, const QString& title = QString())
    {
        if (t)
            g_Selection.m_iCurrentTeamId = t->GetId();
        emit m_Bar.openRosterScreen(false, -1);
        Stop(title.isEmpty() ? UpperArea::tr("Attention!") : title, text);
    }
    void StopOnLineup(const QString& text)
    {
        if (t)
            g_Selection.m_iCurrentTeamId = t->GetId();
        emit m_Bar.openLineupScreen(false);
        Stop(UpperArea::tr("Attention!"), text);
    }
    bool Keeps(bool own) const { return m_bActive && own && !m_bSeveral; }
    bool HasEvent(int type) const
    {
        return l && g_pDatabase && g_pDatabase->HasEventToday(type, l->GetId(), false, false);
    }
    QString PlayerName(int id) const
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        return p ? p->GetFullName() : QString();
    }
    // The club that holds the player's contract now.
    const CTeam* ContractClub(const CPlayer* p) const
    {
        return p ? DATABASE::GetTeam(p->GetFranchiseTeamId()) : nullptr;
    }

    // 1, 2: a waiver claim lost or won.
    bool WaiverNote(int32_t& note, bool lost)
    {
        if (!t || note < 0)
            return false;
        const CPlayer* p = DATABASE::GetPlayer(note);
        bool acted = true;
        if (Keeps(m.m_bOwnRosterMoves))
        {
            if (p)
            {
                emit m_Bar.openRosterScreen(false, -1);
                const CTeam* holder = ContractClub(p);
                const QString text =
                    lost ? UpperArea::tr("%1 is claimed by the %2")
                               .arg(p->GetFullName(), holder ? holder->GetFullName(-1) : QString())
                         : UpperArea::tr("You have successfully claimed %1").arg(p->GetFullName());
                Stop(UpperArea::tr("Waiver!"), text);
            }
            else
                Stop(QString(), QString());
        }
        else if (m_bActive)
            t->KiCheckRoster(ActingManager());
        else
            acted = false;
        note = -1;
        return acted;
    }
    bool WaiverLost() { return t && WaiverNote(t->m_iWaiverLostNotice, true); }
    bool WaiverWon() { return t && WaiverNote(t->m_iWaiverWonNotice, false); }

    bool ExtensionWindow()
    {
        if (!t || !t->m_bExtensionWindowOpened)
            return false;
        t->m_bExtensionWindowOpened = false;
        if (!Keeps(m.m_bOwnTransactions))
            return false;
        g_Selection.m_iCurrentTeamId = t->GetId();
        emit m_Bar.openPossibleFreeAgentsScreen(false);
        Stop(UpperArea::tr("Contract Extensions!"),
             UpperArea::tr("It's now possible to extend expiring contracts."));
        return true;
    }

    // 4: a slot of the lines is empty or names nobody.
    bool OpenSpots()
    {
        if (!t || !m_bPhaseOk || !t->HasIncompleteLines(false))
            return false;
        const bool game = t->HasGameToday(false);
        const QString notEnough = UpperArea::tr("Not enough players to create a proper lineup.");
        if (m_bActive && m.m_bOwnLineups)
        {
            if (!game)
                return false;
            if (!m_bSeveral)
                StopOnLineup(UpperArea::tr("Your lineup has open spots. Please review your lineup."));
            else if (t->CheckRosterComposition())
                t->AutoLineup();
            else
            {
                t->KiCheckRoster(ActingManager());
                if (t->HasIncompleteLines(false))
                    StopOnLineup(notEnough);
            }
            return true;
        }
        AssistantLineup(game);
        return true;
    }

    // The lineup the assistant keeps: mended at once; the run stops only on a
    // game day for which he cannot dress one the club may send out.
    void AssistantLineup(bool game)
    {
        if (t->AssistantMendLineup(ActingManager()) || !game || !m_bActive)
            return;
        StopOnLineup(WithFaults(UpperArea::tr("Not enough players to create a proper lineup.")));
        t->m_iInjuredPlayerToReport = -1;
    }
    // The message and what keeps the lineup from going out, a line each
    // (messages are plain text).
    QString WithFaults(const QString& text) const
    {
        const QStringList faults = t->GetLineupFaults();
        return faults.isEmpty() ? text : text + QLatin1Char('\n') + faults.join(QLatin1Char('\n'));
    }

    // 5: a dressed player cannot play.
    bool InjuredInLineup()
    {
        if (!t || !m_bPhaseOk || !t->HasIncompleteLines(true))
            return false;
        const bool game = t->HasGameToday(false);
        if (m_bActive && m.m_bOwnLineups)
        {
            if (!game)
                return false;
            if (!m_bSeveral)
            {
                StopOnLineup(
                    UpperArea::tr("Your lineup contains injured players. Please review your lineup."));
                t->m_iInjuredPlayerToReport = -1;
            }
            else
            {
                t->AutoLineup();
                if (t->HasIncompleteLines(false))
                    t->KiCheckRoster(ActingManager());
            }
            return true;
        }
        AssistantLineup(game);
        return true;
    }

    // 5b: a lineup the manager keeps himself that cannot go out as it
    // stands on a game day: more players dressed than the rules allow, a
    // player in the lines who is not dressed or no longer at the club (a
    // trade, Dress Player), a skater in goal, a player on two lines.
    // The assistant mends such a lineup himself.
    bool LineupFaults()
    {
        if (!t || !m_bPhaseOk || !t->HasGameToday(false))
            return false;
        if (t->GetLineupFaults().isEmpty())
            return ShortLineup();
        if (!(m_bActive && m.m_bOwnLineups))
        {
            AssistantLineup(true);
            return true;
        }
        if (m_bSeveral)
            return false;
        StopOnLineup(WithFaults(
            UpperArea::tr("Your lineup cannot be played as it stands. Please review your lineup.")));
        return true;
    }

    // 5c: a lineup that may go out but dresses fewer players than the rules
    // and the fit roster allow. A manager who keeps it himself is told once
    // on the game day what is missing, and may play it so.
    bool ShortLineup()
    {
        if (!(m_bActive && m.m_bOwnLineups))
        {
            // The assistant dresses the full lineup himself; the day's other
            // checks go on.
            if (!t->IsDressedInFull() || !t->StartsTheBestGoalie())
                AssistantLineup(true);
            return m_Pass.stop;
        }
        if (m_bSeveral)
            return false;
        const QStringList shortfalls = t->GetDressingShortfalls();
        static QHash<int, QDate> warned;
        if (shortfalls.isEmpty() || warned.value(t->GetId()) == CPerson::Today())
            return false;
        warned.insert(t->GetId(), CPerson::Today());
        StopOnLineup(UpperArea::tr("Your lineup is not complete for today's game:") + QLatin1Char('\n') +
                     shortfalls.join(QLatin1Char('\n')));
        return true;
    }

    // 6 to 11: the roster limits. broken() tests the limit, repair() is the computer's.
    bool Limit(bool applies, const std::function<bool()>& broken, const std::function<void()>& repair,
               bool keeps, const QString& text, const QString& title = QString())
    {
        if (!applies || !broken())
            return false;
        if (Keeps(keeps))
        {
            StopOnRoster(text, title);
            return true;
        }
        repair();
        if (broken())
            StopOnRoster(text, title);
        return true;
    }
    bool RosterTooLarge()
    {
        const bool applies = r && t && m_bPhaseOk && r->GetActiveRosterSize() > 0;
        return Limit(
            applies, [this] { return t->CountRosterPlayers() > r->GetActiveRosterSize(); },
            [this] { t->KiCheckRoster(ActingManager()); }, m.m_bOwnRosterMoves,
            UpperArea::tr("Too many players on the Active Roster"));
    }
    bool ProtectedTooLarge()
    {
        const bool applies = r && t && r->GetProtectedListSize() > 0;
        return Limit(
            applies, [this] { return t->CountProtectedListPlayers() > r->GetProtectedListSize(); },
            [this] { t->KiClearPlayerProtectedList(); }, m.m_bOwnRosterMoves,
            UpperArea::tr("Too many players on the Protected List"));
    }
    bool CapExceeded()
    {
        const bool applies = r && t && m_bPhaseOk && r->GetSalaryCap() > 0;
        return Limit(
            applies, [this] { return r->GetSalaryCap() > 0 && t->GetCapRoom() < 0; },
            [this] { t->KiCheckRoster(ActingManager()); }, m.m_bOwnRosterMoves || m.m_bOwnTrades,
            UpperArea::tr("Your Payroll exceeds the Salary Cap"));
    }
    bool BelowFloor()
    {
        const bool applies = r && t && m_bPhaseOk && r->GetSalaryFloor() > 0;
        // The money owed to released players this season counts towards the floor.
        return Limit(
            applies,
            [this]
            {
                return r->GetSalaryFloor() > 0 &&
                       t->GetPayroll(true, true) + t->m_viCompensation.value(0, 0) < r->GetSalaryFloor();
            },
            [this]
            {
                // The lift first: the roster check would fill a free place
                // with its cheapest player, who cannot reach the floor.
                t->KiLiftPayrollToFloor(ActingManager());
                t->KiCheckRoster(ActingManager());
            },
            m.m_bOwnRosterMoves, UpperArea::tr("Your Payroll is below the Salary Floor"));
    }
    bool TooManyForeigners()
    {
        return Limit(
            t && l && m_bPhaseOk, [this] { return !t->IsForeignerLimitKept(); },
            [this] { t->KiCheckRoster(ActingManager()); }, m.m_bOwnRosterMoves,
            UpperArea::tr("Too many foreigners on the Active Roster"));
    }
    bool TooFewProspects()
    {
        const QString text = r ? UpperArea::tr("You need a least %1 player(s) under the age of %2")
                                     .arg(r->m_iMinProspects)
                                     .arg(r->m_iProspectsAge)
                               : QString();
        return Limit(
            t && l && m_bPhaseOk, [this] { return !t->HasMinimumProspects(); },
            [this] { t->KiCheckRoster(ActingManager()); }, m.m_bOwnRosterMoves, text,
            UpperArea::tr("Insufficient number of prospects!"));
    }

    // 12, 13: the player hurt today.
    bool HurtNote(bool dayToDay)
    {
        if (!m_bActive || !t || t->m_iInjuredPlayerToReport < 0 || !g_pHelper)
            return false;
        const int id = t->m_iInjuredPlayerToReport;
        const bool option = dayToDay ? m.m_bBreakDtdInjury : m.m_bBreakInjury;
        const bool passes =
            dayToDay ? g_pHelper->IsDayToDayStopForManager(m, id) : g_pHelper->IsInjuryStopForManager(m, id);
        if (!option || !passes)
            return false;
        if (m_bSeveral)
        {
            t->KiCheckRoster(ActingManager());
            return true;
        }
        const QString text = dayToDay ? UpperArea::tr("%1 has a day-to-day injury! Please check your lineup.")
                                      : UpperArea::tr("%1 is injured! Please check your lineup.");
        t->m_iInjuredPlayerToReport = -1;
        StopOnLineup(text.arg(PlayerName(id)));
        return true;
    }
    bool Injury() { return HurtNote(false); }
    bool DayToDayInjury() { return HurtNote(true); }

    // 14, 15: back from the injury list.
    bool ReadyToReturn()
    {
        if (!t || !m.m_bBreakDisabledList || t->m_iHealthyOnInjuryListId < 0 || !m.m_bOwnRosterMoves ||
            !m_bActive)
            return false;
        if (m_bSeveral)
            t->KiCheckRoster(ActingManager());
        else
        {
            const int id = std::exchange(t->m_iHealthyOnInjuryListId, -1);
            StopOnRoster(UpperArea::tr("%1 is ready to return from the injury list!").arg(PlayerName(id)));
        }
        return true;
    }
    bool ReturnedFromList()
    {
        if (!t || !m.m_bBreakDisabledList || t->m_iHealthyOnInjuryListId < 0 || !m.m_bOwnLineups ||
            !m_bActive || m_bSeveral)
            return false;
        const int id = std::exchange(t->m_iHealthyOnInjuryListId, -1);
        StopOnRoster(UpperArea::tr("%1 has returned from the injury list!").arg(PlayerName(id)));
        return true;
    }

    // 16: players who cleared waivers wait for a release decision.
    bool ClearedWaivers()
    {
        if (!t || t->m_lReleaseDecisions.isEmpty() || !m_bActive)
            return false;
        if (Keeps(m.m_bOwnRosterMoves))
        {
            g_Selection.m_iCurrentTeamId = t->GetId();
            emit m_Bar.openRosterScreen(false, -1);
            CPlayer* first = t->m_lReleaseDecisions.takeFirst();
            g_iSelectedPlayer = first ? first->m_iId : -1;
            emit m_Bar.openRosterLimitDialog(20, -1);
            m_Pass.stop = true;
            m_Pass.handled = true;
            return true;
        }
        QList<CPlayer*> released;
        for (CPlayer* p : std::as_const(t->m_lReleaseDecisions))
            if (p && !released.contains(p))
            {
                released.append(p);
                t->ReleasePlayer(p, true);
            }
        t->m_lReleaseDecisions.clear();
        return true;
    }

    // The newest personal message of the manager's inbox that waits for his
    // answer and that he has not opened yet; -1 when there is none. One he has
    // read and left unanswered already stopped the run once: a later note
    // (a signing, a news item) does not stop it again for that one.
    int MessageToActOn() const
    {
        if (!g_pDatabase)
            return -1;
        QList<CMessage*> messages;
        g_pDatabase->GetInboxMessages(messages, 2010, false, ActingManager() ? &m : nullptr);
        int found = -1;
        QDate newest;
        for (const CMessage* message : std::as_const(messages))
        {
            if (!message || message->m_bDeleted || message->m_iKind != CMessage::KindPersonal)
                continue;
            const CMessageLink* link = g_pDatabase->FindMessageLink(message->m_iNumber, m.m_iId);
            if (!link || !link->m_bAwaitsAnswer || link->m_bAnswered || link->m_bRead)
                continue;
            if (found < 0 || message->m_Date >= newest)
            {
                found = message->m_iNumber;
                newest = message->m_Date;
            }
        }
        return found;
    }

    // 17: a new personal message that asks the manager to act. A note that
    // asks nothing of him waits in his inbox without stopping the run, and the
    // news page opens on the message that stopped it.
    bool PersonalMessage()
    {
        if (!m_bActive || !t || !m.m_bBreakMessage || !t->m_bNewsArrived || m_bSeveral)
            return false;
        t->m_bNewsArrived = false;
        const int number = MessageToActOn();
        if (number < 0)
            return false;
        emit m_Bar.openManagerNewsScreen(false, number);
        Stop(UpperArea::tr("Attention!"), UpperArea::tr("Please check your PMs!"), false);
        return true;
    }

    bool Released()
    {
        if (!m_bActive || m.GetManagerStatus() != CPersonnel::kManagerDismissed || m_bSeveral)
            return false;
        if (t)
            t->m_bNewsArrived = false;
        m.SetManagerStatus(0);
        emit m_Bar.openManagerNewsScreen(false, -1);
        Stop(UpperArea::tr("Attention!"), UpperArea::tr("You have been released!"), false);
        return true;
    }

    bool TradeProposal()
    {
        if (!t || !m.m_bBreakTradeProposal || !t->m_bInboxMessageArrived || !Keeps(m.m_bOwnTrades))
            return false;
        t->m_bInboxMessageArrived = false;
        emit m_Bar.openManagerNewsScreen(false, -1);
        Stop(UpperArea::tr("Attention!"),
             UpperArea::tr("You have received a trade offer. Please check your pms!"), false);
        return true;
    }

    // 20, 21: the parent organisation called a player up or sent one down.
    bool AffiliateMove(int32_t& note, bool calledUp)
    {
        if (!m_bActive || !t || note < 0)
            return false;
        if (m_bSeveral)
        {
            t->KiCheckRoster(ActingManager());
            return true;
        }
        if (!m.m_bOwnRosterMoves && !m.m_bOwnLineups)
            return false;
        const CPlayer* p = DATABASE::GetPlayer(note);
        const CTeam* holder = ContractClub(p);
        const QString player = p ? p->GetShortName() : QString();
        const QString club = holder ? holder->GetDisplayName() : QString();
        const QString text =
            calledUp ? UpperArea::tr("%1 was called up to %2! Please check your roster.").arg(player, club)
                     : UpperArea::tr("%1 has sent down %2! Please check your roster.").arg(club, player);
        note = -1;
        emit m_Bar.openRosterScreen(false, -1);
        Stop(UpperArea::tr("Attention!"), text, false);
        return true;
    }
    bool CalledUp() { return t && AffiliateMove(t->m_iLastCalledUpId, true); }
    bool SentDown() { return t && AffiliateMove(t->m_iLastSentDownId, false); }

    bool ProtectionDay()
    {
        if (!m_bActive || !t || !HasEvent(kProtectionDay) || !t->m_lProtectedList.isEmpty() ||
            t->m_bExpansionClub)
            return false;
        g_Selection.m_iCurrentTeamId = t->GetId();
        emit m_Bar.openProtectPlayersScreen(false);
        Stop(UpperArea::tr("Expansion Draft!"),
             UpperArea::tr("Please select the players you want to protect."));
        return true;
    }

    bool ReleaseDay()
    {
        if (!m_bActive || !t || !HasEvent(kReleaseDay))
            return false;
        g_Selection.m_iCurrentTeamId = t->GetId();
        emit m_Bar.openRemovePlayersScreen(false);
        Stop(UpperArea::tr("Release Players!"),
             UpperArea::tr("Please select the players you want to release."));
        return true;
    }

    bool InitialDraft()
    {
        const CDraft* draft = l ? DATABASE::GetDraft(l->m_iCurrentDraftId) : nullptr;
        if (!m_bActive || !t || !draft || draft->m_bFinished || !HasEvent(kInitialDraftDay) || !m.m_bOwnDraft)
            return false;
        g_Selection.m_iSelectedDraftId = l->m_iCurrentDraftId;
        Stop(UpperArea::tr("Initial Draft!"),
             UpperArea::tr("The Initial Draft is today. Please finish the draft."));
        return true;
    }

    bool ExpansionDraft()
    {
        const CDraft* draft = l ? l->GetExpansionDraft() : nullptr;
        if (!m_bActive || !t || !draft || draft->m_bFinished || !HasEvent(kExpansionDraftDay) ||
            !m.m_bOwnDraft)
            return false;
        g_Selection.m_iSelectedDraftId = draft->GetId();
        Stop(UpperArea::tr("Expansion Draft!"),
             UpperArea::tr("The Expansion Draft is today. Please finish the draft."));
        return true;
    }

    bool DraftDay()
    {
        if (!m_bActive || !l || !m.m_bBreakDraftDay || (l->GetDraftOneId() < 0 && l->GetDraftTwoId() < 0) ||
            !g_pHelper || !g_pHelper->IsDraftDayForManager(m) || !m.m_bOwnDraft)
            return false;
        for (int id : {l->GetDraftOneId(), l->GetDraftTwoId()})
        {
            const CDraft* draft = DATABASE::GetDraft(id);
            if (draft && (draft->GetCurrentRound() < draft->GetRounds() || draft->m_usPick > 0))
            {
                g_Selection.m_iSelectedDraftId = draft->GetId();
                break;
            }
        }
        emit m_Bar.openDraftScreen(false);
        Stop(UpperArea::tr("Attention!"),
             UpperArea::tr("It's draft day in the %1. Please finish the draft.").arg(l->GetAbbreviation()),
             false);
        return true;
    }

    bool ContractMaximum()
    {
        const bool applies = m_bActive && r && t && r->GetContractMaximum() > 0;
        return Limit(
            applies, [this] { return t->CountContractedPlayers(true) > r->GetContractMaximum(); },
            [this] { t->ReduceToContractMaximum(); }, m.m_bOwnRosterMoves,
            UpperArea::tr("Contract Maximum limit exceeded"));
    }

    UpperArea& m_Bar;
    CPersonnel& m;
    bool m_bActive;
    UpperArea::RunPass& m_Pass;
    CTeam* t = nullptr;
    CLeague* l = nullptr;
    CRules* r = nullptr;
    bool m_bSeveral = false;
    bool m_bPhaseOk = false;
};
} // namespace UpperAreaClubChecksLocal

void UpperArea::RunClubChecks(CPersonnel* manager, bool active, RunPass& pass)
{
    if (!manager)
        return;
    UpperAreaClubChecksLocal::ClubChecks(*this, *manager, active, pass).Run();
}
