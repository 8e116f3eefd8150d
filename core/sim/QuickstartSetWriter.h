#pragma once

#include "core/sim/NewGameFolder.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// Saving the open game as a quick-start set, from the game menu while the
// game is still new: the world's record files without news and trade offers,
// the club and league logos, and "info.dat" with the set's description and
// name. The open game itself is left exactly as it was: its news, its folder
// and the list of saved games are not touched.
class QuickstartSetWriter
{
public:
    enum class Result
    {
        Written,
        // A set of that name already holds a world ("players.dat").
        NameTaken,
        // No game is open, the name is not a plain folder name, or a file
        // could not be written; Error() says which.
        Failed,
    };

    // Writes "<name>.quick" into the sets folder ("quickstart_games" of the
    // player's data). Steps 1 to 18 go to the progress.
    Result Save(const QString& name, const QString& description, const NewGameProgress& progress);
    const QString& Error() const { return m_sError; }
    // The folder the last Save wrote (or would have written).
    const QString& SetFolder() const { return m_sSetFolder; }

    // The open game's record files as a set holds them, file name -> bytes:
    // saved into a folder of its own and read back, with an empty trade list
    // and no news. Empty when no game is open or the save failed.
    static QMap<QString, QByteArray> OpenGameFiles(QString* error = nullptr);

private:
    QString m_sError;
    QString m_sSetFolder;
};
