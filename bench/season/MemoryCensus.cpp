/*
 * Estimates how many bytes the loaded world's records hold, sorted by kind, and prints them as one
 * line. Take walks the global lists and the database's messages once and adds a named figure to
 * kinds for each sort of data; Total and Line read only what it stored. Blocks the allocator can
 * be asked about are measured, while Qt containers, texts and a few small records are reckoned
 * from capacity or a flat size. The sums are therefore good for comparing kinds and seasons, not
 * an exact heap size.
 */
#include "MemoryCensus.h"

#include "core/database/DATABASE.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/RecordLists.h"
#include "core/database/RecordPool.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/league/CAward.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/CTeamHistoryEntry.h"
#include "core/tournament/CTournament.h"

#include <QSet>

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
// The block the allocator handed out for a pointer, header included.
double Block(const void* p)
{
#ifdef __GLIBC__
    // The usable size leaves out the allocator's own 8 bytes: a block with 24 usable bytes counts
    // as 32. The pointer has to be one the allocator returned, not one into the middle of a block.
    return p ? static_cast<double>(malloc_usable_size(const_cast<void*>(p))) + 8 : 0.0;
#else
    // Without glibc there is nothing to ask, so measured kinds read 0 here while the reckoned ones
    // still count.
    return 0.0;
#endif
}

// A record of a kind that takes its blocks from a pool of its own: the
// pool's block, which the allocator does not know apart from its run.
template <class T> double RecordBlock(const T* p)
{
    if (!p)
        return 0.0;
    // A pooled record lies inside a larger run, so its pointer may not be handed to Block; the
    // pool's fixed block size stands in. Only when records come from the general allocator can
    // they be measured.
    return RecordPoolDetail::kUsesGeneralAllocator ? Block(p) : static_cast<double>(T::Pool().BlockBytes());
}

// A Qt container's shared block: its header and its room.
template <class C> double QtBlock(const C& c)
{
    // Room counts, not use: a list with capacity 10 of 8-byte pointers is 32 + 80 = 112 bytes,
    // however few it holds. What the elements own themselves is not included and is added by the
    // caller.
    return c.capacity() > 0 ? 16.0 + 16.0 + c.capacity() * sizeof(typename C::value_type) : 0.0;
}

double Text(const QString& s)
{
    // Two bytes a character plus the header, so a capacity of 20 gives 72. A text whose block is
    // shared counts as 0, which keeps common texts from being counted for each holder.
    return s.isDetached() && s.capacity() > 0 ? 32.0 + s.capacity() * 2.0 : 0.0;
}

// A text read through a copy: the copy shares the block, which its owner
// alone holds otherwise.
double SharedText(const QString& copy)
{
    return copy.capacity() > 0 ? 32.0 + copy.capacity() * 2.0 : 0.0;
}

// A block that several records share (copies of one list): counted once.
template <class C> double SharedQtBlock(const C& c, QSet<const void*>& counted)
{
    if (c.isDetached())
        return QtBlock(c);
    // The data's address identifies the shared block, so the second record that holds it adds
    // nothing.
    if (c.capacity() == 0 || counted.contains(c.constData()))
        return 0.0;
    counted.insert(c.constData());
    return QtBlock(c);
}

// For containers whose data starts its own allocated block. A Qt container's data lies behind a
// header, which is why those go through QtBlock.
template <class V> double VectorBlock(const V& v)
{
    return v.capacity() > 0 ? Block(v.data()) : 0.0;
}

// The open lines' vector and the block of the packed ones.
template <class Line> double LinesBlock(const CSeasonLineList<Line>& lines)
{
    return VectorBlock(lines.Open()) + Block(lines.PackedBlock());
}

// The bytes of one group of players by kind of data. Take keeps one for active players, one for
// placeholders and one for the retired.
struct PlayerBytes
{
    double record = 0, skaterLines = 0, goalieLines = 0, gameEntries = 0, injuries = 0, texts = 0,
           contracts = 0, scouting = 0, small = 0;
    int sums = 0;
    // Blocks already counted in this group; a list shared across two groups counts once in each.
    QSet<const void*> shared;
    void Add(const CPlayer& p)
    {
        // The results of his last sums are a block of their own.
        record += RecordBlock(&p) + (p.HoldsSums() ? sizeof(CPlayerSums) + 16.0 : 0.0);
        sums += p.HoldsSums();
        skaterLines += LinesBlock(p.m_lSkaterSeasonLines);
        goalieLines += LinesBlock(p.m_lGoalieSeasonLines);
        gameEntries += VectorBlock(p.m_lSkaterGameEntries) + VectorBlock(p.m_lGoalieGameEntries);
        injuries += QtBlock(p.m_vInjuryHistory);
        texts += Text(p.m_sTextId);
        for (int k = 0; k < CPlayerExtraTexts::kCount; ++k)
            texts += Text(p.GetExtraText(k));
        contracts += QtBlock(p.m_vContracts);
        // The reports' own contents are reckoned at a flat 160 bytes each, on top of the list's
        // block.
        scouting += QtBlock(p.m_lScoutReports) + p.m_lScoutReports.size() * 160.0;
        small += SharedQtBlock(p.m_vLeagueRights, shared) + QtBlock(p.m_lDraftRecords) +
                 QtBlock(p.m_lWaiverClaims) + QtBlock(p.m_lLeagueDemands);
    }
};
} // namespace

