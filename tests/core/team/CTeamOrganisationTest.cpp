/*
 * Checks how a club looks after its players, numbers, picks and limits against a small world built
 * anew for each test. Add puts a man on the club's playing side and into its organisation at once,
 * so a release can be read from a franchise id of -1. The tests then change a rule or a field,
 * call the club's method and read the state back. Many of them go on in the same world from one
 * step or table row to the next, so the order of the steps matters and a row has to clear what
 * would disturb the one after it.
 */
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/TeamDraftPicks.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "support/ClubTest.h"

namespace
{
class CTeamOrganisation : public ClubTest
{
protected:
    // The limits under test live in these rules, so each test gets its own set, attached to the
    // league before its body runs.
    void SetUp() override { m_pRules = m_World.AddRules(m_pLeague); }
    // The birth date is only a default: the over-age test replaces it after the call.
    CPlayer* Add(const char* lastName, double ability, double potential = 0)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, QStringLiteral("Ola"), QString::fromUtf8(lastName));
        p->m_dAbility = ability;
        p->m_dPotential = potential;
        p->m_aAttributes[CPlayer::AttrAging] = 30; // still growing: his potential counts
        p->SetBirthDate(1990, 5, 1);
        // These three steps belong together: the team id says where he plays, the franchise id who
        // holds him, and the list is what the over-age test counts. Leave one out and the world
        // contradicts itself.
        p->SetTeamId(m_pTeam->m_iId);
        p->SetFranchiseTeamId(m_pTeam->m_iId);
        m_pTeam->AddToFranchiseRoster(p);
        return p;
    }
    // Fields not set here keep their defaults; date, clubs and the played flag are what tells the
    // games of these tests apart.
    static CGame Game(const QDate& date, int home, int away, bool played)
    {
        CGame game;
        game.m_dDate = date;
        game.m_iHomeTeam = home;
        game.m_iAwayTeam = away;
        game.m_bPlayed = played;
        return game;
    }
    // Restricted free agents, money for a top contract and every pick of the
    // coming drafts: all an offer sheet needs but the owner's word.
    void ReadyForOfferSheets()
    {
        m_pRules->SetRestrictedFreeAgents(true);
        // A cap of 0 means no cap, so the refusal for lack of money further down comes from the
        // budget and the contract basis.
        m_pRules->SetSalaryCap(0);
        m_pTeam->m_iBudget = 50000000;
        m_pLeague->m_aiContractBasis[0] = 1000000;
        // The record list hands out the id by which the league finds the draft. The list keeps the
        // raw pointer, and nothing here deletes it.
        auto* draft = new CDraft();
        draft->m_iId = g_Drafts.append(draft);
        draft->SetRounds(2);
        draft->SetDateYMD(2014, 6, 27);
        m_pLeague->m_iDraftOneId = draft->m_iId;
        // Done last, when the draft has its rounds and date and the league points to it.
        m_pTeam->ResetDraftPicks(false);
    }
    CRules* m_pRules = nullptr;
};
} // namespace

TEST_F(CTeamOrganisation, NextGameOfLeagueAndCompetitions)
{
    const int us = m_pTeam->m_iId;
    CTeam* other = m_World.AddTeam(m_pLeague);
    CTournament* cup = m_World.AddTournament();
    // One played game on each side, home and away, so neither list can offer a next game yet.
    m_pLeague->m_vSchedule = {Game(QDate(2013, 10, 1), us, other->m_iId, true)};
    cup->m_vGames = {Game(QDate(2013, 9, 1), other->m_iId, us, true)};
    EXPECT_EQ(m_pTeam->GetNextGame(), nullptr) << "every game played";

    m_pLeague->m_vSchedule.append(Game(QDate(2013, 10, 8), other->m_iId, us, false));
    // Three days earlier than the club's own game, so a search that forgot to look at the clubs
    // would return this one.
    m_pLeague->m_vSchedule.append(Game(QDate(2013, 10, 5), other->m_iId, 7, false)); // not ours
    cup->m_vGames.append(Game(QDate(2013, 10, 8), us, other->m_iId, false));
    EXPECT_EQ(m_pTeam->GetNextGame(), &m_pLeague->m_vSchedule[1]) << "a league game first on the same date";
    // Appended behind a cup game of 8 October, yet it must win with 7 October: the date decides,
    // not the place in the list. The result points into the list, and an append may move its
    // elements, so the method is asked anew each time.
    cup->m_vGames.append(Game(QDate(2013, 10, 7), us, other->m_iId, false));
    EXPECT_EQ(m_pTeam->GetNextGame(), &cup->m_vGames[2]);
}

