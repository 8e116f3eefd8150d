/*
 * Keeps a staff member's own records: shortlist, job history, training schedules and password. The
 * history is one flat list cut into rows of eight values, so adding, closing and cell access all
 * work by index arithmetic on it. A counter shared by all staff members lets callers notice that
 * some history may have changed. Passwords are stored as one text that carries its own salt and
 * iteration count, which is what a later check reads back to repeat the derivation.
 */
#include "core/people/CPersonnel.h"

#include "core/database/ChangeCount.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CTransaction.h"
#include "core/people/CPlayer.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>

namespace
{
// Row r starts at index r * 8. Values must be added or removed in whole rows, or every later row
// shifts.
constexpr int kHistoryWidth = 8;
// The marked form "pbkdf2-sha256$iterations$salt$hash" (salt and hash in base 64).
const QString kHashTag = QStringLiteral("pbkdf2-sha256");
constexpr int kHashIterations = 20000;
// The iteration counts a stored hash may name. The game writes kHashIterations;
// a count far outside this range is damage, and checking a typed password
// against it could keep the login busy for hours.
constexpr int kMinHashIterations = 1000;
constexpr int kMaxHashIterations = 200000;
constexpr int kHashBytes = 32;

// The same password, salt and iteration count give the same 32 bytes, which is what lets a check
// work without the password being stored.
QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kHashBytes);
}

// Compares without an early exit so the time taken says nothing about the hash.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of every byte pair; it stays 0 only when all pairs match.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

ChangeCount g_HistoryChanges;
} // namespace

quint64 CPersonnel::HistoryChanges()
{
    return g_HistoryChanges.Value();
}

void CPersonnel::NoteHistoryChanged()
{
    g_HistoryChanges.Note();
}

CPersonnel::CPersonnel()
{
    NoteHistoryChanged();
    m_dBirthDate = QDate(1970, 1, 1);
    m_iRole = -1;
    m_iTeamId = -1;
    m_iId = -1;
    m_iNationId = kNoNation;
    m_iBirthCityId = -1;
    m_iFavouriteTeamId = -1;
    m_iContentment = 50;
}

CPersonnel::~CPersonnel()
{
    NoteHistoryChanged();
    FreeOwned();
}

// Deletes the season lines and transaction copies, which are raw owning pointers; the schedules
// free themselves through unique_ptr. Shortlist and scout targets are left alone because the
// players belong elsewhere. The lists are cleared as well, so a second call deletes nothing twice.
void CPersonnel::FreeOwned()
{
    qDeleteAll(m_lSeasonLines);
    m_lSeasonLines.clear();
    qDeleteAll(m_lTransactions);
    m_lTransactions.clear();
    m_vTrainingSchedules.clear();
}

// --- Shortlist ---

bool CPersonnel::IsOnShortlist(int playerId) const
{
    // Null entries are skipped, and players are matched by id, not by pointer.
    return std::any_of(m_lShortlist.begin(), m_lShortlist.end(),
                       [playerId](const CPlayer* p) { return p && p->m_iId == playerId; });
}

void CPersonnel::AddToShortlist(int playerId)
{
    CPlayer* player = DATABASE::GetPlayer(playerId);
    // The null test comes first and leaves a log line; an id already listed is not added again.
    if (!LogIfNull(player, "CPersonnel::AddToShortlist", "Player") || IsOnShortlist(playerId))
        return;
    m_lShortlist.append(player);
}

void CPersonnel::RemoveFromShortlist(int playerId)
{
    for (int i = 0; i < m_lShortlist.size(); ++i)
        if (m_lShortlist.at(i) && m_lShortlist.at(i)->m_iId == playerId)
        {
            m_lShortlist.removeAt(i);
            // Stopping here is enough, since adding refuses an id that is already listed, and it
            // avoids walking on over shifted indexes.
            return;
        }
}

// --- Job history ---

void CPersonnel::AddHistoryEntry(int team, int salary, int year, int month, int day)
{
    // The three -1 values are the end date of a job still running; CloseHistoryEntry fills them
    // in.
    m_lHistory << team << salary << year << month << day << -1 << -1 << -1;
    ++m_iHistoryCount;
    NoteHistoryChanged();
}

void CPersonnel::SetLastHistorySalary(int salary)
{
    // Salary is the second value of a row: with 16 values stored, the last row starts at 8 and its
    // salary is at 9. An empty history is left as it is.
    if (m_lHistory.size() >= kHistoryWidth)
        m_lHistory[m_lHistory.size() - kHistoryWidth + 1] = salary;
}

void CPersonnel::CloseHistoryEntry()
{
    if (m_lHistory.size() < kHistoryWidth)
        return;
    const QDate today = Today();
    // The end date takes the last three places: with 16 values that is 13, 14 and 15. Only the
    // last row is closed, and closing it again overwrites the date.
    const int end = m_lHistory.size() - 3;
    NoteHistoryChanged();
    m_lHistory[end] = today.year();
    m_lHistory[end + 1] = today.month();
    m_lHistory[end + 2] = today.day();
}

