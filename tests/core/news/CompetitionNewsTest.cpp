/*
 * Checks the news that a league's competitions give rise to: the draft order, the host and start
 * of a tournament, its champion, and the make-up of a league. The tests set up records through the
 * fixture, call a generator, then read the filed message back with Last() or by number from
 * m_Store and compare its texts and ids. The clubs' order of creation matters, because the
 * expected lists name them in that order. Several tests change the draft, a club or a competition
 * between two posts, so their steps can't be reordered freely.
 */
#include "NewsTestSupport.h"

#include "core/league/CGame.h"
#include "core/news/CompetitionNews.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

namespace
{
// Three clubs of the Nordic Hockey League, whose cup is the "Nordic Cup".
class CompetitionNews : public NewsTest
{
public:
    CompetitionNews()
    {
        // Has to come first: the next line already works on m_pLeague, and the clubs are added to
        // that league.
        BuildLeague();
        m_pLeague->SetCupName(QStringLiteral("Nordic Cup"));
        m_pRavens = AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens"));
        m_pBears = AddClub(QStringLiteral("Bergen"), QStringLiteral("Bears"));
        m_pGulls = AddClub(QStringLiteral("Harstad"), QStringLiteral("Gulls"));
        m_Draft.m_strName = QStringLiteral("Entry Draft");
        // The draft falls in June 2015, yet its news is titled "2014 Entry Draft Order". The title
        // takes the year in which the season began, while the body quotes this date.
        m_Draft.m_dateDraft = QDate(2015, 6, 27);
    }

    CTeam* m_pRavens = nullptr;
    CTeam* m_pBears = nullptr;
    CTeam* m_pGulls = nullptr;
    CDraft m_Draft;
};
} // namespace

// The order of the first round in full, then of the second under its own
// heading; later rounds are left out, and the list's last place ends the text.
TEST_F(CompetitionNews, DraftOrder)
{
    struct Case
    {
        const char* name;
        int rounds;
        int lotteryWinner; // -1, or a club's index 0..2
        bool missingClub;  // the second pick belongs to a club that is gone
        const char* order;
    };
    // A break follows a listed place unless that place is the last of the whole order. With four
    // rounds there are 12 places, so the sixth keeps its break although nothing is listed after
    // it; with two rounds the sixth is the last and has none.
    const Case cases[] = {
        {"four rounds, two listed", 4, -1, false,
         "<br><br>First Round:<br><br>1. [Tromsø Ravens]<br>2. [Bergen Bears]<br>3. [Harstad Gulls]<br>"
         "<br><br>Following Rounds:<br><br>4. [Tromsø Ravens]<br>5. [Bergen Bears]<br>6. [Harstad "
         "Gulls]<br>"},
        {"two rounds: the last place ends the text", 2, 1, false,
         "<br><br>First Round:<br><br>1. [Tromsø Ravens]<br>2. [Bergen Bears]<br>3. [Harstad Gulls]<br>"
         "<br><br>Following Rounds:<br><br>4. [Tromsø Ravens]<br>5. [Bergen Bears]<br>6. [Harstad Gulls]"},
        {"one round: no following rounds", 1, -1, false,
         "<br><br>First Round:<br><br>1. [Tromsø Ravens]<br>2. [Bergen Bears]<br>3. [Harstad Gulls]"},
        {"a place of a missing club", 1, -1, true,
         "<br><br>First Round:<br><br>1. [Tromsø Ravens]<br>2. <br>3. [Harstad Gulls]"},
    };
    const CTeam* clubs[] = {m_pRavens, m_pBears, m_pGulls};
    // Taken from the helper, so that the test doesn't depend on how a long date is written.
    const QString date = m_Helper.GetDateTextLong(QDate(2015, 6, 27));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // m_vecOrder is one flat list, and this number splits it into rounds: places 1 to 3 are
        // the first, 4 to 6 the second, and the numbering runs on across them.
        m_Draft.m_usPicksPerRound = 3;
        m_Draft.m_vecOrder.clear();
        for (int round = 0; round < c.rounds; ++round)
            for (const CTeam* club : clubs)
                m_Draft.m_vecOrder.append(club->m_iId);
        // No club has the id 42. The place keeps its number and stays blank, so the clubs after it
        // don't move up.
        if (c.missingClub)
            m_Draft.m_vecOrder[1] = 42;
        PostDraftOrderNews(m_pLeague, &m_Draft, c.lotteryWinner < 0 ? -1 : clubs[c.lotteryWinner]->m_iId);
        CMessage* m = Last();
        EXPECT_EQ(m->GetSubject(), QStringLiteral("2014 Entry Draft Order"));
        // The sentence names the Bears whatever the index, so a new case with a winner has to use
        // 1 or this text must be built from the case.
        const QString lottery =
            c.lotteryWinner < 0
                ? QString()
                : QStringLiteral("<br><br>The [Bergen Bears] have won the 2014 Entry Draft lottery!");
        EXPECT_EQ(Readable(m->GetBody()), QStringLiteral("The Entry Draft is on %1!").arg(date) + lottery +
                                              QString::fromUtf8(c.order));
        ExpectHeader(m, {CMessage::KindNews, CMessage::CategoryGeneral, 3, CMessage::RefLeague, -1});
        EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
    }
}

