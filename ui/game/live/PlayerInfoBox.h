#pragma once

#include "ui/game/live/Module.h"

#include <cstdint>

class CPlayer;
class QPushButton;

// The player card of the live view: picture, name, club, positions,
// handedness, number, size, birthplace and four season totals of one dressed
// player. The arrows step through the dressed players of both clubs,
// goalies first, then by position and last name. The card starts on a goalie
// in net and changes when an arrow is pressed or a player of the statistics
// view is clicked.
class PlayerInfoBox : public Module
{
    Q_OBJECT
public:
    static constexpr int kWidth = 232;
    static constexpr int kHeight = 395;

    explicit PlayerInfoBox(QWidget* parent);

    QPushButton* PrevButton() const { return m_pPrevButton; }
    QPushButton* NextButton() const { return m_pNextButton; }
    int PlayerIndex() const { return m_iPlayerIndex; }
    // The text of a value label of the card, by its object name.
    QString Value(const char* name) const;

signals:
    void openLabelLink(QString link);

public slots:
    void updateBox(CPlayer* p);
    void updateBox();
    void createBox();
    void nextPlayerSlot();
    void prevPlayerSlot();
    // Shows the dressed player on the card; the arrows walk on from him. A
    // player not dressed for this game leaves the card as it is.
    void ShowPlayer(int playerId);

private:
    void Step(int by);

    QPushButton* m_pPrevButton = nullptr;
    QPushButton* m_pNextButton = nullptr;
    uint16_t m_iPlayerIndex = 0;
};