// Looks at all rows rather than the last one, so the rows need not be in date order. The result is
// an invalid date when no row has a usable start.
QDate CPersonnel::GetLatestHistoryStart() const
{
    QDate latest;
    for (int i = 0; i + kHistoryWidth <= m_lHistory.size(); i += kHistoryWidth)
    {
        const int y = m_lHistory.at(i + 2), m = m_lHistory.at(i + 3), d = m_lHistory.at(i + 4);
        if (y < 0 || m < 0 || d < 0)
            continue;
        const QDate start(y, m, d);
        // Dates the calendar lacks, such as month 0, are dropped here; the first valid start is
        // taken without a comparison.
        if (start.isValid() && (!latest.isValid() || start > latest))
            latest = start;
    }
    return latest;
}

int CPersonnel::GetHistoryCell(int row, int column) const
{
    const int i = row * kHistoryWidth + column;
    // The column is checked by itself because row 0, column 9 would otherwise land in row 1. Row
    // 1, column 2 gives index 10, the start year of the second entry.
    if (row < 0 || column < 0 || column >= kHistoryWidth || i >= m_lHistory.size())
    {
        LogLine(QStringLiteral("CPersonnel::GetHistoryCell - Cell -> NULL "));
        // Also the value of an open end date, so -1 alone does not tell a caller that the cell is
        // missing.
        return -1;
    }
    return m_lHistory.at(i);
}

void CPersonnel::SetHistoryCell(int row, int column, int value)
{
    const int i = row * kHistoryWidth + column;
    if (row < 0 || column < 0 || column >= kHistoryWidth || i >= m_lHistory.size())
    {
        LogLine(QStringLiteral("CPersonnel::SetHistoryCell - Cell -> NULL "));
        return;
    }
    m_lHistory[i] = value;
    NoteHistoryChanged();
}

// --- Training schedules ---

void CPersonnel::AddTrainingSchedule(const QString& name, uint16_t first, uint16_t second, uint16_t third,
                                     uint16_t fourth, uint16_t fifth, uint16_t sixth)
{
    auto schedule = std::make_unique<CTrainingSchedule>();
    // Taken before the push, so the index equals the schedule's place in the vector, the number
    // GetTrainingSchedule looks up.
    schedule->m_iIndex = static_cast<int>(m_vTrainingSchedules.size());
    schedule->m_sName = name;
    // The screen hands the values over in pairs whose halves the record keeps swapped.
    const uint16_t focus[CTrainingSchedule::kFocusCount] = {second, first, fourth, third, sixth, fifth};
    // Arguments 1, 2, 3, 4, 5, 6 are stored as 2, 1, 4, 3, 6, 5.
    std::copy(std::begin(focus), std::end(focus), schedule->m_aFocus);
    schedule->m_iClosing = -1;
    m_vTrainingSchedules.push_back(std::move(schedule));
}

CTrainingSchedule* CPersonnel::GetTrainingSchedule(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_vTrainingSchedules.size()))
        return nullptr;
    // The vector keeps ownership; the pointer is good only until the schedules are cleared.
    return m_vTrainingSchedules[static_cast<size_t>(index)].get();
}

// --- Password ---

QString CPersonnel::HashPassword(const QString& password)
{
    // The bytes start uninitialised, and the loop below fills all 16. A fresh salt makes two
    // hashes of the same password differ.
    QByteArray salt(16, Qt::Uninitialized);
    // The salt must not come from the game's generator: that would change the
    // world's draws whenever a password is set.
    for (char& c : salt)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    // Base 64 has no dollar sign, so splitting at it always gives back exactly four parts.
    return QStringList{kHashTag, QString::number(kHashIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(Derive(password, salt, kHashIterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool CPersonnel::IsPasswordHash(const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kHashTag)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // A count that is not a number fails through ok; both limits, 1000 and 200000, are still
    // accepted.
    return ok && iterations >= kMinHashIterations && iterations <= kMaxHashIterations &&
           !parts.at(2).isEmpty() && !parts.at(3).isEmpty();
}

bool CPersonnel::HasPasswordHashTag(const QString& stored)
{
    return stored.startsWith(kHashTag + QLatin1Char('$'));
}

void CPersonnel::SetPassword(const QString& password)
{
    // An empty password is stored as empty text rather than hashed, and CheckPassword relies on
    // that.
    m_sPasswordHash = password.isEmpty() ? QString() : HashPassword(password);
}

bool CPersonnel::CheckPassword(const QString& typed) const
{
    // With no password set, only an empty entry matches.
    if (m_sPasswordHash.isEmpty())
        return typed.isEmpty();
    if (!IsPasswordHash(m_sPasswordHash))
        return SameBytes(typed.toUtf8(), m_sPasswordHash.toUtf8());
    const QStringList parts = m_sPasswordHash.split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray hash = QByteArray::fromBase64(parts.at(3).toLatin1());
    // Uses the iteration count stored in the text, not kHashIterations, so hashes made with
    // another accepted count still match if that constant changes.
    return SameBytes(Derive(typed, salt, parts.at(1).toInt()), hash);
}
