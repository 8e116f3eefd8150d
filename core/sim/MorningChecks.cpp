#include "core/sim/MorningChecks.h"
#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/LineupOpenSpots.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/DraftRoomMoves.h"
#include "core/world/CWorld.h"
#include "core/world/WorldDate.h"

#include <QCoreApplication>
#include <functional>
#include <utility>

namespace MorningChecksLocal
{
using Kind = MorningStop::Kind;
using Screen = MorningStop::Screen;

// A stop that stands all day is told once a day by club, as the world keeps
// it (a manager who sets his lines himself is told that his lineup is short
// and may play it so). Without a running world every pass tells.
bool TellOnceToday(int stop, int club)
{
    CWorld* world = CurrentWorld();
    return !world || world->TellOnceToday(stop, club);
}

// A stop that went away is told again when it comes back.
void ForgetTold(Kind kind, int club)
{
    if (CWorld* world = CurrentWorld())
        world->ForgetTold(static_cast<int>(kind), club);
}

// The game day the manager at the keys is told that the assistant of another
// human manager cannot dress a lineup: he cannot mend it for him, so he hears
// it once and the club plays as it stands. A key beyond the stops' kinds.
constexpr int kOtherManagersLineup = MorningStop::KindCount;

class Chain
{
    // The texts keep the context the translations file them under.
    Q_DECLARE_TR_FUNCTIONS(UpperArea)

public:
    Chain(CPersonnel& manager, bool active, const MorningChecks::Kinds& skip)
        : m(manager), m_bActive(active), m_Skip(skip)
    {
        t = DATABASE::GetTeam(m.m_iTeamId);
        l = t ? DATABASE::GetLeague(t->GetLeagueId()) : nullptr;
        r = l ? DATABASE::GetRules(l->GetRulesId()) : nullptr;
        m_bSeveral = HasSeveralHumanManagers();
        m_bPhaseOk = l && l->GetSeasonPhase() != CLeague::PhaseOffSeason &&
                     l->GetSeasonPhase() != CLeague::PhasePreseason;
    }

    std::optional<MorningStop> Run()
    {
        // Plain functions rather than member pointers: the sanitizer build took a table of
        // member pointers for an index out of its bounds.
        using Check = bool (*)(Chain&);
        // In the order of MorningStop::Kind.
        static constexpr Check kChain[] = {
            [](Chain& c) { return c.WaiverLost(); },
            [](Chain& c) { return c.WaiverWon(); },
            [](Chain& c) { return c.ExtensionWindow(); },
            [](Chain& c) { return c.OpenSpots(); },
            [](Chain& c) { return c.InjuredInLineup(); },
            [](Chain& c) { return c.LineupFaults(); },
            [](Chain& c) { return c.ShortLineup(); },
            [](Chain& c) { return c.RosterTooLarge(); },
            [](Chain& c) { return c.ProtectedTooLarge(); },
            [](Chain& c) { return c.CapExceeded(); },
            [](Chain& c) { return c.BelowFloor(); },
            [](Chain& c) { return c.TooManyForeigners(); },
            [](Chain& c) { return c.TooFewProspects(); },
            [](Chain& c) { return c.Injury(); },
            [](Chain& c) { return c.DayToDayInjury(); },
            [](Chain& c) { return c.ReadyToReturn(); },
            [](Chain& c) { return c.ReturnedFromList(); },
            [](Chain& c) { return c.ClearedWaivers(); },
            [](Chain& c) { return c.PersonalMessage(); },
            [](Chain& c) { return c.Released(); },
            [](Chain& c) { return c.TradeProposal(); },
            [](Chain& c) { return c.CalledUp(); },
            [](Chain& c) { return c.SentDown(); },
            [](Chain& c) { return c.ProtectionDay(); },
            [](Chain& c) { return c.ReleaseDay(); },
            [](Chain& c) { return c.InitialDraft(); },
            [](Chain& c) { return c.ExpansionDraft(); },
            [](Chain& c) { return c.DraftDay(); },
            [](Chain& c) { return c.ContractMaximum(); },
        };
        static_assert(std::size(kChain) == MorningStop::KindCount);
        for (int k = 0; k < MorningStop::KindCount; ++k)
        {
            m_Kind = static_cast<Kind>(k);
            if (m_Skip.test(k))
                continue;
            if (kChain[k](*this))
                break;
        }
        return m_Stop;
    }

private:
    // The run stops on the screen with the message; selectClub: the screen
    // opens on this manager's club.
    void Stop(Screen screen, const QString& title, const QString& text, bool selectClub = true)
    {
        MorningStop stop;
        stop.kind = m_Kind;
        stop.screen = screen;
        stop.teamId = selectClub && t ? t->GetId() : -1;
        stop.title = title;
        stop.text = text;
        m_Stop = stop;
    }
    void StopOnRoster(const QString& text, const QString& title = QString())
    {
        Stop(Screen::Roster, title.isEmpty() ? tr("Attention!") : title, text);
    }
    void StopOnLineup(const QString& text) { Stop(Screen::Lineup, tr("Attention!"), text); }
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

