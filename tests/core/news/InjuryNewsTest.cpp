#include "NewsTestSupport.h"

#include "core/database/CInjuryType.h"
#include "core/league/CGame.h"
#include "core/news/InjuryNews.h"

namespace
{
// Ola Nordmann of the Tromsø Ravens, hurt against the Bergen Bears.
class InjuryNews : public NewsTest
{
public:
    InjuryNews()
    {
        BuildLeague();
        StaffClub(AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens")));
        m_pBears = AddClub(QStringLiteral("Bergen"), QStringLiteral("Bears"));
        m_pPlayer =
            AddNamedPlayer(QStringLiteral("Ola"), QStringLiteral("Nordmann"), CPlayer::PosLeftWing, m_pClub);
        m_pSprain = m_World.AddInjuryType(5, 20, 30);
        m_pSprain->m_sName = QStringLiteral("Sprained Knee");
        m_pPlayer->m_iInjuryId = m_pSprain->m_iId;
        m_pPlayer->m_iInjuryDays = 12;
        m_Game.m_iHomeTeam = m_pBears->m_iId;
        m_Game.m_iAwayTeam = m_pClub->m_iId;
        LoadEcho(
            {27, 28, 33, 34, 35, 36, 212, 213, 214, 215, 216, 217},
            QStringLiteral("[%personname f l] / [%teamname#1] / [%teamname#2] / [%leagueabbr] / [%injury]"));
    }

    CTeam* m_pBears = nullptr;
    CPlayer* m_pPlayer = nullptr;
    CInjuryType* m_pSprain = nullptr;
    CGame m_Game;
};
} // namespace

// The category pair by where he was hurt and how it stands with him; a
// threatened career comes before day-to-day.
TEST_F(InjuryNews, CategoriesByPlaceAndState)
{
    struct Case
    {
        bool game, threat, dayToDay;
        int subject, body;
    };
    const Case cases[] = {
        {true, true, true, 33, 34},     {true, true, false, 33, 34},     {true, false, true, 35, 36},
        {true, false, false, 27, 28},   {false, true, true, 216, 217},   {false, true, false, 216, 217},
        {false, false, true, 214, 215}, {false, false, false, 213, 212},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "game " << c.game << ", career threat " << c.threat << ", day-to-day " << c.dayToDay);
        m_pPlayer->m_bSevereInjury = c.threat;
        m_pPlayer->m_bDayToDay = c.dayToDay;
        PostInjuryNews(m_pPlayer, m_pClub, c.game ? m_pBears : nullptr, c.game ? &m_Game : nullptr);
        CMessage* m = Last();
        // Without a game there is no opponent: the second club is the first.
        const QString objects = c.game
                                    ? QStringLiteral("Ola Nordmann / Tromsø / Bergen / NOHL / sprained knee")
                                    : QStringLiteral("Ola Nordmann / Tromsø / Tromsø / NOHL / sprained knee");
        EXPECT_EQ(m->GetSubject(), QStringLiteral("C%1: ").arg(c.subject) + objects);
        EXPECT_EQ(m->GetBody(), QStringLiteral("C%1: ").arg(c.body) + objects + QStringLiteral("<br> <br>"));
        EXPECT_EQ(m->m_iKind, CMessage::KindNews);
        EXPECT_EQ(m->m_iCategory, CMessage::CategoryInjuries);
        EXPECT_EQ(m->m_iRefKind, CMessage::RefLeague);
        EXPECT_EQ(m->m_iRefId, m_pClub->m_iId);
        EXPECT_EQ(m->m_iPlayerIds[0], m_pPlayer->m_iId);
        EXPECT_EQ(m->m_iTeamIds[0], m_pClub->m_iId);
        EXPECT_EQ(m->m_iTeamIds[1], -1);
        EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
    }
}

// Injuries of a newsworthy type head the news; others, and a player whose
// injury type is unknown, stand at the bottom.
TEST_F(InjuryNews, LevelByTheInjuryType)
{
    PostInjuryNews(m_pPlayer, m_pClub, nullptr, nullptr);
    EXPECT_EQ(Last()->m_byLevel, 1);

    m_pSprain->m_bCareerEnding = true;
    PostInjuryNews(m_pPlayer, m_pClub, m_pBears, &m_Game);
    EXPECT_EQ(Last()->m_byLevel, 3);

    m_pPlayer->m_iInjuryId = 40;
    PostInjuryNews(m_pPlayer, m_pClub, nullptr, nullptr);
    EXPECT_EQ(Last()->m_byLevel, 1);
    EXPECT_EQ(Last()->GetSubject(), QStringLiteral("C213: Ola Nordmann / Tromsø / Tromsø / NOHL /  "));
}

// Hurt in a game: the league hears of a good player out for more than a week;
// his manager hears of any man of his club out for more than three days.
TEST_F(InjuryNews, AManagersClubHearsOfEveryManOutForDays)
{
    m_pLeague->m_aiValueLevels[CLeague::LevelGood] = 70;
    m_pLeague->m_aiValueLevels[CLeague::LevelAverage] = 50;
    struct Case
    {
        const char* name;
        bool managed;
        int overall;
        int days;
        bool filed;
    };
    for (const Case& c : {Case{"a good man, ten days", false, 75, 10, true},
                          Case{"an ordinary man, ten days", false, 45, 10, false},
                          Case{"his manager's ordinary man, ten days", true, 45, 10, true},
                          Case{"his manager's ordinary man, four days", true, 45, 4, true},
                          Case{"his manager's ordinary man, three days", true, 45, 3, false}})
    {
        SCOPED_TRACE(c.name);
        m_pClub->m_bHumanManaged = c.managed;
        m_pPlayer->m_iOverall = c.overall;
        m_pPlayer->m_iInjuryDays = c.days;
        const int before = Filed();
        m_Game.PostInjuryNewsIfNotable(m_pPlayer);
        EXPECT_EQ(Filed(), before + (c.filed ? 1 : 0));
    }
}
