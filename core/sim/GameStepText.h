#pragma once

#include <QString>
#include <QStringList>

// The step text of a simulated game, "game.txt": every line the match engine
// returned, for looking into how a game went. Written only when asked for (the
// debug mode, or a caller that switches it on); otherwise it costs nothing, so
// the day's games and the benchmarks run without it. The lines are kept in
// memory while the game runs and written in one go when it ends.
class GameStepText
{
public:
    // Wanted when the game runs in debug mode.
    GameStepText();
    explicit GameStepText(bool wanted) : m_bWanted(wanted) {}

    bool IsWanted() const { return m_bWanted; }
    // The step's lines, kept only when the text is wanted.
    void Append(const QStringList& lines);
    const QStringList& Lines() const { return m_lLines; }

    // Replaces "game.txt" with the kept lines: beside the installation's data
    // folder when it can be written there, else in the customisable data's
    // "debug" folder. The old file stays whole when writing fails. Returns the
    // path written, or an empty text when nothing was wanted or written.
    QString Write() const;
    // The folder "game.txt" goes to; empty when no folder can take it.
    static QString TargetFolder();

private:
    bool m_bWanted = false;
    QStringList m_lLines;
};