TEST_F(CTeamOrganisation, JerseyNumbersPlaceAndAbbreviations)
{
    // 0 is a number like the others here, not a sign for having none.
    EXPECT_TRUE(m_pTeam->IsJerseyNumberFree(0));
    CPlayer* p = Add("Berg", 50);
    p->SetJerseyNumber(0);
    EXPECT_FALSE(m_pTeam->IsJerseyNumberFree(0));
    EXPECT_TRUE(m_pTeam->IsJerseyNumberFree(12));
    p->SetTeamId(-1); // his number leaves with him
    EXPECT_TRUE(m_pTeam->IsJerseyNumberFree(0));

    m_pTeam->SetLeaguePlace(3, 1, 2);
    EXPECT_EQ(m_pTeam->m_iLeagueId, 3);
    EXPECT_EQ(m_pTeam->m_iConferenceId, 1);
    EXPECT_EQ(m_pTeam->m_iDivisionId, 2);

    m_pTeam->m_sAbbreviation = QStringLiteral("TRO");
    m_pTeam->m_sAbbreviationKey = QStringLiteral("TRO");
    // Two changes in a row show that former abbreviations pile up oldest first (TRO, then TRM),
    // while the key stays at TRO however often the visible one changes.
    m_pTeam->ChangeAbbreviation(QStringLiteral("TRM"));
    m_pTeam->ChangeAbbreviation(QStringLiteral("TRS"));
    EXPECT_EQ(m_pTeam->m_sAbbreviation, QStringLiteral("TRS"));
    EXPECT_EQ(m_pTeam->m_sSeasonAbbreviation, QStringLiteral("TRS"));
    EXPECT_EQ(m_pTeam->m_lFormerAbbreviations, (QStringList{QStringLiteral("TRO"), QStringLiteral("TRM")}));
    EXPECT_EQ(m_pTeam->m_sAbbreviationKey, QStringLiteral("TRO"));
}

// A man who joins the club wearing a number one of its players already wears
// takes another one (his wish turned around); a free number, or one worn only
// by a man who no longer plays, he keeps.
TEST_F(CTeamOrganisation, ANewcomerWearingATakenNumberTakesAnother)
{
    struct Case
    {
        const char* name;
        int worn;      // by the club's man already there
        bool inactive; // that man no longer plays
        int expected;  // the newcomer's number
    };
    for (const Case& c : {Case{"14 is taken", 14, false, 41}, Case{"14 is free", 20, false, 14},
                          Case{"worn by a man who no longer plays", 14, true, 14}})
    {
        SCOPED_TRACE(c.name);
        CPlayer* there = Add("Lie", 50);
        there->SetJerseyNumber(static_cast<uint16_t>(c.worn));
        there->m_bInactive = c.inactive;
        CPlayer* newcomer = m_World.AddPlayer();
        newcomer->m_iPreferredNumber = 14;
        // He wears 14 while he has no club, so it is the joining itself that has to notice the
        // clash.
        newcomer->SetJerseyNumber(14);
        newcomer->SetTeamId(m_pTeam->m_iId);
        EXPECT_EQ(newcomer->GetJerseyNumber(), c.expected);
        // Both leave so that their numbers are free again. Otherwise Lie of the first row would
        // still wear 14, and the second row, where 14 should be free, would give 41.
        newcomer->SetTeamId(-1);
        there->SetTeamId(-1);
    }
}

// Numbers are the club's, not the organisation's: a man sent to the farm club
// keeps the number a man of the parent club wears, since they never dress
// together; called up, he takes another.
TEST_F(CTeamOrganisation, AFarmedOutManSharesANumberWithTheParentClubUntilHisCallUp)
{
    CTeam* farm = m_World.AddTeam(m_World.AddLeague());
    farm->m_aiAffiliates[0] = m_pTeam->m_iId;
    CPlayer* there = Add("Lie", 50);
    there->SetJerseyNumber(14);
    CPlayer* down = Add("Moe", 40);
    down->m_iPreferredNumber = 14;
    // He starts with 20 because Lie already wears 14 in the same club.
    down->SetJerseyNumber(20);
    down->SetTeamId(farm->m_iId);
    down->AssignJerseyNumber(true);
    EXPECT_EQ(down->GetJerseyNumber(), 14) << "on the farm his own number is free";
    EXPECT_EQ(there->GetJerseyNumber(), 14);
    // No call of AssignJerseyNumber is needed this time: joining the club settles the clash, 14
    // becoming 41.
    down->SetTeamId(m_pTeam->m_iId);
    EXPECT_EQ(down->GetJerseyNumber(), 41) << "called up, he turns it around";
    EXPECT_EQ(there->GetJerseyNumber(), 14) << "the man who wore it keeps it";
}

