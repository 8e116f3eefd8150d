/*
 * Keeps the folder and world date of the game last marked as saved, and compares them with the
 * open game to tell whether days would be lost. There is one record for the whole program, so
 * marking another game replaces it.
 */
#include "core/database/UnsavedDays.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/world/CWorld.h"

#include <QDate>

namespace UnsavedDaysLocal
{
struct SavedState
{
    bool marked = false;
    QString folder;
    QDate date;
};
QDate Today()
{
    return CurrentWorld() ? CurrentWorld()->GetDate() : QDate();
}
SavedState& Saved()
{
    static SavedState state;
    return state;
}
} // namespace UnsavedDaysLocal

void MarkGameSaved(const QString& folderName)
{
    MarkGameSaved(folderName, UnsavedDaysLocal::Today());
}

void MarkGameSaved(const QString& folderName, const QDate& date)
{
    UnsavedDaysLocal::Saved() = {true, folderName, date};
}

bool HasUnsavedDays()
{
    if (!g_pDatabase || !g_pDatabase->IsGameOpen())
        return false;
    // A save on its way to the disk counts once it is there.
    g_pDatabase->SettleSaving();
    const UnsavedDaysLocal::SavedState& saved = UnsavedDaysLocal::Saved();
    // The folder is compared too, so a mark left by another game does not count for this one.
    return !saved.marked || saved.folder != g_pDatabase->GetFolderName() ||
           UnsavedDaysLocal::Today() != saved.date;
}
