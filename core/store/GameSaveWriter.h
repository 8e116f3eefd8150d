#pragma once

#include "core/database/GameFileBuffer.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <deque>
#include <memory>

// A save's files on their way to the disk. The game's thread makes every
// file's bytes; the writer thread then does the rest, which is mostly waiting
// for the disk: each file whose bytes differ from the last save's goes into
// the staging folder beside the game's folder, every file written is waited
// for until it is on the disk, and only then does the staging folder take the
// game folder's place (FolderSwap: the entries of the old folder that were
// not written again are linked into the new one, the old folder keeping
// them; the new one is put in its place). A failure at any point removes the
// staging folder and leaves the last save exactly as it was; a program killed
// at any point leaves the last save or the new one, whole.
//
// The writer works on the bytes and the files it is handed, never on a game
// object, and logs nothing itself: its log lines come back with its outcome
// for the game's thread to write. The history a file shares with the last
// save's files is copied from those files here, on the disk's side.
struct GameSaveJob
{
    QString game;       // the game's folder; the new files are made beside it (FolderSwap::StagingPath)
    QString lastFolder; // the folder whose files a file is compared with; empty: none
    QList<QPair<QString, GameFileBytes>> files;
    // The files were made while the save before was still on its way: the
    // history they share with it is copied from the files that save puts in
    // place, so when it fails this one is not written either.
    bool followsSaveInFlight = false;
};

struct GameSaveOutcome
{
    bool written = false;
    bool folderFailed = false; // the staging folder could not be made
    bool refused = false;      // not written: the save it followed failed
    QString failedFile;        // the file that failed (the first one for a failed swap)
    QStringList logLines;
    qint64 nanoseconds = 0; // the writer's time, wall clock
};

class GameSaveWriter
{
public:
    GameSaveWriter() = default;
    ~GameSaveWriter();
    GameSaveWriter(const GameSaveWriter&) = delete;
    GameSaveWriter& operator=(const GameSaveWriter&) = delete;

    // Hands the job to the writer, which does the jobs one after the other in
    // the order they came: a job handed over while another is on its way
    // waits for it on the writer's side; one that follows it
    // (followsSaveInFlight) is refused when it failed.
    void Start(GameSaveJob job);
    // The jobs handed over whose outcome is not yet taken.
    int Pending() const { return static_cast<int>(m_Flights.size()); }
    // True when the oldest job handed over is done (or none is pending): Take will not wait.
    bool Done() const;
    // Waits until every job handed over is done.
    void Wait();
    // Waits for the oldest job and hands its outcome over once; false when none is pending.
    bool Take(GameSaveOutcome& outcome);

    // Does the whole job on the calling thread; `hold` is the test seam's wait.
    static GameSaveOutcome Write(GameSaveJob& job, int hold = 0);

    // The writers' time so far, for the benchmark: jobs done, their total and
    // largest time, and the time the game's thread stood waiting for a writer.
    struct Figures
    {
        int jobs = 0;
        qint64 totalNs = 0;
        qint64 maxNs = 0;
        qint64 waitedNs = 0;
    };
    static Figures TotalFigures();

    // Test seam: every later job handed over waits this long halfway through
    // its swap (the old folder's other entries linked into the new one, the
    // new one not yet in place), as a slow disk would make it; 0 ends it.
    static void SetHoldForTests(int milliseconds);
    // Test seam: while held, every job waits before it writes anything, as a
    // disk busy with other work would make it (at most half a minute).
    static void HoldJobsForTests(bool hold);

    struct Flight;

private:
    // Joins the flight's thread, counting the time the game's thread stood waiting.
    static void Join(Flight& flight);

    std::deque<std::shared_ptr<Flight>> m_Flights;
};
