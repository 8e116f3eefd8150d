#include "app/UpperArea.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/game/live/GameMenuBox.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/LiveGameFixture.h"
#include "ui/screens/ShellState.h"

#include <QPushButton>

// The live game in the screen manager: a game set up for live play opens the
// live game screen (straight away while the program has no game preview),
// the confirmed SIM END question reaches it, and END GAME closes it.
namespace
{
class LiveGameShell : public ScreenShell<LiveGameFixture>
{
protected:
    void SetUp() override
    {
        LiveGameFixture::SetUp();
        BaseScreen::SetScreenFactory(BaseScreen::kGamePreviewScreen, {});
    }
    void TearDown() override
    {
        BackToStart(true);
        LiveGameFixture::TearDown();
    }
};

TEST_F(LiveGameShell, APreparedGameIsPlayedOnTheLiveGameScreen)
{
    m_Engine.Add({{}, {QStringLiteral("**The game is over")}, {}, [](CGameInPlay& g) { g.gameClock = -1; }});
    Screens()->openGamePreviewScreen();
    Settle();
    auto* screen = qobject_cast<GameScreen*>(Screens()->GameScreen());
    ASSERT_NE(screen, nullptr) << "without a preview the live game opens at once";
    EXPECT_EQ(g_usUpperAreaHeight, 0);
    EXPECT_TRUE(screen->isVisible());

    // SIM END's question answered with yes.
    emit Screens()->simToEnd();
    EXPECT_EQ(State().gameClock, -1);
    ASSERT_FALSE(screen->MenuBox()->EndGameButton()->isHidden());

    QPointer<GameScreen> watched = screen;
    screen->MenuBox()->EndGameButton()->click();
    Settle();
    EXPECT_EQ(m_Engine.finishCalls, 1);
    EXPECT_TRUE(watched.isNull()) << "the game's end closes the live game screen";
    EXPECT_EQ(Screens()->GameScreen(), nullptr);
}
} // namespace
