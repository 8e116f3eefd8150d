/*
 * Checks and carries out a coach's changes to his club's lines, from one slot to a set-up of the
 * whole organisation. Execute first asks Offered whether the move is possible at all, then Check
 * whether there is a reason to refuse it, and changes the club only after both pass. Offered also
 * protects the later steps, which use the club, unit, slot and player without testing them again.
 * A move that goes through ends in one world change report.
 */
#include "core/transactions/LineupMoves.h"
#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/OrganisationMoves.h"
#include "core/world/CWorld.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>

namespace LineupMovesLocal
{
// The texts keep the context the translations file them under.
struct LinesText
{
    Q_DECLARE_TR_FUNCTIONS(LineupScreen)
};

using U = CTeam::LineUnit;
using Setter = void (CTeam::*)(int, uint16_t);

// The club's setter of each unit's slots.
Setter SetterOf(U unit)
{
    // Units without a case of their own get the goalie setter, so the unit must have passed
    // SlotExists before this is called.
    switch (unit)
    {
    case U::LinesForwards:
        return &CTeam::SetOffenceLineSlot;
    case U::LinesDefence:
        return &CTeam::SetDefenceLineSlot;
    case U::LinesPowerPlay54:
        return &CTeam::SetPowerPlayOnePlayer;
    case U::LinesPowerPlay53:
        return &CTeam::SetPowerPlayTwoPlayer;
    case U::LinesPenaltyKill45:
        return &CTeam::SetPenaltyKillOnePlayer;
    case U::LinesPenaltyKill35:
        return &CTeam::SetPenaltyKillTwoPlayer;
    case U::LinesFourOnFour:
        return &CTeam::SetFourOnFourPlayer;
    case U::LinesExtraAttackers:
        return &CTeam::SetExtraAttackerPlayer;
    case U::LinesShootout:
        return &CTeam::SetShootoutPlayer;
    default:
        return &CTeam::SetGoaliePlayer;
    }
}

// The unit is tested before it is used to ask for the slot count, and the club must not be null. A
// unit with 3 slots accepts 0 to 2.
bool SlotExists(const LineupMoves::Move& m)
{
    return m.unit >= 0 && m.unit < CTeam::LineUnitCount && m.slot >= 0 && m.slot < m.club->GetLineSlotCount(m.unit);
}

// Whether the page could offer the move at all.
bool Offered(const LineupMoves::Move& m)
{
    using K = LineupMoves::Kind;
    // This comes first because it rejects a null club, which SlotExists would dereference.
    if (!LineupMoves::MayEdit(m.club, m.manager))
        return false;
    switch (m.kind)
    {
    case K::Place:
        return SlotExists(m) && DATABASE::GetPlayer(m.player);
    case K::ClearSlot:
        return SlotExists(m);
    default:
        return true;
    }
}

// The assistant builds on the full dressed team the rules allow, the best
// goalie among them; any other set he dresses anew before he draws up the
// lines. Too few dressed even then: his dressing stays, the lines do not
// change, and false says so.
bool AssistantLines(CTeam& club)
{
    // Unfit players come out before the count, so that they cannot make the dressed team look
    // complete.
    club.UndressUnfitPlayers();
    if (!club.HasMinimumDressed() || !club.IsDressedInFull())
    {
        club.AutoDressPlayers();
        club.DressTheBestGoalie();
        if (!club.HasMinimumDressed())
            return false;
    }
    club.AskAssistantLines(nullptr);
    return true;
}
} // namespace LineupMovesLocal

using namespace LineupMovesLocal;

namespace LineupMoves
{
bool MayEdit(const CTeam* club, const CPersonnel* manager)
{
    if (!club || !manager)
        return false;
    // The affiliate test runs one way: a manager may edit the farm of his club, but a farm's
    // manager may not edit the parent club through it.
    return manager->GetTeamId() == club->m_iId || (manager->IsCommissionerMode() && HasSeveralHumanManagers()) ||
           club->IsAffiliate(manager->GetTeamId());
}

QString Check(const Move& m)
{
    // An empty text here does not mean the move is allowed, so Execute tests Offered separately.
    if (!Offered(m))
        return QString();
    switch (m.kind)
    {
    case Kind::Place:
        // The player can be used without a null check because Offered has already found him.
        if (m.unit == U::LinesGoalies && DATABASE::GetPlayer(m.player)->IsSkater())
            return LinesText::tr("Not possible to assign a skater.");
        break;
    case Kind::AskAssistant:
        if (!DATABASE::GetPersonnel(m.club->GetAssistantCoachIndex()))
            return LinesText::tr("No Assistant Coach available!");
        if (!m.club->IsRosterComplete())
            return LinesText::tr("Not enough players to create lineup!");
        break;
    default:
        break;
    }
    return QString();
}

Outcome Execute(const Move& m)
{
    if (!Offered(m) || !Check(m).isEmpty())
        return {};
    CTeam& club = *m.club;
    Outcome done{true, QString()};
    WorldChange change = WorldChange::Lines;
    switch (m.kind)
    {
    case Kind::Place:
        (club.*SetterOf(m.unit))(m.player, static_cast<uint16_t>(m.slot));
        break;
    case Kind::ClearSlot:
        club.ClearLineSlot(m.unit, m.slot);
        break;
    case Kind::ClearLines:
        for (int u = 0; u < CTeam::LineUnitCount; ++u)
            for (int i = 0; i < club.GetLineSlotCount(static_cast<U>(u)); ++i)
                club.ClearLineSlot(static_cast<U>(u), i);
        break;
    case Kind::AskAssistant:
        // Falling short still counts as a move made, because the players may have been dressed
        // anew; the message tells the coach that the lines stayed.
        if (!AssistantLines(club))
            done.message = LinesText::tr("Not enough players dressed!");
        break;
    case Kind::SetupOrganisation:
    case Kind::SetupRosters:
    {
        // The snapshot must precede the set-up, as the message is worked out from where the
        // players stood before.
        const OrganisationMoves::Places before = OrganisationMoves::Snapshot(club);
        club.SetupOrganisation(false, m.manager);
        if (m.kind == Kind::SetupRosters)
            club.KiCheckRoster(m.manager);
        // The lines are drawn up last, after the set-up and any roster check have settled who is
        // on the club.
        club.AutoLineup();
        if (m.kind == Kind::SetupRosters)
        {
            club.m_iInjuredPlayerToReport = -1;
            club.m_bInjuryReturnDue = false;
        }
        done.message = OrganisationMoves::MessageText(OrganisationMoves::Describe(before));
        change = WorldChange::Rosters;
        break;
    }
    }
    ReportWorldChange(change);
    return done;
}

void ReadInjuryReport(CTeam& club)
{
    // -1 stands for no injured player to report.
    club.m_iInjuredPlayerToReport = -1;
}
} // namespace LineupMoves
