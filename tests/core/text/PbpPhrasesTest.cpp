#include "core/text/PbpPhrases.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/TEXT_CATEGORY.h"
#include "core/text/TextTestSupport.h"

#include <QFile>
#include <functional>

namespace
{
// Every category answers with the teams and players of the request, so a test
// sees which objects went into which slot.
const QString kProbe = QStringLiteral("[%personname l#1]|[%personname l#2]|[%teamname#1]|[%teamname#2]");

class PbpPhrasesTest : public TextEngineTest
{
protected:
    void SetUp() override
    {
        TextEngineTest::SetUp();
        m_pSaved = g_pTextEngine;
        g_pTextEngine = &m_Engine;
        m_pHome = AddTeam(QStringLiteral("Ravens"));
        m_pAway = AddTeam(QStringLiteral("Wolves"));
        m_Game.m_iHomeTeam = m_pHome->m_iId;
        m_Game.m_iAwayTeam = m_pAway->m_iId;
        m_pHomePlayer = AddPlayer(QStringLiteral("Holm"), m_pHome->m_iId);
        m_pAwayPlayer = AddPlayer(QStringLiteral("Aho"), m_pAway->m_iId);
    }
    void TearDown() override
    {
        g_pTextEngine = m_pSaved;
        TextEngineTest::TearDown();
    }
    CTeam* AddTeam(const QString& name)
    {
        CTeam* team = m_World.AddTeam();
        team->m_sName = name;
        return team;
    }
    CPlayer* AddPlayer(const QString& last, int team)
    {
        CPlayer* player = m_World.AddPlayer();
        Name(player, QStringLiteral("Jon"), last);
        player->m_iTeamId = team;
        return player;
    }
    void LoadProbe(std::initializer_list<int> categories)
    {
        QString xml;
        for (int id : categories)
            xml += Category(id, {kProbe});
        Load(File(xml));
    }

