/*
 * Tests what the match engine tells the text engine about a game in play: faceoffs, zones, shared
 * surnames and the goalie's running record. The fixture puts its own text engine, settings and
 * helper behind the global pointers, then starts a full game, which ties the match engine to the
 * text engine as its live game. Tests set the state through Play() and read it back through Sim()
 * or through a sentence filled by Fill(). The tie lasts until the final horn or TearDown.
 */
#include "core/database/CRandom.h"
#include "core/database/CSettings.h"
#include "core/helper/CHelper.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/sim/GameInPlayFixture.h"
#include "core/text/TextArg.h"
#include "core/text/TextEngine.h"

namespace
{
// A full game between two clubs with the text engine in place: the commentary
// reads the game the match engine plays.
class CSimLiveGame : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        // The globals are replaced before StartFullGame, because the start of the game registers
        // the match engine with the text engine they point to.
        m_pSaved = g_pTextEngine;
        g_pTextEngine = &m_Engine;
        m_pSavedSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pSavedHelper = g_pHelper;
        g_pHelper = &m_Helper;
        m_pHome->m_sName = QStringLiteral("Harbour City");
        m_pAway->m_sName = QStringLiteral("Northfield");
        m_pRules->SetPeriodLength(20);
        StartFullGame();
    }
    void TearDown() override
    {
        // Detached while g_pTextEngine still points to m_Engine; the old pointers come back only
        // afterwards, before the base fixture takes the game down.
        Sim().DetachLiveGame();
        g_pTextEngine = m_pSaved;
        g_pHelper = m_pSavedHelper;
        g_pSettings = m_pSavedSettings;
        GameInPlayFixture::TearDown();
    }

    // One sentence with one token, filled for the game in play.
    QString Fill(const QString& sentence)
    {
        // The sentence lands inside an XML attribute, so it must not contain double quotes,
        // ampersands or less-than signs.
        m_Engine.ReadTextData(
            QStringLiteral("<TEXT_FILE><CAT id=\"1\"><OBJ id=\"1\" text=\"%1\"/></CAT></TEXT_FILE>")
                .arg(sentence)
                .toUtf8(),
            QStringLiteral("test"));
        m_Engine.ResetForGame();
        return m_Engine.GetText(1, &m_Game, TextKind::Game);
    }

    CSettings m_Settings;
    CHelper m_Helper;
    TextEngine m_Engine;
    TextEngine* m_pSaved = nullptr;
    CSettings* m_pSavedSettings = nullptr;
    CHelper* m_pSavedHelper = nullptr;
};

TEST_F(CSimLiveGame, TheCommentaryReadsTheGameFromItsSetUpToTheFinalHorn)
{
    EXPECT_EQ(m_Engine.GetLiveGame(), &Sim());
    Play().faceoffWinnerSide = CGameInPlay::Away;
    EXPECT_EQ(Fill(QStringLiteral("[%game faceoff won]")), QStringLiteral("Northfield"));
    Play().faceoffWinnerSide = CGameInPlay::Home;
    EXPECT_EQ(Fill(QStringLiteral("[%game faceoff won]")), QStringLiteral("Harbour City"));

    // The third period runs out with one side ahead: the game is over.
    Play().period = 2;
    // Periods count from 0, so 2 is the third. The step that finds no time left sets the clock to
    // -1, the mark of a finished game, and drops the live game.
    Play().gameClock = 0;
    m_Game.m_iHomeGoals = 2;
    Sim().SimStep();
    ASSERT_EQ(Play().gameClock, -1);
    EXPECT_EQ(m_Engine.GetLiveGame(), nullptr);
    // With no live game the token has nothing to read and yields a single space instead of a club
    // name.
    EXPECT_EQ(Fill(QStringLiteral("[%game faceoff won]")), QStringLiteral(" "));
}

TEST_F(CSimLiveGame, ZonesFaceoffsAndTheScrambleFreeze)
{
    // Two different zones, so that a mix-up of the two getters would show.
    Play().zone = 19;
    Play().zoneBeforeStep = 16;
    EXPECT_EQ(Sim().CurrentZone(), 19);
    EXPECT_EQ(Sim().PreviousZone(), 16);
    EXPECT_FALSE(Sim().FaceoffAfterFreeze());
    Play().scrambleFreeze = true;
    EXPECT_TRUE(Sim().FaceoffAfterFreeze());

    Play().centreWavedOut = {true, false};
    EXPECT_FALSE(Sim().BothFaceoffCentresReplaced());
    Play().centreWavedOut = {true, true};
    EXPECT_TRUE(Sim().BothFaceoffCentresReplaced());
}

