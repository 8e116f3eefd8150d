// Positions: the position code decides goalie, defenceman or forward
// everywhere; the position ratings decide where else a player can play.

#include "core/people/CPlayer.h"
#include "core/people/PlayerEdits.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace
{
// A rating of 15 or more marks a position the player can play.
constexpr int kPlayable = 15;
constexpr int kNotPlayable = 7;
} // namespace

QString CPlayer::GetPositionShort(int position)
{
    static const char* const shorts[] = {"G", "LD", "RD", "LW", "C", "RW"};
    if (position < 0 || position >= kPositions)
        return QString();
    return QString::fromLatin1(shorts[position]);
}

QString CPlayer::GetPositionShort() const
{
    return GetPositionShort(m_iPosition);
}

namespace
{
// The names are looked up by the short text; LD and RD are both defencemen.
struct PositionName
{
    const char* shortText;
    const char* name;
    const char* lower;
};
constexpr PositionName kPositionNames[] = {
    {"G", QT_TRANSLATE_NOOP("CPlayer", "Goalie"), QT_TRANSLATE_NOOP("CPlayer", "goalie")},
    {"LD", QT_TRANSLATE_NOOP("CPlayer", "Defenceman"), QT_TRANSLATE_NOOP("CPlayer", "defenceman")},
    {"RD", QT_TRANSLATE_NOOP("CPlayer", "Defenceman"), QT_TRANSLATE_NOOP("CPlayer", "defenceman")},
    {"LW", QT_TRANSLATE_NOOP("CPlayer", "Left Wing"), QT_TRANSLATE_NOOP("CPlayer", "left wing")},
    {"C", QT_TRANSLATE_NOOP("CPlayer", "Centre"), QT_TRANSLATE_NOOP("CPlayer", "centre")},
    {"RW", QT_TRANSLATE_NOOP("CPlayer", "Right Wing"), QT_TRANSLATE_NOOP("CPlayer", "right wing")},
};

QString TranslatedPositionName(const QString& shortText, bool lower)
{
    for (const PositionName& n : kPositionNames)
        if (shortText == QLatin1String(n.shortText))
            return QCoreApplication::translate("CPlayer", lower ? n.lower : n.name);
    return QString();
}
} // namespace

QString CPlayer::GetPositionName() const
{
    return TranslatedPositionName(GetPositionShort(), false);
}

QString CPlayer::GetPositionNameLower() const
{
    return TranslatedPositionName(GetPositionShort(), true);
}

QString CPlayer::GetPositionWord() const
{
    if (!IsSkater())
        return QStringLiteral("goalie");
    if (IsDefenceman())
        return QStringLiteral("defenceman");
    return GetBestPosition(1) == PosCentre ? QStringLiteral("center") : QStringLiteral("winger");
}

int CPlayer::GetBestPosition(int) const
{
    // Asked for thousands of players at a time by the computer's searches: the
    // six ratings are read in one run from the record. A position rated 0 is
    // never best.
    const int16_t* table = m_vPositionTable.constData();
    int best = -1;
    int bestRating = 0;
    for (int p = 0; p < kPositions; ++p)
    {
        const int rating = table[2 * p];
        best = rating > bestRating ? p : best;
        bestRating = std::max(rating, bestRating);
    }
    return best;
}

QString CPlayer::GetPlayablePositionsText() const
{
    if (GetPositionValue(PosGoalie, 0) >= kPlayable)
        return QStringLiteral("G");
    QList<int> order;
    for (int p = PosLeftDefence; p < kPositions; ++p)
    {
        const int rating = GetPositionValue(p, 0);
        if (rating < kPlayable)
            continue;
        // Before the first listed position with a lower rating: ties keep code order.
        int at = 0;
        while (at < order.size() && GetPositionValue(order.at(at), 0) >= rating)
            ++at;
        order.insert(at, p);
    }
    QStringList texts;
    for (int p : order)
        texts.append(GetPositionShort(p));
    return texts.join(QLatin1Char('/'));
}

void CPlayer::SetPositionPlayable(int16_t position, bool playable)
{
    // A left-shooting defenceman is listed on the right side.
    if (position == PosLeftDefence && m_iShoots == 2)
        position = PosRightDefence;
    SetPositionValue(position, 0, playable ? kPlayable : kNotPlayable);
}

void PlayerEdits::SettleNaturalPosition(CPlayer& player)
{
    using P = CPlayer;
    constexpr int16_t kNatural = 20;
    if (player.GetPositionValue(P::PosGoalie, 0) == kNatural)
    {
        for (int p = P::PosLeftDefence; p < P::kPositions; ++p)
            player.SetPositionValue(p, 0, 0);
    }
    else
    {
        bool natural = false;
        for (int p = P::PosLeftDefence; p < P::kPositions; ++p)
        {
            if (player.GetPositionValue(p, 0) != kNatural)
                continue;
            if (natural)
                player.SetPositionValue(p, 0, kNatural - 1);
            natural = true;
        }
        if (!natural)
        {
            int best = P::PosGoalie;
            for (int p = P::PosLeftDefence; p < P::kPositions; ++p)
                if (player.GetPositionValue(p, 0) > player.GetPositionValue(best, 0))
                    best = p;
            player.SetPositionValue(best, 0, kNatural);
        }
    }
    player.m_iPosition = player.GetBestPosition();
}