    // A waiver claim lost or won.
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
                const CTeam* holder = ContractClub(p);
                const QString text = lost ? tr("%1 is claimed by the %2")
                                                .arg(p->GetFullName(), holder ? holder->GetFullName(-1) : QString())
                                          : tr("You have successfully claimed %1").arg(p->GetFullName());
                Stop(Screen::Roster, tr("Waiver!"), text);
            }
            else
                Stop(Screen::None, QString(), QString());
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
        Stop(Screen::ContractExtensions, tr("Contract Extensions!"),
             tr("It's now possible to extend expiring contracts."));
        return true;
    }

    // A slot of the lines is empty or names nobody.
    bool OpenSpots()
    {
        if (!t || !m_bPhaseOk || !t->HasIncompleteLines(false))
            return false;
        const bool game = t->HasGameToday(false);
        const QString notEnough = tr("Not enough players to create a proper lineup.");
        if (m_bActive && m.m_bOwnLineups)
        {
            if (!game)
                return false;
            if (!m_bSeveral)
                StopOnLineup(tr("Your lineup has open spots. Please review your lineup."));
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
        // A place nobody on the roster can take (one fit goalie: the backup's)
        // is no work done: the morning's other checks still reach the manager.
        return m_Stop.has_value() || !t->HasIncompleteLines(false);
    }

    // The lineup the assistant keeps: mended at once; the run stops on a game
    // day for which he cannot dress one the club may send out, and once that
    // day when he leaves a place of the lines open that nobody fit can take.
    // For a human manager who is not at the keys the computer makes the roster
    // moves first; the one at the keys hears once that game day, on the other
    // manager's lineup, when that club still cannot dress a team.
    void AssistantLineup(bool game)
    {
        // A manager who is not at the keys cannot make the roster moves his
        // assistant asks for: the computer makes them for him.
        bool mended = t->AssistantMendLineup(ActingManager());
        if (!mended && !m_bActive)
        {
            t->KiCheckRoster(ActingManager());
            mended = t->AssistantMendLineup(ActingManager());
        }
        if (!mended)
        {
            if (!game)
                return;
            const QString text = WithFaults(tr("Not enough players to create a proper lineup."));
            if (m_bActive)
                StopOnLineup(text);
            else if (TellOnceToday(kOtherManagersLineup, t->GetId()))
                StopOnLineup(QStringLiteral("%1, %2:\n").arg(m.GetFullName(), t->GetFullName(-1)) + text);
            else
                return;
            t->m_iInjuredPlayerToReport = -1;
            return;
        }
        const QStringList open = LineupOpenSpots(*t);
        if (open.isEmpty())
        {
            // A place that opens again is told again.
            ForgetTold(Kind::OpenSpots, t->GetId());
            return;
        }
        if (!game || !m_bActive || !TellOnceToday(Kind::OpenSpots, t->GetId()))
            return;
        StopOnRoster(tr("Your assistant cannot fill every spot of the lineup:") + QLatin1Char('\n') +
                     open.join(QLatin1Char('\n')));
    }
    // The message and what keeps the lineup from going out, a line each
    // (messages are plain text).
    QString WithFaults(const QString& text) const
    {
        const QStringList faults = t->GetLineupFaults();
        return faults.isEmpty() ? text : text + QLatin1Char('\n') + faults.join(QLatin1Char('\n'));
    }

    // A dressed player cannot play.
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
                StopOnLineup(tr("Your lineup contains injured players. Please review your lineup."));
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
        return m_Stop.has_value() || !t->HasIncompleteLines(false);
    }

    // A lineup the manager keeps himself that cannot go out as it stands on a
    // game day: more players dressed than the rules allow, a player in the
    // lines who is not dressed or no longer at the club (a trade, Dress
    // Player), a skater in goal, a player on two lines. The assistant mends
    // such a lineup himself.
    bool LineupFaults()
    {
        if (!t || !m_bPhaseOk || !t->HasGameToday(false) || t->GetLineupFaults().isEmpty())
            return false;
        if (!(m_bActive && m.m_bOwnLineups))
        {
            AssistantLineup(true);
            return true;
        }
        if (m_bSeveral)
            return false;
        StopOnLineup(WithFaults(tr("Your lineup cannot be played as it stands. Please review your lineup.")));
        return true;
    }

    // A lineup that may go out but dresses fewer players than the rules and
    // the fit roster allow. A manager who keeps it himself is told once on the
    // game day what is missing, and may play it so.
    bool ShortLineup()
    {
        if (!t || !m_bPhaseOk || !t->HasGameToday(false) || !t->GetLineupFaults().isEmpty())
            return false;
        if (!(m_bActive && m.m_bOwnLineups))
        {
            // The assistant dresses the full lineup himself; the day's other
            // checks go on.
            if (!t->IsDressedInFull() || !t->StartsTheBestGoalie())
                AssistantLineup(true);
            return m_Stop.has_value();
        }
        if (m_bSeveral)
            return false;
        const QStringList shortfalls = t->GetDressingShortfalls();
        if (shortfalls.isEmpty() || !TellOnceToday(Kind::ShortLineup, t->GetId()))
            return false;
        StopOnLineup(tr("Your lineup is not complete for today's game:") + QLatin1Char('\n') +
                     shortfalls.join(QLatin1Char('\n')));
        return true;
    }

    // The roster limits. broken() tests the limit, repair() is the computer's.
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
            tr("Too many players on the Active Roster"));
    }
    bool ProtectedTooLarge()
    {
        const bool applies = r && t && r->GetProtectedListSize() > 0;
        return Limit(
            applies, [this] { return t->CountProtectedListPlayers() > r->GetProtectedListSize(); },
            [this] { t->KiClearPlayerProtectedList(); }, m.m_bOwnRosterMoves,
            tr("Too many players on the Protected List"));
    }
    bool CapExceeded()
    {
        const bool applies = r && t && m_bPhaseOk && r->GetSalaryCap() > 0;
        return Limit(
            applies, [this] { return r->GetSalaryCap() > 0 && t->GetCapRoom() < 0; },
            [this] { t->KiCheckRoster(ActingManager()); }, m.m_bOwnRosterMoves || m.m_bOwnTrades,
            tr("Your Payroll exceeds the Salary Cap"));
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
            m.m_bOwnRosterMoves, tr("Your Payroll is below the Salary Floor"));
    }
    bool TooManyForeigners()
    {
        return Limit(
            t && l && m_bPhaseOk, [this] { return !t->IsForeignerLimitKept(); },
            [this] { t->KiCheckRoster(ActingManager()); }, m.m_bOwnRosterMoves,
            tr("Too many foreigners on the Active Roster"));
    }
    bool TooFewProspects()
    {
        const QString text =
            r ? tr("You need a least %1 player(s) under the age of %2").arg(r->m_iMinProspects).arg(r->m_iProspectsAge)
              : QString();
        return Limit(
            t && l && m_bPhaseOk, [this] { return !t->HasMinimumProspects(); },
            [this] { t->KiCheckRoster(ActingManager()); }, m.m_bOwnRosterMoves, text,
            tr("Insufficient number of prospects!"));
    }

    // The player hurt today.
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
        const QString text = dayToDay ? tr("%1 has a day-to-day injury! Please check your lineup.")
                                      : tr("%1 is injured! Please check your lineup.");
        t->m_iInjuredPlayerToReport = -1;
        StopOnLineup(text.arg(PlayerName(id)));
        return true;
    }
    bool Injury() { return HurtNote(false); }
    bool DayToDayInjury() { return HurtNote(true); }

    // Back from the injury list.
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
            StopOnRoster(tr("%1 is ready to return from the injury list!").arg(PlayerName(id)));
        }
        return true;
    }
    bool ReturnedFromList()
    {
        if (!t || !m.m_bBreakDisabledList || t->m_iHealthyOnInjuryListId < 0 || !m.m_bOwnLineups ||
            !m_bActive || m_bSeveral)
            return false;
        const int id = std::exchange(t->m_iHealthyOnInjuryListId, -1);
        StopOnRoster(tr("%1 has returned from the injury list!").arg(PlayerName(id)));
        return true;
    }

    // Players who cleared waivers wait for a release decision, one at a time.
    bool ClearedWaivers()
    {
        if (!t || t->m_lReleaseDecisions.isEmpty() || !m_bActive)
            return false;
        if (Keeps(m.m_bOwnRosterMoves))
        {
            CPlayer* first = t->m_lReleaseDecisions.takeFirst();
            Stop(Screen::ReleaseDecision, QString(), QString());
            m_Stop->playerId = first ? first->m_iId : -1;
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

    // A new personal message that asks the manager to act. A note that asks
    // nothing of him waits in his inbox without stopping the run, and the news
    // page opens on the message that stopped it.
    bool PersonalMessage()
    {
        if (!m_bActive || !t || !m.m_bBreakMessage || !t->m_bNewsArrived || m_bSeveral)
            return false;
        t->m_bNewsArrived = false;
        const int number = MessageToActOn();
        if (number < 0)
            return false;
        Stop(Screen::ManagerNews, tr("Attention!"), tr("Please check your PMs!"), false);
        m_Stop->messageNumber = number;
        return true;
    }

    bool Released()
    {
        if (!m_bActive || m.GetManagerStatus() != CPersonnel::kManagerDismissed || m_bSeveral)
            return false;
        if (t)
            t->m_bNewsArrived = false;
        m.SetManagerStatus(0);
        Stop(Screen::ManagerNews, tr("Attention!"), tr("You have been released!"), false);
        return true;
    }

    bool TradeProposal()
    {
        if (!t || !m.m_bBreakTradeProposal || !t->m_bInboxMessageArrived || !Keeps(m.m_bOwnTrades))
            return false;
        t->m_bInboxMessageArrived = false;
        Stop(Screen::ManagerNews, tr("Attention!"), tr("You have received a trade offer. Please check your pms!"),
             false);
        return true;
    }

    // The parent organisation called a player up or sent one down.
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
        const QString text = calledUp ? tr("%1 was called up to %2! Please check your roster.").arg(player, club)
                                      : tr("%1 has sent down %2! Please check your roster.").arg(club, player);
        note = -1;
        Stop(Screen::Roster, tr("Attention!"), text, false);
        return true;
    }
    bool CalledUp() { return t && AffiliateMove(t->m_iLastCalledUpId, true); }
    bool SentDown() { return t && AffiliateMove(t->m_iLastSentDownId, false); }

    bool ProtectionDay()
    {
        if (!m_bActive || !t || !HasEvent(CLeagueEvent::TypeProtectionLists) || !t->m_lProtectedList.isEmpty() ||
            t->m_bExpansionClub)
            return false;
        Stop(Screen::ProtectPlayers, tr("Expansion Draft!"), tr("Please select the players you want to protect."));
        return true;
    }

    bool ReleaseDay()
    {
        // Told once: the manager picks his releases on the screen, and the next
        // pass of the day goes on.
        if (!m_bActive || !t || !HasEvent(CLeagueEvent::TypeReleaseDay) ||
            !TellOnceToday(Kind::ReleaseDay, t->GetId()))
            return false;
        Stop(Screen::RemovePlayers, tr("Release Players!"), tr("Please select the players you want to release."));
        return true;
    }

    bool InitialDraft()
    {
        const CDraft* draft = l ? DATABASE::GetDraft(l->m_iCurrentDraftId) : nullptr;
        if (!m_bActive || !t || !draft || draft->m_bFinished || !HasEvent(CLeagueEvent::TypeInitialDraft) ||
            !m.m_bOwnDraft)
            return false;
        Stop(Screen::Draft, tr("Initial Draft!"), tr("The Initial Draft is today. Please finish the draft."));
        m_Stop->draftId = l->m_iCurrentDraftId;
        return true;
    }

    bool ExpansionDraft()
    {
        const CDraft* draft = l ? l->GetExpansionDraft() : nullptr;
        if (!m_bActive || !t || !draft || draft->m_bFinished || !HasEvent(CLeagueEvent::TypeExpansionDraft) ||
            !m.m_bOwnDraft)
            return false;
        Stop(Screen::None, tr("Expansion Draft!"), tr("The Expansion Draft is today. Please finish the draft."));
        m_Stop->draftId = draft->GetId();
        return true;
    }

    bool DraftDay()
    {
        if (!m_bActive || !l || !m.m_bBreakDraftDay || (l->GetDraftOneId() < 0 && l->GetDraftTwoId() < 0) ||
            !HelperOrDefault().IsDraftDayForManager(m) || !m.m_bOwnDraft)
            return false;
        int open = -1;
        for (int id : {l->GetDraftOneId(), l->GetDraftTwoId()})
        {
            const CDraft* draft = DATABASE::GetDraft(id);
            if (draft && (draft->GetCurrentRound() < draft->GetRounds() || draft->m_usPick > 0))
            {
                open = draft->GetId();
                break;
            }
        }
        Stop(Screen::Draft, tr("Attention!"),
             tr("It's draft day in the %1. Please finish the draft.").arg(l->GetAbbreviation()), false);
        m_Stop->draftId = open;
        return true;
    }

    bool ContractMaximum()
    {
        const bool applies = m_bActive && r && t && r->GetContractMaximum() > 0;
        return Limit(
            applies, [this] { return t->CountContractedPlayers(true) > r->GetContractMaximum(); },
            [this] { t->ReduceToContractMaximum(); }, m.m_bOwnRosterMoves, tr("Contract Maximum limit exceeded"));
    }

    CPersonnel& m;
    bool m_bActive;
    const MorningChecks::Kinds& m_Skip;
    CTeam* t = nullptr;
    CLeague* l = nullptr;
    CRules* r = nullptr;
    bool m_bSeveral = false;
    bool m_bPhaseOk = false;
    Kind m_Kind = MorningStop::KindCount;
    std::optional<MorningStop> m_Stop;
};

