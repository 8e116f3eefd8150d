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
// Feeds the ids WritePlayerIds writes: a player's id changes when he retires.
void FeedPlayerIds(RecordFingerprint& print, const QList<CPlayer*>& players);

// Reads one stored list into `players` (replacing it). Ids that name no player
// are dropped with one log line naming `owner`. False, with `players`
// unchanged, when the count cannot fit the stream or the stream fails.
bool ReadPlayerIds(QDataStream& in, QList<CPlayer*>& players, const QString& owner);