MemoryCensus MemoryCensus::Take()
{
    MemoryCensus c;
    PlayerBytes active, gone;
    for (const CPlayer* p : g_Players)
    {
        if (!p)
            continue;
        ++c.players;
        // The flag adds one for an inactive player, and the same flag picks the group his bytes go
        // to.
        c.placeholders += p->m_bInactive;
        (p->m_bInactive ? gone : active).Add(*p);
        c.skaterLines += static_cast<int>(p->m_lSkaterSeasonLines.size());
        c.goalieLines += static_cast<int>(p->m_lGoalieSeasonLines.size());
        c.packedLines +=
            static_cast<int>(p->m_lSkaterSeasonLines.PackedCount() + p->m_lGoalieSeasonLines.PackedCount());
        for (const CSkaterSeasonLine& line : p->m_lSkaterSeasonLines)
        {
            c.emptyLines += line.m_iGamesPlayed == 0;
            // Slot 9 is kept for lines of league 9999 whatever their kind, and kinds of 8 and
            // above share slot 8. These slots and the empty lines cover g_Players only, while the
            // line totals take in the retired as well.
            ++c.linesByKind[line.m_iLeagueId == 9999 ? 9 : std::min<int>(line.m_iKind, 8)];
        }
    }
    PlayerBytes retired;
    for (const CPlayer* p : g_RetiredPlayers)
    {
        if (!p)
            continue;
        ++c.retired;
        retired.Add(*p);
        c.skaterLines += static_cast<int>(p->m_lSkaterSeasonLines.size());
        c.goalieLines += static_cast<int>(p->m_lGoalieSeasonLines.size());
        c.packedLines +=
            static_cast<int>(p->m_lSkaterSeasonLines.PackedCount() + p->m_lGoalieSeasonLines.PackedCount());
    }
    // Gives the three groups the same names under different prefixes. The order of these calls is
    // the order Line prints.
    const auto addPlayers = [&c](const QString& prefix, const PlayerBytes& b)
    {
        c.kinds.push_back({prefix + QStringLiteral("record"), b.record});
        c.kinds.push_back({prefix + QStringLiteral("skater_lines"), b.skaterLines});
        c.kinds.push_back({prefix + QStringLiteral("goalie_lines"), b.goalieLines});
        c.kinds.push_back({prefix + QStringLiteral("game_entries"), b.gameEntries});
        c.kinds.push_back({prefix + QStringLiteral("injuries"), b.injuries});
        c.kinds.push_back({prefix + QStringLiteral("texts"), b.texts});
        c.kinds.push_back({prefix + QStringLiteral("contracts"), b.contracts});
        c.kinds.push_back({prefix + QStringLiteral("scouting"), b.scouting});
        c.kinds.push_back({prefix + QStringLiteral("small"), b.small});
    };
    addPlayers(QStringLiteral("active_"), active);
    addPlayers(QStringLiteral("placeholder_"), gone);
    addPlayers(QStringLiteral("retired_"), retired);
    c.retiredSums = retired.sums;

    double staff = 0, staffLines = 0, staffOther = 0;
    for (const CPersonnel* s : g_Personnel)
    {
        if (!s)
            continue;
        staff += RecordBlock(s);
        staffLines += QtBlock(s->m_lSeasonLines);
        // The list holds pointers, so its block and each line's block are separate and both are
        // added.
        for (const CStaffSeasonLine* line : s->m_lSeasonLines)
            staffLines += Block(line);
        staffOther += QtBlock(s->m_lTransactions) + s->m_lTransactions.size() * 80.0 + QtBlock(s->m_lHistory);
    }
    c.kinds.push_back({QStringLiteral("staff_record"), staff});
    c.kinds.push_back({QStringLiteral("staff_lines"), staffLines});
    c.kinds.push_back({QStringLiteral("staff_other"), staffOther});

    double transactions = 0, awards = 0, schedule = 0, teams = 0, tournaments = 0;
    for (const CLeague* l : g_Leagues)
    {
        if (!l)
            continue;
        c.transactions += static_cast<int>(l->m_vTransactions.size());
        transactions += QtBlock(l->m_vTransactions);
        for (const CTransaction& t : l->m_vTransactions)
            transactions += Text(t.m_sText);
        for (const CAward& a : l->m_vAwards)
            awards += QtBlock(a.m_lWinners);
        // The games lie inside the schedule's block; their event lists are blocks of their own.
        schedule += QtBlock(l->m_vSchedule);
        for (const CGame& g : l->m_vSchedule)
            schedule += QtBlock(g.m_vEvents);
    }
    for (const CTeam* t : g_Teams)
        if (t)
            teams += Block(t) + QtBlock(t->m_vHistory) + QtBlock(t->m_vCompetitionRecords) +
                     QtBlock(t->m_viLastResults);
    for (const CTournament* t : g_Tournaments)
        if (t)
        {
            tournaments += QtBlock(t->m_vGames);
            for (const CGame& g : t->m_vGames)
                tournaments += QtBlock(g.m_vEvents);
        }
    c.kinds.push_back({QStringLiteral("league_transactions"), transactions});
    c.kinds.push_back({QStringLiteral("league_awards"), awards});
    c.kinds.push_back({QStringLiteral("league_schedules"), schedule});
    c.kinds.push_back({QStringLiteral("teams"), teams});
    c.kinds.push_back({QStringLiteral("tournaments"), tournaments});
    double messages = 0, messageTexts = 0;
    if (g_pDatabase)
        for (CMessage* m : g_pDatabase->Messages())
        {
            // A pruned message's place: its header is counted below.
            if (!m)
            {
                ++c.messages;
                ++c.deletedMessages;
                continue;
            }
            ++c.messages;
            c.deletedMessages += m->m_bDeleted;
            messages += RecordBlock(m);
            // The getters hand out copies, which would fail Text's test for a sole holder, hence
            // SharedText. Texts not held in memory add nothing.
            if (m->HasTextsInMemory())
                messageTexts += SharedText(m->GetSubject()) + SharedText(m->GetBody());
        }
    double links = 0;
    if (g_pDatabase)
        for (const CMessageLink* link : g_pDatabase->Links())
            links += Block(link);
    if (g_pDatabase)
        messages += static_cast<double>(g_pDatabase->PrunedMessageHeaders().BytesHeld());
    c.kinds.push_back({QStringLiteral("messages"), messages});
    c.kinds.push_back({QStringLiteral("message_links"), links});
    c.kinds.push_back({QStringLiteral("message_texts"), messageTexts});
    c.kinds.push_back({QStringLiteral("text_id_index"), static_cast<double>(CPlayer::TextIdIndexBytes())});
    c.kinds.push_back({QStringLiteral("kept_save_bytes"), static_cast<double>(KeptRecordBytes::KeptBytes())});
    c.keptLists = static_cast<int>(KeptRecordBytes::KeptLists());
    return c;
}

