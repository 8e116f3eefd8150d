#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The line of a name dialog that says why the typed game name cannot be
// taken: the same check every start of a new game makes (refused characters,
// length, a game of that name already saved), shown in red in the dialog's
// box so that the player can correct the name in place.
class GameNameLine
{
public:
    GameNameLine(QWidget* box, const QRect& geometry);

    // True when a new game may take the name; otherwise the line shows why.
    bool Accepts(const QString& typed);
    QLabel* Label() const { return m_pLabel; }

    static constexpr auto kObjectName = "name_refusal";

private:
    QLabel* m_pLabel = nullptr;
};