// A draft named for what it is ("Rimeholt Entry Draft") is not announced as a
// "Draft Draft Order"; any other name keeps the word after it.
TEST_F(CompetitionNews, TheDraftOrderSaysTheWordDraftOnce)
{
    // The last name ends in the letters "draft", but inside a longer word, so "Draft" is still
    // added. A plain comparison of the ending that ignored case would fail here.
    const struct
    {
        const char* name;
        const char* subject;
    } cases[] = {
        {"Rimeholt Entry Draft", "2014 Rimeholt Entry Draft Order"},
        {"Entry Selection", "2014 Entry Selection Draft Order"},
        {"Overdraft", "2014 Overdraft Draft Order"},
    };
    m_Draft.m_vecOrder = {m_pRavens->m_iId};
    for (const auto& c : cases)
    {
        m_Draft.m_strName = QString::fromUtf8(c.name);
        PostDraftOrderNews(m_pLeague, &m_Draft, -1);
        EXPECT_EQ(Last()->GetSubject(), QString::fromUtf8(c.subject));
    }
}

// The host is announced in the news of every member's league; the start of the
// playoffs lists the first round's pairings in bracket order (the first slot
// meets the last), a club that is gone leaving its place empty.
TEST_F(CompetitionNews, HostAndStart)
{
    CTournament cup;
    cup.m_sName = QStringLiteral("Arctic Trophy");
    CLeague* other = m_World.AddLeague();
    PostHostingNews(m_pRavens, &cup, m_pLeague);
    // The same host is announced a second time for another league. The text still gives the club's
    // own league, NOHL, and only the league id of the message differs.
    PostHostingNews(m_pRavens, &cup, other);
    ASSERT_EQ(Filed(), 2);
    for (int n : {1, 2})
    {
        CMessage* m = m_Store.GetMessage(n);
        EXPECT_EQ(m->GetSubject(), QStringLiteral("Ravens to host Arctic Trophy"));
        EXPECT_EQ(m->GetBody(), QStringLiteral("The Tromsø Ravens (NOHL) will host the 2015 Arctic Trophy."));
        EXPECT_EQ(m->m_iLeagueIds[0], n == 1 ? m_pLeague->m_iId : other->m_iId);
    }
    // Without a host nothing is filed, so the count stays at two.
    PostHostingNews(nullptr, &cup, m_pLeague);
    EXPECT_EQ(Filed(), 2);

    cup.m_iCurrentRound = CTournament::RoundSemifinals;
    // The clubs' ids stand at the even indexes, which makes four slots: Ravens, Gulls, Bears and
    // the unknown 42. First meets last, so the Ravens face the empty place, and the two middle
    // slots, Gulls and Bears, meet each other.
    cup.m_vSemifinals = {m_pRavens->m_iId, 0, m_pGulls->m_iId, 0, m_pBears->m_iId, 0, 42, 0};
    PostPlayoffsStartNews(m_pLeague, &cup);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("2014 Arctic Trophy Start"));
    EXPECT_EQ(Readable(m->GetBody()),
              QStringLiteral(
                  "The regular season is over and the following teams will participate in the 2014 Arctic "
                  "Trophy:<br><br>[Tromsø Ravens] - <br>[Harstad Gulls] - [Bergen Bears]<br>"));
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
}

