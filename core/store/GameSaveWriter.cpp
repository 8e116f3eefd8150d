#include "core/store/GameSaveWriter.h"

#include "core/database/GameFileWriter.h"
#include "core/database/FolderSwap.h"
#include "core/database/GameStream.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace GameSaveWriterLocal
{
struct SharedFigures
{
    std::mutex lock;
    GameSaveWriter::Figures figures;
};

SharedFigures& Shared()
{
    static SharedFigures shared;
    return shared;
}

std::atomic<int>& Hold()
{
    static std::atomic<int> milliseconds{0};
    return milliseconds;
}

std::atomic<bool>& HeldJobs()
{
    static std::atomic<bool> held{false};
    return held;
}

void WaitWhileJobsHeld()
{
    QElapsedTimer waited;
    waited.start();
    while (HeldJobs().load() && waited.elapsed() < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The files a save's references copy from, mapped while the save is written.
class SourceFiles
{
public:
    explicit SourceFiles(const QStringList& paths)
    {
        for (const QString& path : paths)
            m_Files.push_back(std::make_unique<QFile>(path));
        m_Bytes.resize(m_Files.size());
    }

    // The range of the source, or null when the file cannot be read or is too short.
    const char* Range(int source, qint64 offset, qint64 length)
    {
        if (source < 0 || source >= static_cast<int>(m_Files.size()) || offset < 0 || length < 0)
            return nullptr;
        QFile& file = *m_Files[static_cast<size_t>(source)];
        QByteArrayView& bytes = m_Bytes[static_cast<size_t>(source)];
        if (!file.isOpen())
        {
            if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
                return nullptr;
            if (const uchar* mapped = file.map(0, file.size()))
                bytes = QByteArrayView(reinterpret_cast<const char*>(mapped), file.size());
        }
        if (bytes.isNull() || offset + length > bytes.size())
            return nullptr;
        return bytes.data() + offset;
    }

private:
    std::vector<std::unique_ptr<QFile>> m_Files;
    std::vector<QByteArrayView> m_Bytes;
};

// True when the file at `path` holds exactly the bytes of `file`.
bool SameAsFile(const QString& path, const GameFileBytes& file, SourceFiles& sources)
{
    QFile last(path);
    if (!last.open(QIODevice::ReadOnly) || last.size() != file.Size())
        return false;
    if (last.size() == 0)
        return true;
    const uchar* mapped = last.map(0, last.size());
    if (!mapped)
        return false;
    const char* lastBytes = reinterpret_cast<const char*>(mapped);
    return file.EachStretch(
        [&](qint64 at, const char* data, qint64 length, const GameFileBytes::Reference* reference)
        {
            // History that stays where it stood in the same file is the same.
            if (reference && reference->offset == at && file.sources.value(reference->source) == path)
                return true;
            if (reference)
                data = sources.Range(reference->source, reference->offset, length);
            return data && std::memcmp(lastBytes + at, data, static_cast<size_t>(length)) == 0;
        });
}

// Every stretch of the file, in order, through the writer.
bool WriteStretches(GameFileWriter& writer, const GameFileBytes& file, SourceFiles& sources)
{
    return file.EachStretch(
        [&](qint64, const char* data, qint64 length, const GameFileBytes::Reference* reference)
        {
            if (reference)
                data = sources.Range(reference->source, reference->offset, length);
            return data && writer.write(data, length) == length;
        });
}

// The files, the wait for the disk and the swap.
bool WriteAndSwap(GameSaveJob& job, GameSaveOutcome& outcome, int hold)
{
    WaitWhileJobsHeld();
    const QString& game = job.game;
    const QString staging = FolderSwap::StagingPath(game);
    if (!FolderSwap::BeginStaging(game) || !QDir().mkpath(staging + QStringLiteral("/messages")))
    {
        outcome.folderFailed = true;
        outcome.logLines << QStringLiteral("SaveGame - cannot make %1 ").arg(staging);
        return false;
    }
    // A file whose bytes equal those the last save put in the game folder is
    // not written again: the swap below carries it over from there.
    QStringList staged;
    for (auto& [name, bytes] : job.files)
    {
        const GameFileBytes file = std::exchange(bytes, GameFileBytes());
        SourceFiles sources(file.sources);
        if (!job.lastFolder.isEmpty() && SameAsFile(job.lastFolder + QLatin1Char('/') + name, file, sources))
            continue;
        GameFileWriter writer(staging + QLatin1Char('/') + name);
        bool unchanged = false;
        if (!WriteStretches(writer, file, sources) || !writer.Finish(unchanged))
        {
            outcome.logLines << QStringLiteral("SaveGameFile - writing %1 failed -> %2 ")
                                    .arg(staging + QLatin1Char('/') + name, writer.ErrorString());
            outcome.failedFile = name;
            return false;
        }
        FolderSwap::Reached(FolderSwap::Step::FileWritten, static_cast<int>(staged.size()));
        staged << name;
    }

    // Only files that are on the disk may take the last save's place.
    if (const QString unsynced = SyncGameFiles(staging, staged); !unsynced.isEmpty())
    {
        outcome.logLines << QStringLiteral("SaveGameFile - %1 did not reach the disk ")
                                .arg(staging + QLatin1Char('/') + unsynced);
        outcome.failedFile = unsynced;
        return false;
    }
    FolderSwap::Reached(FolderSwap::Step::FilesSynced);

    // Every file is written: the game's other entries (message texts,
    // graphics, the files that did not change) are linked into the new
    // folder, the game's own folder losing none of them, and the new folder
    // takes its place.
    outcome.failedFile = job.files.isEmpty() ? QString() : job.files.first().first;
    if (!FolderSwap::CarryOver(game))
    {
        outcome.logLines << QStringLiteral("SaveGame - the files of %1 cannot be carried over ").arg(game);
        return false;
    }
    if (hold > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(hold));
    QString failed;
    if (!FolderSwap::Commit(game, &failed))
    {
        outcome.logLines << QStringLiteral("SaveGame - %1 cannot take its place ").arg(failed);
        return false;
    }
    outcome.failedFile.clear();
    return true;
}
} // namespace GameSaveWriterLocal

// One job on its way: the thread doing it, and its outcome once done. The
// job after it reads whether it was written, so that it is not written
// over history that never reached its place.
struct GameSaveWriter::Flight
{
    std::thread thread;
    GameSaveOutcome outcome;
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    bool written = false;
    QString failedFile;

    void Finish(GameSaveOutcome result)
    {
        {
            const std::lock_guard<std::mutex> guard(lock);
            outcome = std::move(result);
            written = outcome.written;
            failedFile = outcome.failedFile;
            done = true;
        }
        finished.notify_all();
    }
    bool IsDone()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return done;
    }
    // Waits for the job and tells whether it was written; `failed` learns
    // the file that failed it.
    bool WaitWritten(QString& failed)
    {
        std::unique_lock<std::mutex> guard(lock);
        finished.wait(guard, [this] { return done; });
        failed = failedFile;
        return written;
    }
};

GameSaveWriter::~GameSaveWriter()
{
    Wait();
}

GameSaveOutcome GameSaveWriter::Write(GameSaveJob& job, int hold)
{
    QElapsedTimer timer;
    timer.start();
    GameSaveOutcome outcome;
    outcome.written = GameSaveWriterLocal::WriteAndSwap(job, outcome, hold);
    if (!outcome.written)
        FolderSwap::Discard(job.game);
    job.files.clear();
    outcome.nanoseconds = timer.nsecsElapsed();
    GameSaveWriterLocal::SharedFigures& shared = GameSaveWriterLocal::Shared();
    const std::lock_guard<std::mutex> guard(shared.lock);
    ++shared.figures.jobs;
    shared.figures.totalNs += outcome.nanoseconds;
    shared.figures.maxNs = std::max(shared.figures.maxNs, outcome.nanoseconds);
    return outcome;
}

void GameSaveWriter::Start(GameSaveJob job)
{
    auto flight = std::make_shared<Flight>();
    // The jobs share the staging folder: each goes after the one before. A job
    // made while that one was on its way copies history from the files it puts
    // in place, and goes only when it got there.
    std::shared_ptr<Flight> before = m_Flights.empty() ? nullptr : m_Flights.back();
    flight->thread = std::thread(
        [flight = flight.get(), before, job = std::move(job),
         hold = GameSaveWriterLocal::Hold().load()]() mutable
        {
            QString failed;
            if (before && !before->WaitWritten(failed) && job.followsSaveInFlight)
            {
                // The file that failed the save before is the one this save could not be written without.
                GameSaveOutcome refused;
                refused.refused = true;
                refused.failedFile = failed;
                refused.logLines << QStringLiteral("SaveGame - %1 is not written: the save before it failed ")
                                        .arg(job.game);
                job.files.clear();
                flight->Finish(std::move(refused));
                return;
            }
            flight->Finish(Write(job, hold));
        });
    m_Flights.push_back(std::move(flight));
}

bool GameSaveWriter::Done() const
{
    return m_Flights.empty() || m_Flights.front()->IsDone();
}

void GameSaveWriter::Join(Flight& flight)
{
    if (!flight.thread.joinable())
        return;
    if (flight.IsDone())
    {
        flight.thread.join();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    flight.thread.join();
    GameSaveWriterLocal::SharedFigures& shared = GameSaveWriterLocal::Shared();
    const std::lock_guard<std::mutex> guard(shared.lock);
    shared.figures.waitedNs += timer.nsecsElapsed();
}

void GameSaveWriter::Wait()
{
    for (const std::shared_ptr<Flight>& flight : m_Flights)
        Join(*flight);
}

bool GameSaveWriter::Take(GameSaveOutcome& outcome)
{
    if (m_Flights.empty())
        return false;
    const std::shared_ptr<Flight> flight = m_Flights.front();
    Join(*flight);
    m_Flights.pop_front();
    outcome = std::move(flight->outcome);
    return true;
}

void GameSaveWriter::SetHoldForTests(int milliseconds)
{
    GameSaveWriterLocal::Hold().store(milliseconds);
}

void GameSaveWriter::HoldJobsForTests(bool hold)
{
    GameSaveWriterLocal::HeldJobs().store(hold);
}

GameSaveWriter::Figures GameSaveWriter::TotalFigures()
{
    GameSaveWriterLocal::SharedFigures& shared = GameSaveWriterLocal::Shared();
    const std::lock_guard<std::mutex> guard(shared.lock);
    return shared.figures;
}
