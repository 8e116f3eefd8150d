#pragma once

#include <QList>
#include <QString>

class CPlayer;
class QDataStream;
class RecordFingerprint;

// Player lists of the club and league records are stored as the players' ids
// (a count, then one int 32 each) and resolved against the world's player list,
// which is loaded first.
void WritePlayerIds(QDataStream& out, const QList<CPlayer*>& players);
// Feeds the ids WritePlayerIds writes: a player's id changes when he moves to
// the retired list.
void FeedPlayerIds(RecordFingerprint& print, const QList<CPlayer*>& players);
// How many times a player has taken a new id in this run: a print of a list's
// ids kept with this count stands while the count does. Whoever gives a player
// another id calls NotePlayerIdMoved.
quint64 PlayerIdMoves();
void NotePlayerIdMoved();

// Reads one stored list into `players` (replacing it). Ids that name no player
// are dropped with one log line naming `owner`. False, with `players`
// unchanged, when the count cannot fit the stream or the stream fails.
bool ReadPlayerIds(QDataStream& in, QList<CPlayer*>& players, const QString& owner);
