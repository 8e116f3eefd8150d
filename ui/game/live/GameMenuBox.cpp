/*
 * Builds the control panel of the live game and turns its clicks into settings and signals. A
 * changed list or check box is first written to the settings and then announced, so a receiver
 * that reads the settings finds the new value. The buttons mostly forward their click as a signal,
 * and the owner answers through changePlayButton and finishGameSlot, which swap the buttons that
 * share a place. Both speed lists also decide whether the fastest-speed button can be pressed.
 */
#include "ui/game/live/GameMenuBox.h"

#include "core/database/GlobalState.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/screens/ShellState.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace GameMenuBoxLocal
{
constexpr int kMenuLeft = 5;
constexpr int kMenuRowHeight = 20;
// 232 / 2.7 is 85.9, cut to 85; the list then gets 232 - 85 - 10 = 137, which leaves 5 pixels free
// on each side.
constexpr int kMenuLabelWidth = static_cast<int>(GameMenuBox::kWidth / 2.7); // 85
constexpr int kMenuListWidth = GameMenuBox::kWidth - kMenuLabelWidth - 10;   // 137
constexpr int kMenuButtonWidth = (GameMenuBox::kWidth - 15) / 2;             // 108
constexpr int kSimEndQuestion = 13;
// The top bar's height once the game is left for the home screen.
constexpr uint16_t kUpperAreaHeightAfterGame = 254;
} // namespace GameMenuBoxLocal

using namespace GameMenuBoxLocal;

GameMenuBox::GameMenuBox(QWidget* parent) : Module(parent)
{
    createBox();
}

// Called once, by the constructor. Each call creates a new set of child widgets and leaves the
// earlier ones in place.
void GameMenuBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    auto* header = new QLabel(tr("CONTROLS"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, kWidth, 23);

    int y = 23 + 5;
    // Adds one caption and list and moves y down by 23, so the order of the calls is the order on
    // the panel. The position of an item is the value kept in the settings; a reordered list would
    // change what a stored value means.
    const auto listRow = [this, &y](const QString& caption, const QStringList& items, int current)
    {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("GameNormal"));
        label->setGeometry(kMenuLeft, y, kMenuLabelWidth, kMenuRowHeight);
        auto* list = new QComboBox(this);
        list->setGeometry(kMenuLeft + kMenuLabelWidth, y, kMenuListWidth, kMenuRowHeight);
        list->view()->setMinimumHeight(34);
        list->addItems(items);
        list->setCurrentIndex(current);
        y += kMenuRowHeight + 3;
        return list;
    };
    const CSettings& settings = LiveViewStyle::Settings();
    // The five speeds match the five entries of the interval tables in GameScreen, slowest first.
    const QStringList speeds = {tr("Very Slow"), tr("Slow"), tr("Normal"), tr("Fast"), tr("Very Fast")};
    m_pWatchMode = listRow(tr("Watch Mode"),
                           {tr("Full Game"), tr("Offense Zone Entry"), tr("All Shots"), tr("Action Expanded"),
                            tr("Action Condensed"), tr("Scoring Summary")},
                           settings.m_iWatchMode);
    // activated fires for a choice by the user and not for setCurrentIndex, so filling the lists
    // above writes nothing back to the settings.
    connect(m_pWatchMode, &QComboBox::activated, this, &GameMenuBox::SetWatchModeSlot);
    m_pPbpSpeed = listRow(tr("Pbp Speed"), speeds, settings.m_iPbpSpeed);
    connect(m_pPbpSpeed, &QComboBox::activated, this, &GameMenuBox::ChangePbpSpeed);
    m_pClockSpeed = listRow(tr("Clock Speed"), speeds, settings.m_iClockSpeed);
    connect(m_pClockSpeed, &QComboBox::activated, this, &GameMenuBox::ChangeClockSpeed);

    auto* label = new QLabel(tr("User Advance"), this);
    label->setObjectName(QStringLiteral("GameNormal"));
    label->setGeometry(kMenuLeft, y, kMenuLabelWidth, kMenuRowHeight);
    m_pUserAdvanceCheck = new QCheckBox(this);
    m_pUserAdvanceCheck->setObjectName(QStringLiteral("transparent"));
    m_pUserAdvanceCheck->setGeometry(kMenuLeft + kMenuLabelWidth, y, kMenuListWidth, kMenuRowHeight);
    // clicked, unlike toggled, is not emitted by setChecked, so the setChecked call in
    // SetTurnBased does not call the slot again.
    connect(m_pUserAdvanceCheck, &QCheckBox::clicked, this, &GameMenuBox::SetTurnBased);

    const auto button = [this](const QString& text, int x, int top, int width)
    {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QStringLiteral("GameControlButton"));
        b->setGeometry(x, top, width, kMenuRowHeight);
        // Without focus the buttons leave the keyboard with the screen when they are clicked.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    y += kMenuRowHeight + 10;
    m_pPlay = button(tr("PLAY"), kMenuLeft, y, kMenuButtonWidth);
    // STOP lies exactly over PLAY and one of them is hidden. Both send the same StartGame signal,
    // so the receiver has to know whether the game is running.
    m_pStop = button(tr("STOP"), kMenuLeft, y, kMenuButtonWidth);
    m_pStop->hide();
    connect(m_pPlay, &QPushButton::clicked, this, &GameMenuBox::StartGame);
    connect(m_pStop, &QPushButton::clicked, this, &GameMenuBox::StartGame);
    m_pUserAdvance = button(tr("USER ADVANCE"), kMenuLeft + kMenuButtonWidth + 5, y, 111);
    m_pUserAdvance->setEnabled(false);
    connect(m_pUserAdvance, &QPushButton::clicked, this, &GameMenuBox::updatePbpText);

    y += kMenuRowHeight + 5;
    m_pSimEnd = button(tr("SIM END"), kMenuLeft, y, kMenuButtonWidth);
    connect(m_pSimEnd, &QPushButton::clicked, this, &GameMenuBox::SimToEndSlot);
    m_pSimPeriodEnd = button(tr("SIM PERIOD END"), kMenuLeft + kMenuButtonWidth + 5, y, 111);
    connect(m_pSimPeriodEnd, &QPushButton::clicked, this, &GameMenuBox::simToPeriodEnd);
    // Shares the place of SIM END and stays hidden until finishGameSlot swaps the two.
    m_pEndGame = button(tr("END GAME"), kMenuLeft, y, kMenuButtonWidth);
    m_pEndGame->hide();
    connect(m_pEndGame, &QPushButton::clicked, this, &GameMenuBox::EndGameClicked);

    // The fastest text and clock at one click, beside the lists that set them
    // one by one: a game that drags at the default pace is sped up without a
    // search through the lists.
    y += kMenuRowHeight + 5;
    // The last row starts at y = 177 and ends at 197, inside the box's height of 202; another row
    // needs a larger kHeight.
    m_pFastest = button(tr("FASTEST SPEED"), kMenuLeft, y, kWidth - 2 * kMenuLeft);
    connect(m_pFastest, &QPushButton::clicked, this, &GameMenuBox::SetFastestSpeed);
    // Has to come after both lists and the button exist, since it reads the lists' counts and sets
    // the button's state from the stored speeds.
    ShowFastestChoice();
    setMenu();
}