// The champion's news names a relegation competition by its name and any other
// by the cup of the champion's league; the other finalist is the other club of
// the last game.
TEST_F(CompetitionNews, Winner)
{
    CLeague* lower = m_World.AddLeague();
    lower->SetAbbreviation(QStringLiteral("NL1"));
    // Puts the finalists in different leagues, so that the two league ids of the message can be
    // told apart.
    m_pGulls->m_iLeagueId = lower->m_iId;
    CGame last;
    last.m_iHomeTeam = m_pGulls->m_iId;
    last.m_iAwayTeam = m_pRavens->m_iId;
    CTournament competition;
    // The angle brackets show that a name put into the text is escaped for HTML, in the subject as
    // well as in the body.
    competition.m_sName = QStringLiteral("Promotion <Round>");
    LoadEcho(
        {210, 211},
        QStringLiteral("[%teamname#1] beat [%teamname#2] [%string#1] in the [%leagueabbr]: [%string#2]"));

    competition.m_iKind = CTournament::KindRelegation;
    PostCompetitionWinnerNews(m_pRavens, &last, &competition, QStringLiteral("4 - 2"));
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(),
              QStringLiteral("C211: Tromsø beat Harstad 4 - 2 in the NOHL: Promotion &lt;Round&gt;"));
    EXPECT_EQ(m->GetBody(),
              QStringLiteral("C210: Tromsø beat Harstad 4 - 2 in the NOHL: Promotion &lt;Round&gt;"));
    EXPECT_EQ(m->m_iRefKind, CMessage::RefLeague);
    EXPECT_EQ(m->m_iRefId, m_pRavens->m_iId);
    EXPECT_EQ(m->m_iTeamIds[0], m_pRavens->m_iId);
    EXPECT_EQ(m->m_iTeamIds[1], m_pGulls->m_iId);
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
    EXPECT_EQ(m->m_iLeagueIds[1], lower->m_iId);

    // Now the cup of the champion's league is used and the competition's name ignored. The lower
    // league was given no cup name here, and a missing value shows as one space: after the colon
    // come the template's own space and that one.
    competition.m_iKind = CTournament::KindPlayoffs;
    PostCompetitionWinnerNews(m_pGulls, &last, &competition, QStringLiteral("4 - 3"));
    EXPECT_EQ(Last()->GetSubject(), QStringLiteral("C211: Harstad beat Tromsø 4 - 3 in the NL1:  "));
    // Back in the Nordic league the Gulls win its "Nordic Cup". Passing no competition at all
    // takes the same path as a competition that isn't a relegation.
    m_pGulls->m_iLeagueId = m_pLeague->m_iId;
    PostCompetitionWinnerNews(m_pGulls, &last, nullptr, QStringLiteral("4 - 3"));
    EXPECT_EQ(Last()->GetSubject(),
              QStringLiteral("C211: Harstad beat Tromsø 4 - 3 in the NOHL: Nordic Cup"));
}

// The composition news lists the league's clubs and is filed under that league; the historical
// news has its texts alone and names no league in its ids.
TEST_F(CompetitionNews, LeagueAnnouncements)
{
    LoadEcho({234, 235, 236, 237}, QStringLiteral("[%leaguename]"));
    CLeague* other = m_World.AddLeague();
    CTeam* elsewhere = AddClub(QStringLiteral("Oulu"), QStringLiteral("Owls"));
    // AddClub placed the Owls in the Nordic league; moving them out shows that the list goes by
    // each club's present league.
    elsewhere->m_iLeagueId = other->m_iId;

    PostLeagueCompositionNews(m_pLeague);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("C234: Nordic Hockey League"));
    // Here the last club is followed by a break too, unlike the last place of a draft order.
    EXPECT_EQ(Readable(m->GetBody()),
              QStringLiteral(
                  "C235: Nordic Hockey League<br><br>The NOHL is composed of the following teams: <br><br>"
                  "[Tromsø Ravens]<br>[Bergen Bears]<br>[Harstad Gulls]<br>"));
    EXPECT_EQ(m->m_iKind, CMessage::KindHighlight);
    EXPECT_EQ(m->m_iCategory, CMessage::CategoryAccomplishment);
    EXPECT_EQ(m->m_iRefKind, CMessage::RefLeague);
    EXPECT_EQ(m->m_iRefId, 4);
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);

    PostHistoricalLeagueNews(m_pLeague);
    m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("C236: Nordic Hockey League"));
    EXPECT_EQ(m->GetBody(), QStringLiteral("C237: Nordic Hockey League"));
    EXPECT_EQ(m->m_iKind, CMessage::KindHighlight);
    EXPECT_EQ(m->m_iRefId, 4);
    EXPECT_EQ(m->m_iLeagueIds[0], -1);
}
