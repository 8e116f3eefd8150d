// The player's picture (looked up once in the game's picture folder), his text
// identifier (names his HTML page), his name as a shared text for the live game
// boxes and the group values of the tactics screens' line under his name.

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/helper/GroupRatings.h"
#include "core/people/CPlayer.h"
#include "core/people/TextRing.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// How many indexed players hold each serial of one text-id base: a short list
// sorted by serial, since nearly every base is held by one or two players. A
// world keeps a base for nearly every name it ever made, so a base costs one
// small block, never a table of its own.
class SerialCounts
{
public:
    int CountOf(int serial) const
    {
        const auto at = Find(serial);
        return at != m_Counts.end() && at->serial == serial ? at->count : 0;
    }
    void Add(int serial, int count)
    {
        const auto at = Find(serial);
        if (at != m_Counts.end() && at->serial == serial)
        {
            at->count += count;
            if (at->count == 0)
                m_Counts.erase(at);
        }
        else if (count != 0)
        {
            m_Counts.insert(at, Entry{serial, count});
            m_Counts.shrink_to_fit();
        }
    }
    qsizetype HeldBytes() const { return static_cast<qsizetype>(m_Counts.capacity() * sizeof(Entry)); }

private:
    struct Entry
    {
        int serial;
        int count;
    };
    std::vector<Entry>::iterator Find(int serial)
    {
        return std::lower_bound(m_Counts.begin(), m_Counts.end(), serial,
                                [](const Entry& e, int s) { return e.serial < s; });
    }
    std::vector<Entry>::const_iterator Find(int serial) const
    {
        return std::lower_bound(m_Counts.cbegin(), m_Counts.cend(), serial,
                                [](const Entry& e, int s) { return e.serial < s; });
    }
    std::vector<Entry> m_Counts;
};

// Serials in use per text-id base over the player and the retired list. New
// players are indexed as the lists grow; a list that shrank or was swapped for
// another (a game closed or loaded) is indexed anew. A player who takes a new id
// gives back the serial of the one he had when he was indexed, so the index
// stays what indexing both lists afresh would give, without doing that for
// every new player.
class TextIdIndex
{
public:
    int TakeSmallestFree(const CPlayer& player, const QString& base)
    {
        Refresh(g_Players, 0);
        Refresh(g_RetiredPlayers, 1);
        const auto held = m_Held.constFind(&player);
        if (held != m_Held.constEnd() && *held != player.m_sTextId)
            Add(*held, -1);
        SerialCounts& used = m_Used[base];
        int serial = 1;
        while (used.CountOf(serial) > 0)
            ++serial;
        used.Add(serial, 1);
        return serial;
    }

    // The player now holds the id just taken for him.
    void Taken(const CPlayer& player)
    {
        if (m_Held.contains(&player))
            m_Held.insert(&player, player.m_sTextId);
        for (int which = 0; which < 2; ++which)
            if (m_Last[which] == &player)
                m_LastId[which] = player.m_sTextId;
    }

    // The bytes the index holds beyond its tables' own slots: the bases'
    // texts and serial lists.
    qsizetype HeldBytes() const
    {
        qsizetype bytes = 0;
        for (auto it = m_Used.cbegin(); it != m_Used.cend(); ++it)
            bytes += it.key().capacity() * 2 + it.value().HeldBytes() +
                     static_cast<qsizetype>(sizeof(QString) + sizeof(SerialCounts));
        return bytes + m_Held.size() * static_cast<qsizetype>(sizeof(const CPlayer*) + sizeof(QString));
    }

private:
    void Refresh(const RecordList<CPlayer>& list, int which)
    {
        int& covered = m_Covered[which];
        const CPlayer* last = covered > 0 ? list.at(covered - 1) : nullptr;
        if (list.size() < covered || last != m_Last[which] || (last && last->m_sTextId != m_LastId[which]))
        {
            m_Used.clear();
            m_Held.clear();
            m_Covered[0] = m_Covered[1] = 0;
            m_Last[0] = m_Last[1] = nullptr;
            if (which == 1)
                Refresh(g_Players, 0);
        }
        for (; covered < list.size(); ++covered)
            if (const CPlayer* p = list.at(covered))
            {
                Add(p->m_sTextId, 1);
                m_Held.insert(p, p->m_sTextId);
            }
        m_Last[which] = covered > 0 ? list.at(covered - 1) : nullptr;
        m_LastId[which] = m_Last[which] ? m_Last[which]->m_sTextId : QString();
    }

