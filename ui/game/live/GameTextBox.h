#pragma once

#include "ui/game/live/Module.h"

class QTextEdit;

// The text view of a live game: a text area for the play-by-play in the
// middle and fourteen cards around it with who is on the ice now, the
// visitors' skaters along the top with their goalie on the left, the home
// club's along the bottom with its goalie on the right. A card shows the
// player's picture, last name and number on a panel in his club's colour.
class GameTextBox : public Module
{
    Q_OBJECT
public:
    static constexpr int kWidth = 780;
    static constexpr int kHeight = 600;
    static constexpr int kCards = 14;

    explicit GameTextBox(QWidget* parent);

    QTextEdit* TextArea() const { return m_pText; }
    // The object names of the cards, in the order they are made.
    static const char* CardName(int card);

public slots:
    void createBox();
    void updateText(QString text);
    void updatePlayerLabel();

private:
    QTextEdit* m_pText = nullptr;
};
