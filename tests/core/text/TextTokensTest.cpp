/*
 * Checks how TextEngine fills tokens such as [%teamname] from the objects passed to GetText. Fill
 * loads a document with the one sentence under test and asks for it with up to four objects, each
 * with its TextKind. A token's name decides which kind it reads, and a selector such as #2 picks
 * among several objects of that kind. Other values come from the test world, from the scripted
 * g_Random or from the live game. Fill reads a new document each time, but the world and the live
 * game set on the engine carry over to the next call.
 */
#include "core/database/CInjuryType.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/TextTestSupport.h"
#include "core/tournament/CTournament.h"

namespace
{
// Each test asks category 1, whose one sentence is the text under test.
class TextTokensTest : public TextEngineTest
{
protected:
    // Each object goes with the kind that follows it. As the category holds a single sentence, the
    // engine has no other to choose, and the result depends on the tokens alone.
    QString Fill(const QString& sentence, TextArg o1 = {}, int k1 = TextKind::None, TextArg o2 = {},
                 int k2 = TextKind::None, TextArg o3 = {}, int k3 = TextKind::None, TextArg o4 = {},
                 int k4 = TextKind::None)
    {
        Load(File(Category(1, {sentence})));
        return m_Engine.GetText(1, o1, k1, o2, k2, o3, k3, o4, k4);
    }
    CTeam* AddTeam(const QString& name)
    {
        CTeam* team = m_World.AddTeam();
        team->m_sName = name;
        return team;
    }
};

using TextTokens = TextTokensTest;

TEST_F(TextTokens, SelectorPicksTheNthTeamAndFallsBackToTheFirst)
{
    const CTeam* a = AddTeam(QStringLiteral("Ravens"));
    const CTeam* b = AddTeam(QStringLiteral("Wolves"));
    using namespace TextKind;
    // Objects are counted in the order passed, so #2 is Wolves. Token names are matched without
    // regard to case, and a number past the last team falls back to the first.
    EXPECT_EQ(Fill(QStringLiteral("[%TeamName#2] beat [%teamname#1]"), a, Team, b, Team),
              QStringLiteral("Wolves beat Ravens"));
    EXPECT_EQ(Fill(QStringLiteral("[%teamname#3] again"), a, Team, b, Team), QStringLiteral("Ravens again"));
}

TEST_F(TextTokens, UnknownNamesByGroup)
{
    const CTeam* a = AddTeam(QStringLiteral("Ravens"));
    CGame game;
    // What an unknown name gives depends on its group: a plain one leaves its own name in lower
    // case, a game token a single space, a team token its words. A string token with no string
    // passed is blank too, and an opening without its closing bracket stays as written.
    EXPECT_EQ(Fill(QStringLiteral("[%Foo]!")), QStringLiteral("foo!"));
    EXPECT_EQ(Fill(QStringLiteral("[%game foo]!"), &game, TextKind::Game), QStringLiteral(" !"));
    EXPECT_EQ(Fill(QStringLiteral("[%team foo]"), a, TextKind::Team), QStringLiteral("team foo"));
    EXPECT_EQ(Fill(QStringLiteral("[%string]|"), a, TextKind::Team), QStringLiteral(" |"));
    EXPECT_EQ(Fill(QStringLiteral("no tokens at all")), QStringLiteral("no tokens at all"));
    EXPECT_EQ(Fill(QStringLiteral("[%foo] and [%teamname"), a, TextKind::Team),
              QStringLiteral("foo and [%teamname"));
}

TEST_F(TextTokens, ReplacedTextIsNotSearchedAgain)
{
    // The team's name looks like a token itself. If inserted text were searched again, it would be
    // replaced over and over.
    const CTeam* a = AddTeam(QStringLiteral("[%teamname]"));
    const QString s = QStringLiteral("[%string2]");
    EXPECT_EQ(Fill(QStringLiteral("[%teamname] win, [%teamname]!"), a, TextKind::Team),
              QStringLiteral("[%teamname] win, [%teamname]!"));
    // A second string is passed on purpose: the inserted [%string2] has a value it could take, and
    // still must stay.
    EXPECT_EQ(Fill(QStringLiteral("[%string1]"), &s, TextKind::String, &s, TextKind::String),
              QStringLiteral("[%string2]"));
}

TEST_F(TextTokens, NamesAreEscapedAndNeverSubstitutedTwice)
{
    CTeam* a = AddTeam(QStringLiteral("Cats & <Dogs>"));
    // %1 and %2 are markers of QString::arg. If the parts of a name were put together by chained
    // arg calls, the next value would land inside the name.
    a->m_sNickname = QStringLiteral("%1");
    CPlayer* player = m_World.AddPlayer();
    Name(player, QStringLiteral("%2"), QStringLiteral("O'Neil & Sons"));
    using namespace TextKind;
    EXPECT_EQ(Fill(QStringLiteral("[%teamname nick]"), a, Team),
              QStringLiteral("Cats &amp; &lt;Dogs&gt; %1"));
    EXPECT_EQ(Fill(QStringLiteral("[%personname f l]"), player, Player),
              QStringLiteral("%2 O'Neil &amp; Sons"));
    EXPECT_EQ(Fill(QStringLiteral("[%personname l, f]"), player, Player),
              QStringLiteral("O'Neil &amp; Sons, %2"));
    // The text of a link is escaped as well, so a name cannot break the markup around it.
    EXPECT_TRUE(Fill(QStringLiteral("[%teamlink]"), a, Team)
                    .contains(QStringLiteral(">Cats &amp; &lt;Dogs&gt;</a>")));
}

TEST_F(TextTokens, StaffMemberAsPersonReadsOnlyWhatAPersonHas)
{
    CPersonnel* coach = m_World.AddPersonnel();
    Name(coach, QStringLiteral("Ada"), QStringLiteral("Berg"));
    coach->m_iContractYears = 3;
    using namespace TextKind;
    EXPECT_EQ(Fill(QStringLiteral("[%personname f l]"), coach, Person), QStringLiteral("Ada Berg"));
    EXPECT_EQ(Fill(QStringLiteral("[%person gm contract years]"), coach, Person), QStringLiteral("3"));
    // These tokens read things a staff member does not have, so each gives one space. Reading them
    // through a player pointer would reach into an object of another class.
    EXPECT_EQ(
        Fill(QStringLiteral("[%playerposition]|[%person height]|[%skater_goals]|[%injury]"), coach, Person),
        QStringLiteral(" | | | "));
}

TEST_F(TextTokens, PersonFindsPersonsBeforePlayers)
{
    CPersonnel* coach = m_World.AddPersonnel();
    Name(coach, QStringLiteral("Ada"), QStringLiteral("Berg"));
    CPlayer* player = m_World.AddPlayer();
    Name(player, QStringLiteral("Max"), QStringLiteral("Lind"));
    using namespace TextKind;
    // The one Person is searched before the players, so #2 falls back to the coach and does not
    // move on to the player.
    EXPECT_EQ(Fill(QStringLiteral("[%personname l#1]/[%personname l#2]"), coach, Person, player, Player),
              QStringLiteral("Berg/Berg"));
    // A null Person still takes its place: the token is blank rather than filled from the player.
    EXPECT_EQ(Fill(QStringLiteral("[%personname l]"), nullptr, Person, player, Player), QStringLiteral(" "));
    // With no Person passed at all, the players are used, and the selector counts among them.
    EXPECT_EQ(Fill(QStringLiteral("[%personname l#2]"), player, Player, player, Player),
              QStringLiteral("Lind"));
}

TEST_F(TextTokens, LeagueTokenFindsTheTeamsLeague)
{
    CLeague* league = m_World.AddLeague();
    league->m_sName = QStringLiteral("Northern League");
    CTeam* team = AddTeam(QStringLiteral("Ravens"));
    // The team is the single object passed, so the engine has to find the league through this id.
    team->m_iLeagueId = league->m_iId;
    EXPECT_EQ(Fill(QStringLiteral("[%leaguename]"), team, TextKind::Team), QStringLiteral("Northern League"));
}

TEST_F(TextTokens, DivisionPastTheListIsBlank)
{
    CLeague* league = m_World.AddLeague();
    league->m_sName = QStringLiteral("Northern League");
    league->SetDivisionName(0, QStringLiteral("East"));
    CTeam* team = AddTeam(QStringLiteral("Ravens"));
    team->m_iLeagueId = league->m_iId;
    // A team with no division (-1) shows the league's name instead. Just division 0 has been
    // named, so 1 lies past the list and gives a space.
    const struct
    {
        int division;
        const char* text;
    } cases[] = {{-1, "Northern League"}, {0, "East"}, {1, " "}};
    for (const auto& c : cases)
    {
        team->m_iDivisionId = c.division;
        EXPECT_EQ(Fill(QStringLiteral("[%team division]"), team, TextKind::Team), QLatin1String(c.text));
    }
}

TEST_F(TextTokens, GameScoreHigherFirst)
{
    // The higher number comes first whoever played at home: 2 to 3 for the away side reads "3 -
    // 2".
    const struct
    {
        uint16_t home, away;
        const char* text;
    } cases[] = {{2, 3, "3 - 2"}, {4, 1, "4 - 1"}, {2, 2, "2 - 2"}};
    for (const auto& c : cases)
    {
        CGame game;
        game.m_iHomeGoals = c.home;
        game.m_iAwayGoals = c.away;
        EXPECT_EQ(Fill(QStringLiteral("[%game score]"), &game, TextKind::Game), QLatin1String(c.text));
    }
}

TEST_F(TextTokens, FaceoffWinnerComesFromTheLiveGame)
{
    CGame game;
    game.m_iHomeTeam = AddTeam(QStringLiteral("Ravens"))->m_iId;
    game.m_iAwayTeam = AddTeam(QStringLiteral("Wolves"))->m_iId;
    // Without a live game nobody knows the winner, so the token is blank even though both teams
    // are set.
    EXPECT_EQ(Fill(QStringLiteral("[%game faceoff won]"), &game, TextKind::Game), QStringLiteral(" "));
    m_Engine.SetLiveGame(&m_LiveGame);
    m_LiveGame.bHomeWon = true;
    EXPECT_EQ(Fill(QStringLiteral("[%game faceoff won]"), &game, TextKind::Game), QStringLiteral("Ravens"));
    // The engine asks the live game anew for each sentence, so changing the field after
    // SetLiveGame is enough.
    m_LiveGame.bHomeWon = false;
    EXPECT_EQ(Fill(QStringLiteral("[%game faceoff won]"), &game, TextKind::Game), QStringLiteral("Wolves"));
}

TEST_F(TextTokens, MenWhoShareASurnameAreToldApartByTheInitial)
{
    CPlayer* alan = m_World.AddPlayer();
    CPlayer* bob = m_World.AddPlayer();
    CPlayer* cody = m_World.AddPlayer();
    Name(alan, QStringLiteral("Alan"), QStringLiteral("Owens"));
    Name(bob, QStringLiteral("Bob"), QStringLiteral("Owens"));
    Name(cody, QStringLiteral("Cody"), QStringLiteral("King"));
    m_Engine.SetLiveGame(&m_LiveGame);
    using TextKind::Player;
    struct Case
    {
        const char* name;
        const char* sentence;
        CPlayer* first;
        CPlayer* second;
        CPlayer* onIceNamesake; // the man the live game says shares his surname on the ice
        const char* text;
    };
    // The initial appears when the surname alone would be unclear, either because another man in
    // the sentence has it or because the live game reports a namesake on the ice. A token that
    // already prints the first name stays as it is.
    const Case cases[] = {
        {"both in the sentence", "[%personname l#1] drops it for [%personname l#2].", alan, bob, nullptr,
         "A. Owens drops it for B. Owens."},
        {"the game's own name token", "[%personnamegame l#1] tips it ahead to [%personnamegame l#2].", bob, alan,
         nullptr, "B. Owens tips it ahead to A. Owens."},
        {"different surnames", "[%personname l#1] drops it for [%personname l#2].", alan, cody, nullptr,
         "Owens drops it for King."},
        {"alone in the sentence, his namesake on the ice", "[%personname l#1] shoots.", alan, nullptr, alan,
         "A. Owens shoots."},
        {"alone in the sentence and on the ice", "[%personname l#1] shoots.", cody, nullptr, nullptr,
         "King shoots."},
        {"the full name needs no initial", "[%personname f l#1] and [%personname f l#2].", alan, bob, nullptr,
         "Alan Owens and Bob Owens."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_LiveGame.sharesSurnameOnIce = c.onIceNamesake;
        // When there is no second man the kind is None, so the null pointer is not counted as a
        // player.
        EXPECT_EQ(Fill(QString::fromLatin1(c.sentence), c.first, Player, c.second,
                       c.second ? Player : TextKind::None),
                  QLatin1String(c.text));
    }
}

TEST_F(TextTokens, GoalieAverageOfLessThanAMinute)
{
    CPlayer* goalie = m_World.AddPlayer();
    m_Engine.SetLiveGame(&m_LiveGame);
    // The average is goals times 3600 divided by seconds: one goal in 30 seconds gives 120.00, and
    // two in 3630 give 7200 / 3630 = 1.98. Counting whole minutes would make the last one 2.00.
    // Zero seconds must give 0.00 and not a division by zero.
    const struct
    {
        int seconds;
        uint16_t goals;
        const char* text;
    } cases[] = {{30, 1, "120.00"}, {0, 0, "0.00"}, {3600, 3, "3.00"}, {3630, 2, "1.98"}};
    for (const auto& c : cases)
    {
        // The first three numbers are wins, losses and ties, the same in each round, so the check
        // after the loop can use the line left by the last one.
        m_LiveGame.goalieLine = LiveGameContext::GoalieLine{10, 4, 1, c.goals, c.seconds};
        EXPECT_EQ(Fill(QStringLiteral("[%game goalie gaa]"), goalie, TextKind::Player),
                  QLatin1String(c.text));
    }
    EXPECT_EQ(Fill(QStringLiteral("[%game goalie wins]-[%game goalie losses]-[%game goalie ties]"), goalie,
                   TextKind::Player),
              QStringLiteral("10-4-1"));
}

TEST_F(TextTokens, ContractYearsWord)
{
    CContract contract;
    // -1 marks a slot without a salary. The length follows from the years that have one: first
    // year 0 alone, which takes the singular, then years 0 to 2 for "3 years".
    contract.m_vSalaries.fill(-1, 2 * CContract::kYearSlots);
    contract.SetYearSalary(0, 0, 500000);
    EXPECT_EQ(Fill(QStringLiteral("[%contract years word]"), &contract, TextKind::Contract),
              QStringLiteral("1 year"));
    contract.SetYearSalary(1, 0, 500000);
    contract.SetYearSalary(2, 0, 500000);
    EXPECT_EQ(Fill(QStringLiteral("[%contract years word]"), &contract, TextKind::Contract),
              QStringLiteral("3 years"));
}

TEST_F(TextTokens, InjuryTokensNeedAnInjuredPlayer)
{
    CPlayer* player = m_World.AddPlayer();
    // The player has no injury yet, so the token is blank.
    EXPECT_EQ(Fill(QStringLiteral("[%injury]"), player, TextKind::Player), QStringLiteral(" "));
    auto* type = new CInjuryType();
    type->m_sName = QStringLiteral("Broken Wrist");
    g_InjuryTypes.append(type);
    // Injury id 0 leads to the type just appended. The plain token writes its name in lower case,
    // the capital one as it is stored.
    player->m_iInjuryId = 0;
    EXPECT_EQ(Fill(QStringLiteral("[%injury] / [%injury capital]"), player, TextKind::Player),
              QStringLiteral("broken wrist / Broken Wrist"));
    CGame game;
    // One draw is scripted for two tokens. Both show the same event and the script is used up, so
    // the event is drawn once for the sentence.
    g_Random.ScriptReals({0.5});
    EXPECT_EQ(Fill(QStringLiteral("[%injuryevent], [%injuryevent]"), &game, TextKind::Game, player,
                   TextKind::Player),
              QStringLiteral("colliding with the board, colliding with the board"));
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(TextTokens, StringsBySelector)
{
    const QString one = QStringLiteral("first"), two = QStringLiteral("second");
    using namespace TextKind;
    // [%string2] and [%string#2] are two ways to ask for the second string; without a number the
    // first is taken.
    EXPECT_EQ(
        Fill(QStringLiteral("[%string]/[%string#2]/[%string2]/[%string#1]"), &one, String, &two, String),
        QStringLiteral("first/second/second/first"));
}
} // namespace

TEST_F(TextTokens, ClubFiguresReadTheClubQueries)
{
    CLeague* league = m_World.AddLeague();
    league->SetDivisionName(0, QStringLiteral("North"));
    CTeam* leader = AddTeam(QStringLiteral("Ravens"));
    CTeam* second = AddTeam(QStringLiteral("Wolves"));
    CTeam* elsewhere = AddTeam(QStringLiteral("Bears"));
    for (CTeam* t : {leader, second, elsewhere})
    {
        t->m_iLeagueId = league->GetId();
        t->m_iConferenceId = 0;
    }
    leader->m_iDivisionId = 0;
    second->m_iDivisionId = 0;
    // This club shares the league and conference with the others but has no division.
    elsewhere->m_iDivisionId = -1;
    leader->m_currentSeason.m_iPoints = 30;
    second->m_currentSeason.m_iPoints = 20;
    elsewhere->m_currentSeason.m_iPoints = 25;
    using namespace TextKind;
    // Wolves have 20 points against 30 for Ravens in their division, which makes them second;
    // counted over the league, where Bears have 25, they would be third. Bears are placed in the
    // whole league and come second behind Ravens.
    EXPECT_EQ(Fill(QStringLiteral("[%team division position]"), second, Team), QStringLiteral("2"));
    EXPECT_EQ(Fill(QStringLiteral("[%team division position]"), elsewhere, Team), QStringLiteral("2"))
        << "a club without a division is placed in the whole league";

    // A club without players shows a dash for both, not a blank.
    EXPECT_EQ(Fill(QStringLiteral("[%team best player]/[%team best prospect]"), second, Team),
              QStringLiteral("-/-"));
    CPlayer* star = m_World.AddPlayer();
    Name(star, QStringLiteral("Ada"), QStringLiteral("Lind"));
    star->m_iPosition = CPlayer::PosCentre;
    // One man must come out as best player and as best prospect, so he gets a position, ability,
    // potential and a young age, and is put on the club's own player list as well as given its id.
    star->SetPositionValue(CPlayer::PosCentre, 0, 20);
    star->m_dAbility = 12;
    star->SetFranchiseTeamId(second->m_iId);
    star->SetTeamId(second->m_iId);
    star->m_iPotentialOverall = 700;
    // Counted back from CPerson::Today, so he is 20 whatever the date.
    star->m_dBirthDate = CPerson::Today().addYears(-20);
    second->m_lPlayers.append(star);
    // The position letter stands before the same link that the player builds himself.
    const QString expected = QStringLiteral("C ") + star->GetLink(true, false);
    EXPECT_EQ(Fill(QStringLiteral("[%team best player]"), second, Team), expected);
    EXPECT_EQ(Fill(QStringLiteral("[%team best prospect]"), second, Team), expected);

    CTeamHistoryEntry title(second->m_iId);
    title.m_iLeagueId = league->GetId();
    title.m_bChampion = true;
    // The same title is entered twice and counts as two, since the token counts history entries
    // won as champion.
    second->m_vHistory = {title, title};
    EXPECT_EQ(Fill(QStringLiteral("[%team number champions]"), second, Team), QStringLiteral("2"));
}

TEST_F(TextTokens, LeagueFinalsAreNamedByThePlayoffs)
{
    // The league has no playoffs yet, so a general word is used. Once a tournament carries the
    // league's id, the name of its round at index 3 takes over, and if that name is empty the
    // token says "Finals".
    CLeague* league = m_World.AddLeague();
    EXPECT_EQ(Fill(QStringLiteral("[%leaguefinals]"), league, TextKind::League),
              QStringLiteral("Championship"));
    CTournament* playoffs = m_World.AddTournament();
    playoffs->m_iLeagueId = league->GetId();
    playoffs->m_asRoundNames[3] = QStringLiteral("Cup Final");
    EXPECT_EQ(Fill(QStringLiteral("[%leaguefinals]"), league, TextKind::League), QStringLiteral("Cup Final"));
    playoffs->m_asRoundNames[3].clear();
    EXPECT_EQ(Fill(QStringLiteral("[%leaguefinals]"), league, TextKind::League), QStringLiteral("Finals"));
}