    // An id is a base of letters followed by a decimal serial.
    void Add(const QString& id, int count)
    {
        int digits = 0;
        while (digits < id.size() && id.at(id.size() - 1 - digits).isDigit())
            ++digits;
        if (digits == 0 || digits == id.size())
            return;
        m_Used[id.left(id.size() - digits)].Add(id.right(digits).toInt(), count);
    }

    // Per base, how many indexed players hold each serial.
    QHash<QString, SerialCounts> m_Used;
    // The id each indexed player held when he was indexed or last took one.
    QHash<const CPlayer*, QString> m_Held;
    int m_Covered[2] = {0, 0};
    const CPlayer* m_Last[2] = {nullptr, nullptr};
    QString m_LastId[2];
};

TextIdIndex& TextIds()
{
    static TextIdIndex index;
    return index;
}

const QImage& EmptyPicture()
{
    static const QImage empty;
    return empty;
}
} // namespace

const QImage& CPlayer::GetPicture()
{
    if (!m_pPicture.isNull())
        return m_pPicture;
    if (m_iPictureState == 0)
        m_iPictureState = LoadPicture() ? 1 : 2;
    if (!m_pPicture.isNull())
        return m_pPicture;
    if (!g_pHelper)
        return EmptyPicture();
    return IsSkater() ? g_pHelper->GetDefaultSkaterPicture() : g_pHelper->GetDefaultGoaliePicture();
}

bool CPlayer::LoadPicture()
{
    if (!g_pDatabase || !g_pDatabase->PlayerPicturesFolder())
        return false;
    m_pPicture = FindPicture(*g_pDatabase->PlayerPicturesFolder());
    return !m_pPicture.isNull();
}

qsizetype CPlayer::TextIdIndexBytes()
{
    return TextIds().HeldBytes();
}

QString CPlayer::TextIdBase(const QString& firstName, const QString& lastName)
{
    return (lastName.left(5) + firstName.left(2)).toLower();
}

// The smallest serial no other active or retired player uses with the same base:
// the id names the player's exported page, so two players never share one.
void CPlayer::AssignTextId()
{
    const QString base = TextIdBase(GetFirstName(), GetLastName());
    const int serial = TextIds().TakeSmallestFree(*this, base);
    m_sTextId =
        serial < 10 ? base + QLatin1Char('0') + QString::number(serial) : base + QString::number(serial);
    TextIds().Taken(*this);
}

const QString& CPlayer::GetNameRef(bool full) const
{
    thread_local TextRing ring;
    QString& text = ring.Next();
    text = full ? GetFullName() : GetShortName();
    return text;
}

QString CPlayer::GetGameNameText(bool full, bool withMeters) const
{
    const QString name = GetNameRef(full);
    if (!withMeters)
        return name;
    const auto iceTime = [](int seconds)
    { return g_pHelper ? g_pHelper->GetIceTimeText(seconds) : QString::number(seconds); };
    return QStringLiteral("%1 (GF: %2 / SF: %3)")
        .arg(name, iceTime(m_Game.m_iGameTimeBudget), iceTime(m_Game.m_iShiftEnergy));
}

std::array<int, GroupRatings::kGroups> GroupRatings::Of(const CPlayer& player)
{
    const auto scaled = [](int sum) { return static_cast<int>(std::floor(sum / 7.0 + 0.5)); };
    return {scaled(player.SumOffensiveAttributes()), scaled(player.SumDefensiveAttributes()),
            scaled(player.SumPhysicalAttributes()), scaled(player.SumMentalAttributes())};
}
