#pragma once

#include <QString>
#include <utility>
#include <vector>

// Bytes the open game holds, counted by kind of record: the people, their season
// lines and histories, the staff, the leagues' books. Printed per season with
// --memory, so that a long career shows what it keeps piling up.
struct MemoryCensus
{
    std::vector<std::pair<QString, double>> kinds; // name, bytes
    int players = 0;
    int placeholders = 0;
    int retired = 0;
    // Retired records that hold the results of a sum.
    int retiredSums = 0;
    int skaterLines = 0;
    int goalieLines = 0;
    // Lines of finished seasons that rest packed.
    int packedLines = 0;
    int messages = 0;
    int deletedMessages = 0;
    // Entries of the leagues' transaction logs.
    int transactions = 0;
    int emptyLines = 0;
    // Lists the save keeps the bytes of, to copy them at the next save.
    int keptLists = 0;
    int linesByKind[10] = {};

    static MemoryCensus Take();
    double Total() const;
    // One line: the counts, then each kind in kilobytes.
    QString Line() const;
};
