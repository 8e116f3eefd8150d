#include "core/database/GameStream.h"
#include "core/database/TextLines.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/QuickstartGame.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryFile>

// Damaged files must cost time in proportion to their size. Each case below
// grows one dimension of a file a damaged or hostile save can blow up (the
// relation pairs of the oldest league file, one endless line of a text file);
// the reported time per byte should stay flat as the size grows.
//
// Run from build/ ("tests" there leads back to the sources and their frozen files):
//   ./rimeholt_bench --benchmark_filter='Loader'
namespace
{
// The oldest league file, frozen: one league whose relations are six numbers
// {2, 9, 0, 7, 2, 4} followed by a 16-bit count of three leagues.
QByteArray OldLeagueFile()
{
    QFile file(QStringLiteral("tests/data/leagues/v0.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray StreamInts(std::initializer_list<int32_t> values, uint16_t tail)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    for (int32_t v : values)
        out << v;
    out << tail;
    return bytes;
}

// The frozen file with its relation list replaced by `pairs` pairs and a league
// count at its largest: the reproducer of a load that once grew with
// pairs x 65,535.
QByteArray OldLeagueFileWithPairs(int pairs)
{
    QByteArray bytes = OldLeagueFile();
    const QByteArray list = StreamInts({6, 2, 9, 0, 7, 2, 4}, 3);
    const qsizetype at = bytes.indexOf(list);
    if (at < 0)
        return {};
    QByteArray many;
    {
        QDataStream out(&many, QIODevice::WriteOnly);
        PrepareGameStream(out);
        out << int32_t(2 * pairs);
        for (int k = 0; k < pairs; ++k)
            out << int32_t(k % 70000 - 1) << int32_t(k);
        out << uint16_t(65535);
    }
    bytes.replace(at, list.size(), many);
    return bytes;
}
} // namespace

static void BM_LoaderOldLeagueRelationPairs(benchmark::State& state)
{
    const QByteArray bytes = OldLeagueFileWithPairs(static_cast<int>(state.range(0)));
    if (bytes.isEmpty())
    {
        state.SkipWithError("tests/data/leagues/v0.dat not found: run from build/");
        return;
    }
    for (auto _ : state)
    {
        QDataStream in(bytes);
        PrepareGameStream(in);
        int32_t version = -1, count = 0;
        in >> version >> count;
        CLeague league;
        benchmark::DoNotOptimize(league.Load(in, version, 5));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_LoaderOldLeagueRelationPairs)->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// One line without an end, as long as the argument: the text readers cut it at
// their cap and skip the rest without holding it.
static void BM_LoaderEndlessTextLine(benchmark::State& state)
{
    const QByteArray bytes(static_cast<qsizetype>(state.range(0)), 'x');
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size())
    {
        state.SkipWithError("cannot write a temporary file");
        return;
    }
    file.close();
    for (auto _ : state)
    {
        QFile in(file.fileName());
        in.open(QIODevice::ReadOnly | QIODevice::Text);
        QString line;
        int lines = 0;
        while (TextLines::ReadLine(in, line, 4096))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_LoaderEndlessTextLine)->Arg(1 << 20)->Arg(8 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

// A presets file of as many lines as the argument over a world of 10,000
// players: each line finds its player by his text id, so the time per line
// stays flat as the file grows.
static void BM_LoaderPresetsLines(benchmark::State& state)
{
    constexpr int kPlayers = 10000;
    for (int i = 0; i < kPlayers; ++i)
    {
        auto* player = new CPlayer();
        player->m_sTextId = QStringLiteral("Player%1").arg(i);
        player->m_iId = g_Players.append(player);
    }
    QTemporaryFile file;
    if (!file.open())
    {
        state.SkipWithError("cannot write a temporary file");
        return;
    }
    for (int64_t line = 0; line < state.range(0); ++line)
        file.write(QStringLiteral("0,0,0,Player%1,Sprained Wrist,2013/9/30,7,0\n")
                       .arg((line * 7919) % kPlayers)
                       .toLatin1());
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(QuickstartGame::ApplyPresets(file.fileName()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    g_Players.clear();
}
BENCHMARK(BM_LoaderPresetsLines)->Arg(25000)->Arg(200000)->Unit(benchmark::kMillisecond);
