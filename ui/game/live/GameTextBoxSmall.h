#pragma once

#include "ui/game/live/Module.h"

class QLabel;

// The one-line strip across the live game view: the play-by-play line being
// read out, on the colours of the club with the puck; announcements and the
// empty strip in neutral grey.
class GameTextBoxSmall : public Module
{
    Q_OBJECT
public:
    static constexpr auto kTextLabel = "PbpText";
    static constexpr int kWidth = 1017;
    static constexpr int kHeight = 50;

    explicit GameTextBoxSmall(QWidget* parent);

    QLabel* TextLabel() const { return m_pTextLabel; }

public slots:
    void createBox();
    // A line of the engine's current step: neutral for an announcement, end
    // for the step's last line (which takes the colours of the new possessor).
    void updateText(const QString& text, bool neutral, bool end);
    // A line shown again from the game's list: 0 away, 2 neutral, else home.
    void updateText(const QString& text, qint32 possession);

private:
    void Show(const QString& text, const QColor& background, const QColor& foreground);
    void ShowClub(const QString& text, int side);

    QLabel* m_pTextLabel = nullptr;
};