// Sums the kinds in bytes; the counts of players, lines and messages play no part.
double MemoryCensus::Total() const
{
    double sum = 0;
    for (const auto& kind : kinds)
        sum += kind.second;
    return sum;
}

QString MemoryCensus::Line() const
{
    // Each arg fills the lowest number still open, so the values go by number and not by place in
    // the text: the sixth is the total, though %6 stands after %9. Bytes are shown in units of
    // 1024.
    QString line =
        QStringLiteral("  memory players=%1 placeholders=%2 retired=%3 skater_lines=%4 goalie_lines=%5 "
                       "messages=%7 deleted_messages=%8 empty_lines=%9 counted_kb=%6 retired_sums=%10 "
                       "transactions=%11 packed_lines=%12 kept_lists=%13")
            .arg(players)
            .arg(placeholders)
            .arg(retired)
            .arg(skaterLines)
            .arg(goalieLines)
            .arg(Total() / 1024.0, 0, 'f', 0)
            .arg(messages)
            .arg(deletedMessages)
            .arg(emptyLines)
            .arg(retiredSums)
            .arg(transactions)
            .arg(packedLines)
            .arg(keptLists);
    // Ten slots, matching those Take fills: kinds 0 to 8 and the separate 9.
    for (int k = 0; k < 10; ++k)
        line += QStringLiteral(" kind%1=%2").arg(k).arg(linesByKind[k]);
    for (const auto& [name, bytes] : kinds)
        line += QStringLiteral(" %1=%2").arg(name).arg(bytes / 1024.0, 0, 'f', 0);
    return line;
}
