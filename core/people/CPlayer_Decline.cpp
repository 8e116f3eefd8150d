// Ageing decline: once a month a player past his best may lose a point in his
// technical, physical or mental game. Flags record that a phase has begun;
// they close the matching training areas for good.

#include "core/database/CRandom.h"
#include "core/people/CPlayer.h"
#include "core/world/CWorld.h"

#include <QStringList>
#include <algorithm>
#include <span>

namespace CPlayerDeclineFileLocal
{
using A = CPlayer::Attribute;

double Draw()
{
    return g_Random.NextReal();
}

int PhysicalPeakAge()
{
    return CurrentWorld() ? CurrentWorld()->m_iPhysicalPeakAge : 24;
}

// The chance that a phase begins grows by 12 % a month from 1 % on the
// birthday on which he reached the age.
bool PhaseBegins(const CPlayer& p, int age)
{
    const QDate birthday = p.GetBirthDate().addYears(age);
    const qint64 days = birthday.isValid() ? birthday.daysTo(CPerson::Today()) : 0;
    const qint64 months = std::max<qint64>(0, days / 30);
    double chance = 1;
    for (qint64 m = 0; m < months && chance <= 100; ++m)
        chance += chance * 0.12;
    return chance / 100 > Draw();
}

// One group's decline step; a loss adds its text. True when a point was lost.
bool DeclineGroup(CPlayer& p, std::span<const A> group, int gate, int picks, QStringList* texts)
{
    if (static_cast<int>(Draw() * 100) >= gate)
        return false;
    // The strongest attribute is the one above all others; a shared top has none.
    int strongest = 0;
    int top = p.GetAttribute(group[0]);
    bool shared = false;
    for (int i = 1; i < static_cast<int>(group.size()); ++i)
    {
        const int v = p.GetAttribute(group[i]);
        if (v > top)
        {
            strongest = i;
            top = v;
            shared = false;
        }
        else if (v == top)
            shared = true;
    }
    if (shared)
        top = 0;
    const int k = static_cast<int>(Draw() * picks);
    if (k >= static_cast<int>(group.size()))
        return false;
    // A weak spot far below his best barely fades; his best side goes instead.
    A lost = group[k];
    const int picked = p.GetAttribute(lost);
    if (picked + 15 < top)
        lost = group[strongest];
    else if (picked <= 1)
        return false;
    p.SetAttribute(lost, static_cast<uint16_t>(p.GetAttribute(lost) - 1));
    if (texts)
        texts->append(CPlayer::GetDevelopmentName(lost) + QStringLiteral(" - 1"));
    if (lost != group[k] && (lost == A::AttrAgility || lost == A::AttrSpeed))
        p.GainWeight(true, false);
    return true;
}

constexpr A kOffensive[] = {A::AttrScreening,    A::AttrGettingOpen,      A::AttrPassing,
                            A::AttrPuckhandling, A::AttrShootingAccuracy, A::AttrShootingRange,
                            A::AttrOffensiveRead};
constexpr A kDefensive[] = {A::AttrChecking,     A::AttrFaceoffs,     A::AttrHitting,      A::AttrPositioning,
                            A::AttrShotBlocking, A::AttrPokechecking, A::AttrDefensiveRead};
constexpr A kGoalie[] = {A::AttrGPositioning, A::AttrGPassing, A::AttrGPokecheck, A::AttrBlocker,
                         A::AttrGlove,        A::AttrRebound,  A::AttrRecovery,   A::AttrGPuckhandling,
                         A::AttrLowShots,     A::AttrGSkating, A::AttrReflexes};
constexpr A kPhysical[] = {A::AttrAcceleration, A::AttrAgility,  A::AttrBalance, A::AttrSpeed,
                           A::AttrStamina,      A::AttrStrength, A::AttrFighting};
constexpr A kSkaterMental[] = {A::AttrAggression, A::AttrBravery, A::AttrTeamplayer, A::AttrTemperament};
constexpr A kGoalieMental[] = {A::AttrAggression, A::AttrMentalToughness, A::AttrTeamplayer,
                               A::AttrGoalieStamina};

// Every decline routine ends with fresh ratings and reports, lost point or not.
QString Finish(CPlayer& p, const QStringList& texts)
{
    p.RefreshAfterRatingChange();
    return texts.join(QStringLiteral(", "));
}
} // namespace CPlayerDeclineFileLocal

int CPlayer::GetTechnicalDeclineAge() const
{
    const int aging = m_aAttributes[AttrAging];
    if (aging <= 4)
        return 16 + aging;
    if (aging <= 14)
        return 17 + aging;
    if (aging <= 24)
        return 18 + aging;
    return 44;
}

void CPlayer::CheckTechnicalDecline()
{
    if (CPlayerDeclineFileLocal::PhaseBegins(*this, GetPeakAge()))
        m_bSkillDecline = true;
}

void CPlayer::CheckPhysicalDecline()
{
    if (CPlayerDeclineFileLocal::PhaseBegins(*this, CPlayerDeclineFileLocal::PhysicalPeakAge()))
        m_bPhysicalDecline = true;
}

void CPlayer::CheckPhysicalDeclineReady()
{
    if (GetAge() > static_cast<int>(m_aAttributes[AttrAging] + 20 * CPlayerDeclineFileLocal::Draw()))
        m_bPhysicalDeclineDue = true;
}

QString CPlayer::DeclineTechnical(bool withTexts)
{
    namespace L = CPlayerDeclineFileLocal;
    QStringList texts;
    QStringList* out = withTexts ? &texts : nullptr;
    L::DeclineGroup(*this, L::kOffensive, 35, 7, out);
    L::DeclineGroup(*this, L::kDefensive, 23, 7, out);
    if (L::DeclineGroup(*this, L::kGoalie, 29, 11, out))
    {
        const QString blocking = AdjustGoalieBlocking(withTexts);
        if (!blocking.isEmpty())
            texts.append(blocking);
    }
    return L::Finish(*this, texts);
}

QString CPlayer::DeclinePhysical(bool withTexts)
{
    namespace L = CPlayerDeclineFileLocal;
    QStringList texts;
    L::DeclineGroup(*this, L::kPhysical, 30, 7, withTexts ? &texts : nullptr);
    return L::Finish(*this, texts);
}

QString CPlayer::DeclineMental(bool withTexts)
{
    namespace L = CPlayerDeclineFileLocal;
    QStringList texts;
    // Seven picks over four attributes: three of seven calls lose nothing.
    L::DeclineGroup(
        *this, IsSkater() ? std::span<const L::A>(L::kSkaterMental) : std::span<const L::A>(L::kGoalieMental),
        29, 7, withTexts ? &texts : nullptr);
    return L::Finish(*this, texts);
}