// The expansion draft the league's clubs protect players for.
CDraft* ProtectionDraft(const CLeague& league)
{
    for (CDraft* draft : g_Drafts)
        if (draft && draft->m_bExpansionDraft && !draft->m_bFinished &&
            draft->m_iExpansionLeagueId == league.GetId())
            return draft;
    return league.GetExpansionDraft();
}
} // namespace MorningChecksLocal

using namespace MorningChecksLocal;

std::optional<MorningStop> MorningChecks::Run(CPersonnel& manager, bool active, const Kinds& skip)
{
    return Chain(manager, active, skip).Run();
}

void MorningChecks::Answer(const MorningStop& stop, CPersonnel& manager)
{
    CTeam* t = DATABASE::GetTeam(manager.m_iTeamId);
    if (!t)
        return;
    CLeague* l = DATABASE::GetLeague(t->GetLeagueId());
    switch (stop.kind)
    {
    case Kind::OpenSpots:
    case Kind::InjuredInLineup:
    case Kind::LineupFaults:
    case Kind::ShortLineup:
    case Kind::Injury:
    case Kind::DayToDayInjury:
        if (!t->AssistantMendLineup(ActingManager()))
            t->KiCheckRoster(ActingManager());
        break;
    case Kind::WaiverLost:
    case Kind::WaiverWon:
    case Kind::RosterTooLarge:
    case Kind::CapExceeded:
    case Kind::TooManyForeigners:
    case Kind::TooFewProspects:
    case Kind::ReadyToReturn:
    case Kind::ReturnedFromList:
    case Kind::CalledUp:
    case Kind::SentDown:
        t->KiCheckRoster(ActingManager());
        break;
    case Kind::BelowFloor:
        t->KiLiftPayrollToFloor(ActingManager());
        t->KiCheckRoster(ActingManager());
        break;
    case Kind::ProtectedTooLarge:
        t->KiClearPlayerProtectedList();
        break;
    case Kind::ContractMaximum:
        t->ReduceToContractMaximum();
        break;
    case Kind::ClearedWaivers:
        if (CPlayer* p = DATABASE::GetPlayer(stop.playerId))
            t->ReleasePlayer(p, true);
        break;
    case Kind::ProtectionDay:
        if (CDraft* draft = l ? ProtectionDraft(*l) : nullptr)
            t->KiSetProtectedList(draft, false);
        break;
    case Kind::InitialDraft:
    case Kind::DraftDay:
        // The day's work leaves the draft of a manager who picks himself to
        // him: held now, his picks from his own draft list, it would
        // otherwise stay unrun.
        for (int id : {stop.draftId, l ? l->GetDraftOneId() : -1, l ? l->GetDraftTwoId() : -1,
                       l ? l->m_iCurrentDraftId : -1})
            if (CDraft* draft = DATABASE::GetDraft(id); draft && draft->IsRunningToday())
                DraftRoomMoves::RunThroughForAbsentManager({draft, l, t, &manager});
        break;
    default:
        // A notice (a message, the extension window, the release day, a draft
        // the day's work makes the picks of) asks nothing of the computer.
        break;
    }
}

int MorningChecks::RunAnswered(CPersonnel* acting)
{
    int answered = 0;
    const QList<CPersonnel*> humans = g_HumanManagers;
    for (CPersonnel* human : humans)
    {
        if (!human)
            continue;
        Kinds skip;
        while (std::optional<MorningStop> stop = Run(*human, human == acting, skip))
        {
            Answer(*stop, *human);
            ++answered;
            skip.set(stop->kind);
        }
    }
    return answered;
}