// The over-age limit keeps the strongest of the old players, whether it is
// applied to a new game (this season's ages) or a new season (next season's).
TEST_F(CTeamOrganisation, TheWeakestOverAgePlayersAreReleased)
{
    // Ages go by this year: born in 1992 makes 21 in 2013, and a man at the maximum age already
    // counts as over age.
    m_Date.World().m_iSeasonYear = 2013;
    m_pRules->SetMaxAge(21);
    m_pRules->SetOverAgeSlots(3);
    struct Old
    {
        const char* name;
        double ability;
    } const olds[] = {{"Aas", 60}, {"Bø", 55}, {"Dahl", 70}, {"Eng", 65}, {"Fjell", 50}};
    QList<CPlayer*> players;
    for (const Old& o : olds)
    {
        CPlayer* p = Add(o.name, o.ability);
        p->SetBirthDate(1992, 3, 1); // 21 this season: exactly the maximum age
        players.append(p);
    }
    CPlayer* young = Add("Gran", 10);
    young->SetBirthDate(1993, 3, 1); // 21 only next season

    // Two methods differ only in one capital letter: ReleaseOveragePlayers takes this season's
    // ages, ReleaseOverAgePlayers next season's. Here five men are 21 and three may stay, so 50
    // and 55 go. Gran is 20 and stays although he is the weakest of all.
    m_pTeam->ReleaseOveragePlayers();
    auto released = [](const CPlayer* p) { return p->GetFranchiseTeamId() == -1; };
    EXPECT_TRUE(released(players[1]));
    EXPECT_TRUE(released(players[4]));
    EXPECT_FALSE(released(players[0]) || released(players[2]) || released(players[3]));
    EXPECT_FALSE(released(young));
    EXPECT_EQ(m_pTeam->m_lPlayers.size(), 4);

    // Next season the young one is over age too and the weakest of four.
    m_pTeam->ReleaseOverAgePlayers();
    EXPECT_TRUE(released(young));
    EXPECT_FALSE(released(players[0]));

    // An allowance of 0 means no limit.
    m_pRules->SetOverAgeSlots(0);
    // With a maximum age of 10 everybody is over age, so only the allowance of 0 can explain that
    // nobody has to go.
    m_pRules->SetMaxAge(10);
    m_pTeam->ReleaseOverAgePlayers();
    EXPECT_FALSE(released(players[0]));
}

