// The player's picture (looked up once in the game's picture folder), his text
// identifier (names his HTML page), his name as a shared text for the live game
// boxes and the group values line of the tactics screens.

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/people/TextRing.h"

#include <QHash>
#include <cmath>

namespace
{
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
        QHash<int, int>& used = m_Used[base];
        int serial = 1;
        while (used.value(serial) > 0)
            ++serial;
        ++used[serial];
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
        m_Used[id.left(id.size() - digits)][id.right(digits).toInt()] += count;
    }

    // Per base, how many indexed players hold each serial.
    QHash<QString, QHash<int, int>> m_Used;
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
    static TextRing ring;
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

QString CPlayer::GetGroupRatingsHtml() const
{
    if (!IsSkater())
        return QString();
    const auto value = [](int sum)
    {
        const int v = static_cast<int>(std::floor(sum / 7.0 + 0.5));
        const QString color = g_pHelper ? g_pHelper->GetRatingColor(v) : QString();
        // A middling value keeps the label's own colour.
        if (color.isEmpty())
            return QStringLiteral("<font> %1</font>").arg(v);
        return QStringLiteral("<font color=\"%1\"> %2</font>").arg(color).arg(v);
    };
    const auto label = [](const char* text)
    { return QStringLiteral("<font color=\"black\"> %1</font>").arg(QLatin1String(text)); };
    return QStringLiteral("%1:%2   %3:%4   %5:%6   %7:%8")
        .arg(label("OFF"), value(SumOffensiveAttributes()), label("DEF"), value(SumDefensiveAttributes()),
             label("PHY"), value(SumPhysicalAttributes()), label("MEN"), value(SumMentalAttributes()));
}
