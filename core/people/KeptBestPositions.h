#pragma once

#include <QList>

#include <cstdint>
#include <vector>

class CPlayer;

// The best positions of the players of a long list (the day's free agents),
// kept for as long as the list and every player's position ratings stand: the
// clubs that look for a free agent or a tryout at one position on a day pass
// over the others by a byte instead of weighing six ratings of thousands of
// players for every look. With each best position it keeps whether the player
// had yet to decide on another continent, which a club asks him whatever his
// position, and the year he was born in, so that a club whose league may not
// sign a man of his age passes over him as well: most of the pool are boys a
// year or two short of it.
class KeptBestPositions
{
public:
    // The best position of a free player; kNoPosition when none is rated,
    // kNotFree for one whom an organisation held when the entries were made
    // (what becomes of him there is not followed).
    static constexpr int8_t kNoPosition = -1;
    static constexpr int8_t kNotFree = -2;
    struct Entry
    {
        int8_t best = kNotFree;
        bool undecidedMove = false;
        // Kept for a free player only.
        int16_t birthYear = 0;
    };

    // One entry per player of `players`, in its order, made afresh when the
    // list is not the one they were made for or a rating or a decision changed
    // since. The list is the one the caller walks: the entries hold for it only.
    const std::vector<Entry>& For(const QList<CPlayer*>& players);

    // A free player's position ratings or birth date changed, a player came
    // free again, or a decision on another continent went back to open:
    // whatever was kept no longer holds.
    static void NoteChange();
    static unsigned long long Changes();

    // How often the entries were made afresh.
    unsigned long long Makings() const { return m_iMakings; }

private:
    QList<CPlayer*> m_lPlayers;
    std::vector<Entry> m_vEntries;
    unsigned long long m_iChanges = 0;
    unsigned long long m_iWorlds = 0; // the player list's whole replacements
    unsigned long long m_iMakings = 0;
    bool m_bMade = false;
};
