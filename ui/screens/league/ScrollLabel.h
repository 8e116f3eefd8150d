#pragma once

#include "ui/screens/GameRef.h"
#include <QVector>
#include <QWidget>
#include <cstdint>

class GameLabel;
class QDate;

// The schedule screen's container: the game labels of the shown day of the
// shown league, placed in rows inside the screen's scroll area. Its labels'
// requests pass through it to the screen.
class ScrollLabel : public QWidget
{
    Q_OBJECT
public:
    // Pitch of the labels across and down; a label is 458 x 115.
    static constexpr int kColumnPitch = 460;
    static constexpr int kRowPitch = 130;

    // The labels of the league's games of the day.
    ScrollLabel(QWidget* parent, int league, const QDate& day);

    const QVector<GameLabel*>& GetGameLabels() const { return m_GameLabels; }
    // The games of the day for the league, in label order: (game index,
    // competition index or -1). The league's own games first, in schedule
    // order, then competition by competition those of the competitions the
    // league owns, is the partner league of, or takes part in.
    static QVector<QPair<int, int>> GamesOfDay(int league, const QDate& day);

signals:
    void openBoxscoreScreen(GameRef game);
    void openGameScreen();
    void openGamePreviewScreen();
    void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

private:
    void SetGameLabel(int league, const QDate& day);

    QVector<GameLabel*> m_GameLabels;
    uint16_t m_iPlaceIndex = 0;
};
