#pragma once

#include <QByteArray>
#include <QString>

// The frozen record files the tests keep loading: one small list file (its
// version, a count of one, the entry) for every version of the players, staff,
// teams, leagues, rules and tactic-template files. Each layout is written here field by field,
// apart from the game's own writers, so that the tests hold the readers to the
// layouts as they were and not to today's idea of them. The values are the ones
// the table in tests/core/database/FrozenFilesTest.cpp expects.
enum class FrozenKind
{
    Players,
    Staff,
    Teams,
    Leagues,
    Rules,
    TacticTemplates,
};

// The newest version of the kind; files exist for 0 up to it.
int NewestFrozenVersion(FrozenKind kind);

// The file of the kind at that version.
QByteArray FrozenFile(FrozenKind kind, int version);

// Its place below the repository root: "tests/data/players/v3.dat".
QString FrozenFilePath(FrozenKind kind, int version);