TEST_F(CSimLiveGame, AFaceoffTakenEndsTheFreezeItFollowed)
{
    // Frozen, then won: the next stoppage (an offside, say) follows no cover.
    Play().scrambleFreeze = true;
    Play().phase = CGameInPlay::PhaseFaceoff;
    // Slot 1 holds the centre. Equal ratings favour neither man, which leaves the result to the
    // scripted draws.
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        Play().onIce[side][1]->m_Game.m_aAttributes[CPlayer::AttrFaceoffs] = 10;
    g_Random.ScriptReals({0.0, 0.3}); // the home centre wins it
    Sim().SimStep();
    ASSERT_EQ(Play().phase, CGameInPlay::PhasePuckInPlay);
    EXPECT_FALSE(Sim().FaceoffAfterFreeze());
    // The generator is shared, so no scripted value may be left for a later test.
    g_Random.ClearScript();
}

TEST_F(CSimLiveGame, MenOnTheIceWhoShareASurnameAreToldApart)
{
    CPlayer* wing = Play().onIce[CGameInPlay::Home][0];
    CPlayer* other = Play().onIce[CGameInPlay::Away][3];
    // Three men to a line makes index 11 the last man of the fourth line, who is not on the ice at
    // the start.
    CPlayer* bench = Play().lines[CGameInPlay::Home][CGameInPlay::LineForwards][11];
    m_World.SetName(wing, QStringLiteral("Alan"), QStringLiteral("Owens"));
    m_World.SetName(other, QStringLiteral("Bob"), QStringLiteral("King"));
    m_World.SetName(bench, QStringLiteral("Carl"), QStringLiteral("Owens"));
    EXPECT_FALSE(Sim().SurnameSharedOnIce(*wing)) << "his namesake sits on the bench";
    m_World.SetName(other, QStringLiteral("Bob"), QStringLiteral("Owens"));
    EXPECT_TRUE(Sim().SurnameSharedOnIce(*wing)) << "the namesake on the other side counts too";
    EXPECT_TRUE(Sim().SurnameSharedOnIce(*other));
    // The home centre keeps his own name: the answer is given for the man asked about, not for the
    // ice as a whole.
    EXPECT_FALSE(Sim().SurnameSharedOnIce(*Play().onIce[CGameInPlay::Home][1]));
}

TEST_F(CSimLiveGame, OnlyAGoalieOfThisGameHasALineBeingBooked)
{
    CPlayer* goalie = Play().GoalieOnIce(CGameInPlay::Home);
    ASSERT_NE(goalie, nullptr);
    ASSERT_NE(goalie->m_pGameGoalieLine, nullptr);
    // Each figure differs from the others, so a value read from the wrong field fails the test.
    // Overtime losses come back as ties.
    goalie->m_pGameGoalieLine->m_iWins = 7;
    goalie->m_pGameGoalieLine->m_iLosses = 3;
    goalie->m_pGameGoalieLine->m_iOvertimeLosses = 2;
    goalie->m_pGameGoalieLine->m_iGoalsAgainst = 25;
    goalie->m_pGameGoalieLine->m_iTimeOnIce = 12 * 3600;
    const auto line = Sim().CurrentGoalieLine(*goalie);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->wins, 7);
    EXPECT_EQ(line->losses, 3);
    EXPECT_EQ(line->ties, 2);
    EXPECT_EQ(line->goalsAgainst, 25);
    EXPECT_EQ(line->secondsPlayed, 12 * 3600);

    // A goalie who is not dressed for the game, however his last line stands.
    CPlayer* stranger = m_World.AddPlayer();
    stranger->m_iPosition = CPlayer::PosGoalie;
    // He borrows the dressed goalie's line, so the refusal must come from his not being in the
    // game and not from a null pointer.
    stranger->m_pGameGoalieLine = goalie->m_pGameGoalieLine;
    EXPECT_FALSE(Sim().CurrentGoalieLine(*stranger).has_value());
    // Taken back so that two players do not go into teardown holding the same line.
    stranger->m_pGameGoalieLine = nullptr;
}
} // namespace