void GameMenuBox::EndGameClicked()
{
    // One click ends the game: a second one while the books are written finds the button gone.
    m_pEndGame->setEnabled(false);
    emit finishGame();
}

void GameMenuBox::setSpeedUpSlot()
{
    emit setSpeedUp();
}

void GameMenuBox::setSpeedDownSlot()
{
    emit setSpeedDown();
}

void GameMenuBox::setSpeed(QString text)
{
    // The box has no speed label: the rating pictures of the screen show the pace.
    if (auto* label = findChild<QLabel*>(QStringLiteral("title_label_no_bg_white")))
        label->setText(text);
}

void GameMenuBox::updateMenu() {}

void GameMenuBox::setMenu() {}

void GameMenuBox::closeGame()
{
    // Set before the signal, because a directly connected receiver runs inside the emit and would
    // otherwise still find the old height.
    g_usUpperAreaHeight = kUpperAreaHeightAfterGame;
    emit openHomeScreen(false);
}

void GameMenuBox::changePlayButton(bool show)
{
    m_pStop->setVisible(!show);
    m_pPlay->setVisible(show);
}

// PLAY and STOP are only disabled, so the one on show stays in view, while the simulation buttons
// give way to END GAME.
void GameMenuBox::finishGameSlot()
{
    m_pPlay->setEnabled(false);
    m_pStop->setEnabled(false);
    m_pSimEnd->hide();
    m_pSimPeriodEnd->hide();
    m_pFastest->hide();
    m_pEndGame->show();
    LiveGameEngine::Current().SelectThreeStars();
}

void GameMenuBox::SimToEndSlot()
{
    // Asks first: the click opens a question and does not itself send simToEnd. SIM PERIOD END has
    // no such step.
    emit openQuestionDialog(kSimEndQuestion);
}

void GameMenuBox::SetWatchModeSlot(int mode)
{
    LiveViewStyle::Settings().m_iWatchMode = static_cast<uint8_t>(mode);
    emit SetWatchMode(mode);
}

void GameMenuBox::ChangePbpSpeed(int speed)
{
    LiveViewStyle::Settings().m_iPbpSpeed = static_cast<uint8_t>(speed);
    emit SetPbpSpeed(speed);
    ShowFastestChoice();
}

void GameMenuBox::ChangeClockSpeed(int speed)
{
    LiveViewStyle::Settings().m_iClockSpeed = static_cast<uint8_t>(speed);
    emit SetClockSpeed(speed);
    ShowFastestChoice();
}

// setCurrentIndex only moves the display, so the Change slots are called by hand to store and
// announce the speeds. After the first call the button may still be enabled because the clock is
// slower; the second call disables it.
void GameMenuBox::SetFastestSpeed()
{
    const int fastest = m_pPbpSpeed->count() - 1;
    m_pPbpSpeed->setCurrentIndex(fastest);
    ChangePbpSpeed(fastest);
    m_pClockSpeed->setCurrentIndex(m_pClockSpeed->count() - 1);
    ChangeClockSpeed(m_pClockSpeed->count() - 1);
}

void GameMenuBox::ShowFastestChoice()
{
    // The fastest index is 4 with five speeds: stored speeds of 4 and 3 leave the button enabled,
    // 4 and 4 disable it.
    const CSettings& settings = LiveViewStyle::Settings();
    if (m_pFastest)
        m_pFastest->setEnabled(settings.m_iPbpSpeed < m_pPbpSpeed->count() - 1 ||
                               settings.m_iClockSpeed < m_pClockSpeed->count() - 1);
}

// Serves both the user's click and a call from the screen; in both cases the box, the setting and
// the signal end up with the same value.
void GameMenuBox::SetTurnBased(bool on)
{
    m_pUserAdvanceCheck->setChecked(on);
    const bool checked = m_pUserAdvanceCheck->isChecked();
    LiveViewStyle::Settings().m_bTurnBased = checked;
    emit SetTurnBasedMode(checked);
}