    CGame m_Game;
    CTeam* m_pHome = nullptr;
    CTeam* m_pAway = nullptr;
    CPlayer* m_pHomePlayer = nullptr;
    CPlayer* m_pAwayPlayer = nullptr;

private:
    TextEngine* m_pSaved = nullptr;
};

TEST_F(PbpPhrasesTest, PlayersAndTheirTeamsInSlotOrder)
{
    LoadProbe({250, 255});
    EXPECT_EQ(PbpGiveawayPhrase(&m_Game, m_pAwayPlayer, m_pHomePlayer),
              QStringLiteral("Aho|Holm|Wolves|Ravens"));
    // The opposing team of the away player is the home team, and the other way round.
    EXPECT_EQ(PbpFrozenPuckPhrase(&m_Game, m_pAwayPlayer, m_pHomePlayer),
              QStringLiteral("Aho|Holm|Wolves|Ravens"));
    EXPECT_EQ(PbpFrozenPuckPhrase(&m_Game, m_pHomePlayer, m_pAwayPlayer),
              QStringLiteral("Holm|Aho|Ravens|Wolves"));
}

TEST_F(PbpPhrasesTest, NoPlayerPassesNoTeamAndTheHomeTeamAsOpponent)
{
    LoadProbe({504, 254});
    EXPECT_EQ(PbpPenaltyCallPhrase(&m_Game, nullptr), QStringLiteral(" | | |Ravens"));
    m_pAwayPlayer->m_iTeamId = 99;
    // A missing second person falls back to the first.
    EXPECT_EQ(PbpOffsidePhrase(&m_Game, m_pAwayPlayer), QStringLiteral("Aho|Aho| |Ravens"));
}

TEST_F(PbpPhrasesTest, SwappedPatternNamesTheSecondPlayerFirst)
{
    LoadProbe({300});
    EXPECT_EQ(PbpRequest::PPTSwapped(300, &m_Game, m_pHomePlayer, m_pAwayPlayer),
              QStringLiteral("Aho|Holm|Ravens|Wolves"));
}

TEST_F(PbpPhrasesTest, GoalieGoesInAsAPerson)
{
    Load(File(Category(449, {QStringLiteral("[%personname l] for [%teamname]")})));
    EXPECT_EQ(PbpStartingGoaliePhrase(&m_Game, m_pAwayPlayer, m_pAway), QStringLiteral("Aho for Wolves"));
}

TEST_F(PbpPhrasesTest, FaceoffPhrasesCarryTheirLabel)
{
    Load(File(QStringLiteral(R"(<CAT id="244"><OBJ id="1"/></CAT>)")));
    EXPECT_EQ(PbpFaceoffWonPhrase(&m_Game, m_pHomePlayer, m_pAwayPlayer), QStringLiteral("Faceoff: "));
    EXPECT_EQ(PbpFaceoffRetakenPhrase(&m_Game, m_pHomePlayer, m_pAwayPlayer),
              QStringLiteral("Faceoff: #Error: category not found"));
}

TEST_F(PbpPhrasesTest, WithoutAnEngineTheErrorTextIsTheLine)
{
    g_pTextEngine = nullptr;
    EXPECT_EQ(PbpGameOpeningPhrase(&m_Game), QStringLiteral("#Error: category not found"));
}

// The shipped templates answer every builder with a finished sentence.
TEST_F(PbpPhrasesTest, ShippedTemplatesCoverEveryBuilder)
{
    QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/english.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    m_Engine.ReadTextData(file.readAll(), file.fileName());
    m_Engine.ResetForGame();
    m_Engine.SetLiveGame(&m_LiveGame);
    m_LiveGame.goalieLine = LiveGameContext::GoalieLine{5, 3, 1, 20, 9 * 3600};

    const CGame* g = &m_Game;
    const CPlayer* h = m_pHomePlayer;
    const CPlayer* a = m_pAwayPlayer;
    const std::vector<std::function<QString()>> builders = {
        [&] { return PbpGameOpeningPhrase(g); },
        [&] { return PbpMatchupPhrase(g, m_pHome, m_pAway); },
        [&] { return PbpGameSettingPhrase(g); },
        [&] { return PbpStartingGoaliePhrase(g, h, m_pHome); },
        [&] { return PbpStartingGoalieNotePhrase(g, h); },
        [&] { return PbpShootoutAttemptPhrase(g, a, m_pAway); },
        [&] { return PbpFaceoffWonPhrase(g, h, a); },
        [&] { return PbpFaceoffRetakenPhrase(g, h, a); },
        [&] { return PbpLoosePuckWonPhrase(g, h, a); },
        [&] { return PbpLoosePuckAfterBlockPhrase(g, h, a); },
        [&] { return PbpLoosePuckAfterSavePhrase(g, h, a); },
        [&] { return PbpLoosePuckAfterReboundPhrase(g, h, a); },
        [&] { return PbpLoosePuckAfterHitPhrase(g, h, a); },
        [&] { return PbpLoosePuckAfterPassPhrase(g, h, a); },
        [&] { return PbpLoosePuckAfterDumpInPhrase(g, h, a); },
        [&] { return PbpLoosePuckAfterClearPhrase(g, h, a); },
        [&] { return PbpGiveawayPhrase(g, h, a); },
        [&] { return PbpTakeawayPhrase(g, h, a); },
        [&] { return PbpHitPhrase(g, h, a); },
        [&] { return PbpHitAtGoalLinePhrase(g, h, a); },
        [&] { return PbpHitAlongBoardsPhrase(g, h, a); },
        [&] { return PbpHitInCornerPhrase(g, h, a); },
        [&] { return PbpOffsidePhrase(g, h); },
        [&] { return PbpFrozenPuckPhrase(g, h, a); },
        [&] { return PbpPuckOverGlassPhrase(g, h, a); },
        [&] { return PbpIcingPhrase(g, h); },
        [&] { return PbpPenaltyCallPhrase(g, nullptr); },
        [&] { return PbpFightStartPhrase(g, h, a); },
        [&] { return PbpFightWonPhrase(g, h, a); },
        [&] { return PbpFightEvenPhrase(g, h, a); },
    };
    for (size_t i = 0; i < builders.size(); ++i)
    {
        // Several rounds, so every sentence of a category is seen.
        for (int round = 0; round < 5; ++round)
        {
            const QString phrase = builders[i]();
            SCOPED_TRACE(phrase.toStdString());
            EXPECT_FALSE(phrase.contains(QLatin1String("#Error"), Qt::CaseInsensitive)) << "builder " << i;
            EXPECT_FALSE(phrase.contains(QLatin1String("[%"))) << "builder " << i;
            EXPECT_FALSE(phrase.trimmed().isEmpty()) << "builder " << i;
        }
    }
}
} // namespace
