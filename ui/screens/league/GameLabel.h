#pragma once

#include "ui/screens/GameRef.h"
#include <QWidget>

class CGame;
class CTeam;
class QLabel;
class QPixmap;

// One game of the schedule screen's day: the two clubs with their logos and
// names, the goals of each period and the total, and one button: "Report" for
// a played game, "Play" or "View" for a game of today still to be played.
class GameLabel : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto kBackground = "boxScore";
    static constexpr auto kHeader = "scheduleHeader";
    static constexpr auto kCell = "schedule";
    static constexpr auto kTotal = "scheduleTotal";
    static constexpr auto kPlayButton = "header3";
    static constexpr auto kReportButton = "action2";

    explicit GameLabel(QWidget* parent);

    // Builds the content from the game's index and its competition (-1 for a
    // game of the shown league's own schedule), which the container sets first.
    void BuildLabel();

    // The league whose schedule shows the game.
    int m_iLeague = 0;
    int m_iGame = -1;
    int m_iCompetition = -1;

signals:
    void openBoxscoreScreen(GameRef game);
    void openGameScreen();
    void openGamePreviewScreen();
    void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

public slots:
    void SetBackgroundPic(QPixmap& pic);
    void openReportScreenSlot();
    void openGameSlot();

private:
    CGame* FindGame() const;
    void BuildUnplayed(const CGame* game, const CTeam* away, const CTeam* home);
    void BuildPlayed(const CGame& game, const CTeam* away, const CTeam* home);
    QLabel* AddLabel(const char* name, const QRect& rect, const QString& text, Qt::Alignment alignment);
    void AddLogo(const CTeam* team, const QRect& rect);

    QLabel* m_pBackground = nullptr;
};
