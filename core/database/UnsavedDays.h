#pragma once

#include <QDate>
#include <QString>

// The game last saved or loaded and its world's date at that moment, so that
// leaving the open game can tell whether days played since would be lost.
// The save and the load of a game record it.
void MarkGameSaved(const QString& folderName);
// The same for a save that holds the world of `date`.
void MarkGameSaved(const QString& folderName, const QDate& date);

// True when a game is open and its world's date is not the date it was last
// saved or loaded on, or it was never saved.
bool HasUnsavedDays();
