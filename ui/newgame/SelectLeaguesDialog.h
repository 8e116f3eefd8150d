#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QHash>
#include <QList>
#include <QStringList>

class CLeague;
class QLabel;

// The choice of the leagues a new game plays game by game. One heading per
// nation, one check box per playable league; some leagues switch together with
// others. A click changes the league at once; OK lets the switched-off leagues
// go quiet (no schedule, no competitions, no franchise rosters) and hands over
// to the manager set-up; CANCEL (or Escape) turns back to the start screen
// and leaves no game behind. A world without any playable league would never
// play a game: OK refuses it and says so.
class SelectLeaguesDialog : public BaseDialog
{
    Q_OBJECT
public:
    SelectLeaguesDialog(QWidget* parent, int width, int height, QString title, QString displayText,
                        QString ok_button, QString cancel_button, QString help_button);

    // The leagues a click on the league of this abbreviation switches along:
    // on being checked, and on being unchecked.
    struct LeagueLink
    {
        const char* abbreviation;
        QStringList whenChecked;
        QStringList whenUnchecked;
    };
    static const QList<LeagueLink>& LeagueLinks();

    const QList<CLeague*>& Leagues() const { return leagues; }
    QLabel* ContentLabel() const { return contentLabel; }
    QLabel* Refusal() const { return m_pRefusal; }

signals:
    void openAddManagerDialog();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void changePlayable(int val);
    void okReactionSlot() override;
    // The player turns back: the game is not started and nothing of it
    // stays on disk.
    void cancelReactionSlot() override;

private:
    // Sets the league's flag and its check box, where it has one.
    void SetLeaguePlayable(CLeague* league, bool playable);

    QList<CLeague*> leagues;
    QLabel* contentLabel = nullptr;
    QLabel* m_pRefusal = nullptr;
    // Every league's flag when the dialog was built, by league index.
    QHash<int, bool> m_hInitialFlags;
};
