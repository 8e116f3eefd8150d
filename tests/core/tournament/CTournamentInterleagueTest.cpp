#include "core/tournament/CompetitionTestSupport.h"

namespace
{
class CTournamentInterleague : public CompetitionWorld
{
};

TEST_F(CTournamentInterleague, HostAndMemberCompetitionWinners)
{
    CLeague* other = AddLeague();
    CTeam* host = AddClub(50);
    CTeam* beaten = AddClub(40);
    CTeam* t = AddClub(30, -1, -1, other);
    CTeam* u = AddClub(20, -1, -1, other);
    CTournament* first = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal);
    first->m_vFinal = {host->m_iId, 3, beaten->m_iId, 2};
    CTournament* second = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal, other);
    second->m_vFinal = {u->m_iId, 0, t->m_iId, 3};
    CTournament* undecided = AddCompetition(CTournament::KindPlayoffs, CTournament::RoundFinal, other);
    CTournament* cup = AddCompetition(CTournament::KindInterleague, CTournament::RoundSemifinals);
    cup->m_iHostTeam = host->m_iId;
    cup->m_lMemberCompetitions = {first->m_iId, 77, second->m_iId, undecided->m_iId};
    cup->m_lMemberLeagues = {other->m_iId};
    cup->m_lParticipants = {u->m_iId};
    cup->CalculateParticipants();
    EXPECT_EQ(cup->m_lParticipants, (QList<int>{host->m_iId, beaten->m_iId, t->m_iId}))
        << "the host's own final sends its loser; member leagues are not asked";
}

TEST_F(CTournamentInterleague, AnEqualShareOfEveryMemberLeague)
{
    CLeague* second = AddLeague();
    CLeague* third = AddLeague();
    const QList<CTeam*> a = AddClubs(4);
    const QList<CTeam*> b = AddClubs(4, -1, -1, second);
    const QList<CTeam*> c = AddClubs(4, -1, -1, third);
    CTournament* cup = AddCompetition(CTournament::KindInterleague, CTournament::RoundQuarterfinals);
    cup->m_iFirstRoundTeams = 8;
    cup->m_lMemberLeagues = {m_pLeague->m_iId, 99, second->m_iId, third->m_iId};
    cup->CalculateParticipants();
    EXPECT_EQ(cup->m_lParticipants, Ids(a.mid(0, 2)) + Ids(b.mid(0, 2)) + Ids(c.mid(0, 2)))
        << "8 places over 4 named leagues: 2 each, the missing league sends none";
    cup->m_lMemberLeagues.clear();
    cup->CalculateParticipants();
    EXPECT_TRUE(cup->m_lParticipants.isEmpty()) << "no members, no division by zero";
}
} // namespace