TEST_F(CTeamOrganisation, OfferSheetReadinessByPatience)
{
    ReadyForOfferSheets();
    CPersonnel* owner = m_World.AddStaff(CPersonnel::RoleOwner, m_pTeam->m_iId);
    struct Case
    {
        const char* name;
        int patience;
        double draw;
        bool ready;
    } const cases[] = {
        {"patience 9, lowest draw", 9, 0.0, false},         {"patience 10, a draw of 0", 10, 0.0, true},
        {"patience 10, the next draw up", 10, 0.01, false}, {"patience 16, a draw of a half", 16, 0.5, true},
        {"patience 16, above a half", 16, 0.51, false},     {"patience 22, highest draw", 22, 1.0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        owner->m_iFinancialPatience = static_cast<uint16_t>(c.patience);
        // The draw is scripted anew for each row, just before the call that uses it.
        g_Random.ScriptReals({c.draw});
        m_pTeam->KiUpdateOfferSheetReadiness();
        EXPECT_EQ(m_pTeam->m_bOfferSheetReady, c.ready);
    }
}

TEST_F(CTeamOrganisation, OfferSheetsNeedRestrictedFreeAgentsMoneyAndTheClubsOwnPicks)
{
    ReadyForOfferSheets(); // picks of 2014 to 2017; the season is 2013
    // Without an owner nobody says no.
    m_pTeam->KiUpdateOfferSheetReadiness();
    EXPECT_TRUE(m_pTeam->m_bOfferSheetReady);

    TeamDraftPicks::SetPickOwner(*m_pTeam, 2014, 1, 5);
    m_pTeam->KiUpdateOfferSheetReadiness();
    EXPECT_FALSE(m_pTeam->m_bOfferSheetReady) << "next season's first-round pick is traded";
    // Each obstacle is taken away before the next one is set up, so that every refusal has a
    // single cause.
    TeamDraftPicks::SetPickOwner(*m_pTeam, 2014, 1, m_pTeam->m_iId);

    // 40,000,000 is still below the budget of 50,000,000, so the check asks for more than a budget
    // that exceeds the basis.
    m_pLeague->m_aiContractBasis[0] = 40000000;
    m_pTeam->KiUpdateOfferSheetReadiness();
    EXPECT_FALSE(m_pTeam->m_bOfferSheetReady) << "no money for a top contract";
    m_pLeague->m_aiContractBasis[0] = 1000000;

    m_pRules->SetRestrictedFreeAgents(false);
    m_pTeam->KiUpdateOfferSheetReadiness();
    EXPECT_FALSE(m_pTeam->m_bOfferSheetReady);
}

TEST_F(CTeamOrganisation, ContractMaximumReleasesTheLeastPotential)
{
    m_pRules->SetContractMaximum(3);
    CPlayer* a = Add("Aune", 20, 70);
    CPlayer* b = Add("Lie", 20, 40);
    CPlayer* c = Add("Haug", 20, 40); // ties by last name: Haug goes before Lie
    CPlayer* d = Add("Moe", 20, 90);
    CPlayer* e = Add("Nes", 20, 30);
    CPlayer* tryout = Add("Ek", 20, 10);
    tryout->m_vContracts.append(CContract());
    // A contract of this kind takes no slot: the count below is 5 with six men in the
    // organisation.
    tryout->m_vContracts.last().m_iKind = 4;
    tryout->m_vContracts.last().m_iContractTeamId = m_pTeam->m_iId;
    EXPECT_FALSE(m_pTeam->HasContractSlots(1));
    EXPECT_EQ(m_pTeam->GetContractCount(), 5);

    // Two of five must go. Nes has the least potential with 30, then Haug and Lie tie at 40 and
    // the name decides. Ek has only 10 but takes no slot, so releasing him would gain nothing.
    m_pTeam->ReduceToContractMaximum();
    for (const CPlayer* p : {a, b, d, tryout})
        EXPECT_EQ(p->GetFranchiseTeamId(), m_pTeam->m_iId) << p->GetLastName().toStdString();
    for (const CPlayer* p : {c, e})
        EXPECT_EQ(p->GetFranchiseTeamId(), -1) << p->GetLastName().toStdString();
    EXPECT_TRUE(m_pTeam->HasContractSlots(0));
    EXPECT_EQ(m_pTeam->GetFreeContractSlots(), 0);

    // 99 stands for no limit: the free slots are then given as 99, not as 99 less the three men
    // left.
    m_pRules->SetContractMaximum(99);
    EXPECT_TRUE(m_pTeam->HasContractSlots(60));
    EXPECT_EQ(m_pTeam->GetFreeContractSlots(), 99);
    m_pTeam->ReduceToContractMaximum();
    EXPECT_EQ(a->GetFranchiseTeamId(), m_pTeam->m_iId);
}

TEST_F(CTeamOrganisation, ProtectedListRoomAndTheBestRightsPlayer)
{
    const int league = m_pLeague->m_iId;
    CPlayer* own = Add("Aune", 50, 80);
    // The rights are indexed by league id, so a list of one entry fits only because the test
    // league has id 0.
    own->m_vLeagueRights = {m_pTeam->m_iId};
    CPlayer* prospect = m_World.AddPlayer();
    prospect->m_dPotential = 60;
    prospect->m_aAttributes[CPlayer::AttrAging] = 30;
    prospect->SetBirthDate(1995, 5, 1);
    prospect->m_vLeagueRights = {m_pTeam->m_iId};
    CPlayer* elsewhere = m_World.AddPlayer();
    elsewhere->m_dPotential = 99;
    elsewhere->m_aAttributes[CPlayer::AttrAging] = 30;
    elsewhere->SetBirthDate(1995, 5, 1);
    elsewhere->m_vLeagueRights = {-1};

    EXPECT_EQ(m_pTeam->GetBestRightsPlayer(false), own);
    // With true the club's own men are passed over, which leaves the prospect with 60. The third
    // man has 99 but his rights are not the club's, so he is never the answer.
    EXPECT_EQ(m_pTeam->GetBestRightsPlayer(true), prospect);
    prospect->m_vLeagueRights[league] = -2;
    EXPECT_EQ(m_pTeam->GetBestRightsPlayer(true), nullptr);

    struct Case
    {
        const char* name;
        int limit;
        int asked;
        bool room;
    } const cases[] = {
        {"no limit", 99, 50, true},
        {"room for one", 3, 1, true},
        {"not for two", 3, 2, false},
        {"full", 2, 1, false},
        {"a league without a protected list", 0, 50, true},
        {"asking for none over the limit", 1, 0, false},
    };
    // His rights go back to the club, which then holds two men. The rows count on that: with a
    // limit of 3, one more fits (2 + 1) and two do not (2 + 2). A limit of 1 is already exceeded,
    // so even asking for none fails.
    prospect->m_vLeagueRights[league] = m_pTeam->m_iId;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pRules->SetProtectedListSize(static_cast<uint16_t>(c.limit));
        EXPECT_EQ(m_pTeam->HasProtectedListRoom(static_cast<uint16_t>(c.asked)), c.room);
    }
}
