// Month-end training: every area whose points passed the monthly threshold
// raises one of its attributes by one. 20 is a soft cap: a gain that would lift
// a capped attribute mostly goes to another attribute of the same area.

#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"

#include <QCoreApplication>
#include <QStringList>
#include <initializer_list>
#include <span>

namespace CPlayerTrainingFileLocal
{
using A = CPlayer::Attribute;

// Turns the development points of each area into attribute gains of one. TrainTechnical,
// TrainPhysical and TrainMental follow one path: test the gate, draw an attribute, pass a capped
// gain on to a neighbour, refresh the ratings if an area trained, and set the points to the
// monthly carry. Gains is the collector each of them makes for its run; it writes to the player at
// once and gathers the texts. Goalies get a further step that pulls their blocking attributes
// after the others, and some gains also change the weight.
constexpr int kSoftCap = 20;

// Every chance in this file is one call here, taken from the shared g_Random. Adding, dropping or
// reordering a draw therefore shifts what all later draws decide.
double Draw()
{
    return g_Random.NextReal();
}

// A die with n faces: 1..n (n + 1 only for a draw of exactly 1).
int Die(int faces)
{
    return static_cast<int>(Draw() * faces + 1);
}

bool TenSidedOne()
{
    return Die(10) == 1;
}

// One area of a routine as the training sees it: its attributes in choice
// order and, for each, where a capped gain goes instead (in listed order).
struct Area
{
    int area;
    int count; // 3 or 4
    A attributes[4];
    // From each attribute: two targets of a three-attribute area, three of a four.
    A redirects[4][3];

    std::span<const A> Attributes() const { return {attributes, static_cast<size_t>(count)}; }
    std::span<const A> Redirects(int index) const
    {
        // A row of a three-attribute area fills two of its three slots and the last is
        // zero-filled. The span ends at count - 1 so that this slot is never drawn as an
        // attribute.
        return {redirects[index], static_cast<size_t>(count - 1)};
    }
};

// The gains of one routine, with their texts when those are wanted.
class Gains
{
public:
    Gains(CPlayer& player, bool withTexts) : m_Player(player), m_bTexts(withTexts) {}

    // No upper limit is applied here; holding back at the soft cap is the caller's work. The
    // weight comes after the attribute because GainWeight sums the same pair of attributes and
    // must count the new point.
    void Raise(A a)
    {
        m_Player.SetAttribute(a, static_cast<uint16_t>(m_Player.GetAttribute(a) + 1));
        if (m_bTexts)
            m_lTexts.append(CPlayer::GetDevelopmentName(a) + QStringLiteral(" +1"));
        // Strength and stamina work puts on weight.
        if (a == A::AttrGPokecheck || a == A::AttrGoalieStamina)
            m_Player.GainWeight(false, true);
        else if (a == A::AttrStamina || a == A::AttrStrength)
            m_Player.GainWeight(true, true);
    }
    void Append(const QString& text)
    {
        if (m_bTexts && !text.isEmpty())
            m_lTexts.append(text);
    }
    QString Joined() const { return m_lTexts.join(QStringLiteral(", ")); }
    bool WithTexts() const { return m_bTexts; }

private:
    CPlayer& m_Player;
    bool m_bTexts;
    QStringList m_lTexts;
};

// Capped means at 20 or more while another attribute of the area is still below 20. With 20, 17
// and 15 the first is capped; with 20, 20 and 21 none is, so a chosen 20 may rise to 21.
bool IsCapped(const CPlayer& p, A chosen, std::span<const A> attributes)
{
    if (p.GetAttribute(chosen) < kSoftCap)
        return false;
    for (A a : attributes)
        if (p.GetAttribute(a) < kSoftCap)
            return true;
    return false;
}

// The first choice of an area from the draw r: a third each for three
// attributes, a quarter each for four.
int ChoiceIndex(double r, int count)
{
    // The limits fall on different sides: 0.33 still picks the first of three, but 0.25 already
    // picks the second of four. The redraw conditions in TrainTechnical repeat them (r > 0.66, r
    // >= 0.75) to recognise the last attribute, so both must change together.
    if (count == 3)
        return r <= 0.33 ? 0 : (r <= 0.66 ? 1 : 2);
    return r < 0.25 ? 0 : (r < 0.5 ? 1 : (r < 0.75 ? 2 : 3));
}

// Where the redirect draw sends a capped gain among the listed attributes.
A RedirectTarget(std::span<const A> listed, bool strict)
{
    // Expects two or three listed attributes. The strict form moves only the exact limits: a draw
    // of 0.33 goes to the second of three instead of the first. With two listed it has no effect.
    const double u = Draw();
    const A* a = listed.data();
    if (listed.size() == 2)
        return u < 0.5 ? a[0] : a[1];
    if (strict)
        return u < 0.33 ? a[0] : (u < 0.66 ? a[1] : a[2]);
    return u <= 0.33 ? a[0] : (u <= 0.66 ? a[1] : a[2]);
}

// The soft cap step of the plain areas: the chosen attribute rises, unless it
// is capped, when the redirect die mostly passes the gain on.
void RaiseWithSoftCap(const CPlayer& p, Gains& gains, const Area& area, int index, bool strictRedirect)
{
    const A chosen = area.attributes[index];
    // An uncapped choice rises without a roll; the die is thrown only for a capped one, which
    // keeps its gain on 91 to 100, about one time in ten. Otherwise the gain goes to a listed
    // neighbour whose own value is not checked: from 20, 22, 16 and 15 with the first chosen, the
    // 22 can become 23.
    if (!IsCapped(p, chosen, area.Attributes()) || Die(100) >= 91)
        gains.Raise(chosen);
    else
        gains.Raise(RedirectTarget(area.Redirects(index), strictRedirect));
}

// The group rating that a technical area must still be below its potential in.
bool BelowPotential(const CPlayer& p, int area)
{
    // The two goalie areas fall to the default, and so would a physical or mental area if it were
    // passed in. A rating equal to the potential stops the area.
    switch (area)
    {
    case CPlayer::AreaOffensiveMental:
    case CPlayer::AreaOffensiveSkill:
        return p.GetOffensiveRating() < p.m_iOffensivePotential;
    case CPlayer::AreaDefensiveMental:
    case CPlayer::AreaDefensiveSkill:
        return p.GetDefensiveRating() < p.m_iDefensivePotential;
    default:
        return p.GetGoalieRating() < p.m_iGoaliePotential;
    }
}

bool PassesGate(const CPlayer& p, int area, bool force)
{
    // Points equal to the threshold are not enough. The force flag replaces the points alone: the
    // potential and the checks in the callers still apply.
    return p.m_aDevelopmentPoints[area] > CPlayer::kTrainingThreshold || force;
}

// The areas' attributes and the redirects of each attribute, in listed order.
const Area kOffensiveMental{CPlayer::AreaOffensiveMental,
                            3,
                            {A::AttrOffensiveRead, A::AttrGettingOpen, A::AttrScreening},
                            {{A::AttrGettingOpen, A::AttrScreening},
                             {A::AttrOffensiveRead, A::AttrScreening},
                             {A::AttrGettingOpen, A::AttrOffensiveRead}}};
// Row i of the redirects names the other attributes for attribute i, so reordering the attributes
// means reordering the rows. The last place has a meaning of its own: TrainTechnical redraws it
// for forwards, here AttrShootingRange.
const Area kOffensiveSkill{
    CPlayer::AreaOffensiveSkill,
    4,
    {A::AttrPassing, A::AttrPuckhandling, A::AttrShootingAccuracy, A::AttrShootingRange},
    {{A::AttrPuckhandling, A::AttrShootingAccuracy, A::AttrShootingRange},
     {A::AttrPassing, A::AttrShootingAccuracy, A::AttrShootingRange},
     {A::AttrPassing, A::AttrPuckhandling, A::AttrShootingRange},
     {A::AttrPassing, A::AttrPuckhandling, A::AttrShootingAccuracy}}};
const Area kDefensiveMental{CPlayer::AreaDefensiveMental,
                            3,
                            {A::AttrDefensiveRead, A::AttrPositioning, A::AttrShotBlocking},
                            {{A::AttrPositioning, A::AttrShotBlocking},
                             {A::AttrDefensiveRead, A::AttrShotBlocking},
                             {A::AttrDefensiveRead, A::AttrPositioning}}};
const Area kDefensiveSkill{CPlayer::AreaDefensiveSkill,
                           4,
                           {A::AttrChecking, A::AttrPokechecking, A::AttrHitting, A::AttrFaceoffs},
                           {{A::AttrPokechecking, A::AttrHitting, A::AttrFaceoffs},
                            {A::AttrChecking, A::AttrHitting, A::AttrFaceoffs},
                            {A::AttrChecking, A::AttrPokechecking, A::AttrFaceoffs},
                            {A::AttrChecking, A::AttrPokechecking, A::AttrHitting}}};
const Area kGoalieMental{CPlayer::AreaGoalieMental,
                         4,
                         {A::AttrGPositioning, A::AttrRebound, A::AttrGPuckhandling, A::AttrGPokecheck},
                         {{A::AttrRebound, A::AttrGPuckhandling, A::AttrGPokecheck},
                          {A::AttrGPositioning, A::AttrGPuckhandling, A::AttrGPokecheck},
                          {A::AttrGPositioning, A::AttrRebound, A::AttrGPokecheck},
                          {A::AttrGPositioning, A::AttrRebound, A::AttrGPuckhandling}}};
const Area kGoalieSkill{CPlayer::AreaGoalieSkill,
                        4,
                        {A::AttrRecovery, A::AttrReflexes, A::AttrGSkating, A::AttrGPassing},
                        {{A::AttrReflexes, A::AttrGSkating, A::AttrGPassing},
                         {A::AttrRecovery, A::AttrGSkating, A::AttrGPassing},
                         {A::AttrRecovery, A::AttrReflexes, A::AttrGPassing},
                         {A::AttrRecovery, A::AttrReflexes, A::AttrGSkating}}};
const Area kNonSkating{CPlayer::AreaNonSkating,
                       3,
                       {A::AttrStamina, A::AttrStrength, A::AttrFighting},
                       {{A::AttrStrength, A::AttrFighting},
                        {A::AttrStamina, A::AttrFighting},
                        {A::AttrStamina, A::AttrStrength}}};
const Area kSkating{CPlayer::AreaSkating,
                    4,
                    {A::AttrAcceleration, A::AttrAgility, A::AttrBalance, A::AttrSpeed},
                    {{A::AttrAgility, A::AttrBalance, A::AttrSpeed},
                     {A::AttrAcceleration, A::AttrBalance, A::AttrSpeed},
                     {A::AttrAcceleration, A::AttrAgility, A::AttrSpeed},
                     {A::AttrAcceleration, A::AttrAgility, A::AttrBalance}}};

// One plain area: gate, first choice (redrawn once when the player's kind
// calls for it) and the soft cap. True when the area trained.
template <class Redraw>
bool TrainPlainArea(CPlayer& p, Gains& gains, const Area& area, bool force, bool technical, Redraw redraw,
                    bool strictRedirect = false)
{
    if (!PassesGate(p, area.area, force) || (technical && !BelowPotential(p, area.area)))
        return false;
    double r = Draw();
    // The second pick stands even if it lands on the same attribute, which makes it rarer but not
    // impossible: the last of four falls from 1 in 4 to 1 in 16, the last of three from 0.34 to
    // about 0.12.
    if (redraw(r))
        r = Draw();
    RaiseWithSoftCap(p, gains, area, ChoiceIndex(r, area.count), strictRedirect);
    return true;
}

int Sum(const CPlayer& p, std::initializer_list<A> attributes)
{
    int sum = 0;
    for (A a : attributes)
        sum += p.GetAttribute(a);
    return sum;
}

// Players whose mental or physical side already outweighs their hockey skills
// train it only one month in ten.
bool SkipsThisMonth(bool outweighs)
{
    return outweighs && !TenSidedOne();
}

void SetCounters(CPlayer& p, std::initializer_list<int> areas, uint16_t value)
{
    for (int a : areas)
        p.m_aDevelopmentPoints[a] = value;
}
} // namespace CPlayerTrainingFileLocal

uint16_t CPlayer::GetMonthlyCarry(const QDate& monthEnd)
{
    // 290 points for each day by which the coming month is shorter than 31 days.
    switch (monthEnd.month())
    {
    case 3:
    case 5:
    case 8:
    case 10:
        return 290;
    case 1:
        return QDate::isLeapYear(monthEnd.year()) ? 870 : 1160;
    // Each remaining month is followed by one of 31 days, so nothing is carried over.
    default:
        return 0;
    }
}

QString CPlayer::GetDevelopmentName(int attribute)
{
    static const struct
    {
        int attribute;
        const char* name;
    } kNames[] = {
        {AttrScreening, QT_TRANSLATE_NOOP("CPlayer", "Screening")},
        {AttrGettingOpen, QT_TRANSLATE_NOOP("CPlayer", "Getting Open")},
        {AttrPassing, QT_TRANSLATE_NOOP("CPlayer", "Passing")},
        {AttrGPassing, QT_TRANSLATE_NOOP("CPlayer", "Passing")},
        {AttrPuckhandling, QT_TRANSLATE_NOOP("CPlayer", "Puckhandling")},
        {AttrGPuckhandling, QT_TRANSLATE_NOOP("CPlayer", "Puckhandling")},
        {AttrShootingAccuracy, QT_TRANSLATE_NOOP("CPlayer", "Shooting Accuracy")},
        {AttrShootingRange, QT_TRANSLATE_NOOP("CPlayer", "Shooting Range")},
        {AttrOffensiveRead, QT_TRANSLATE_NOOP("CPlayer", "Offensive Read")},
        {AttrChecking, QT_TRANSLATE_NOOP("CPlayer", "Checking")},
        {AttrFaceoffs, QT_TRANSLATE_NOOP("CPlayer", "Faceoffs")},
        {AttrHitting, QT_TRANSLATE_NOOP("CPlayer", "Hitting")},
        {AttrPositioning, QT_TRANSLATE_NOOP("CPlayer", "Positioning")},
        {AttrGPositioning, QT_TRANSLATE_NOOP("CPlayer", "Positioning")},
        {AttrShotBlocking, QT_TRANSLATE_NOOP("CPlayer", "Shot Blocking")},
        {AttrPokechecking, QT_TRANSLATE_NOOP("CPlayer", "Pokechecking")},
        {AttrDefensiveRead, QT_TRANSLATE_NOOP("CPlayer", "Defensive Read")},
        {AttrGPokecheck, QT_TRANSLATE_NOOP("CPlayer", "Pokecheck")},
        {AttrBlocker, QT_TRANSLATE_NOOP("CPlayer", "Blocker")},
        {AttrGlove, QT_TRANSLATE_NOOP("CPlayer", "Glove")},
        {AttrRebound, QT_TRANSLATE_NOOP("CPlayer", "Rebound")},
        {AttrRecovery, QT_TRANSLATE_NOOP("CPlayer", "Recovery")},
        {AttrLowShots, QT_TRANSLATE_NOOP("CPlayer", "Low Shots")},
        {AttrGSkating, QT_TRANSLATE_NOOP("CPlayer", "Skating")},
        {AttrReflexes, QT_TRANSLATE_NOOP("CPlayer", "Reflexes")},
        {AttrAcceleration, QT_TRANSLATE_NOOP("CPlayer", "Acceleration")},
        {AttrAgility, QT_TRANSLATE_NOOP("CPlayer", "Agility")},
        {AttrBalance, QT_TRANSLATE_NOOP("CPlayer", "Balance")},
        {AttrSpeed, QT_TRANSLATE_NOOP("CPlayer", "Speed")},
        {AttrStamina, QT_TRANSLATE_NOOP("CPlayer", "Stamina")},
        {AttrGoalieStamina, QT_TRANSLATE_NOOP("CPlayer", "Stamina")},
        {AttrStrength, QT_TRANSLATE_NOOP("CPlayer", "Strength")},
        {AttrFighting, QT_TRANSLATE_NOOP("CPlayer", "Fighting")},
        {AttrAggression, QT_TRANSLATE_NOOP("CPlayer", "Aggression")},
        {AttrBravery, QT_TRANSLATE_NOOP("CPlayer", "Bravery")},
        {AttrDetermination, QT_TRANSLATE_NOOP("CPlayer", "Determination")},
        {AttrTeamplayer, QT_TRANSLATE_NOOP("CPlayer", "Teamplayer")},
        {AttrLeadership, QT_TRANSLATE_NOOP("CPlayer", "Leadership")},
        {AttrTemperament, QT_TRANSLATE_NOOP("CPlayer", "Temperament")},
        {AttrMentalToughness, QT_TRANSLATE_NOOP("CPlayer", "Mental Toughness")},
        {AttrCoachability, QT_TRANSLATE_NOOP("CPlayer", "Coachability")},
    };
    // The table holds only source texts marked for translation; translating at each call lets the
    // result follow the language then installed. An attribute not listed gives an empty string.
    for (const auto& entry : kNames)
        if (entry.attribute == attribute)
            return QCoreApplication::translate("CPlayer", entry.name);
    return QString();
}

void CPlayer::ClacTraining()
{
    const CPlayerTemplate* playerTemplate = GetTemplate();
    if (!playerTemplate)
    {
        LogLine(QStringLiteral("ClacTraining: No Template"));
        return;
    }
    const double u = CPlayerTrainingFileLocal::Draw();
    const QString& name = playerTemplate->m_sName;
    // One draw serves all branches. The name test is case-sensitive, and Off wins over Def if a
    // name holds both. Any other skater's template spreads over 0 to 3 in quarters: a draw of 0.4
    // gives 3 and one of 0.6 gives 0.
    if (!IsSkater())
        m_iTrainingFocus = u <= 0.5 ? 4 : 5;
    else if (name.contains(QLatin1String("Off")))
        m_iTrainingFocus = u <= 0.5 ? 0 : 1;
    else if (name.contains(QLatin1String("Def")))
        m_iTrainingFocus = u <= 0.5 ? 2 : 3;
    else
        m_iTrainingFocus = u <= 0.25 ? 2 : (u <= 0.5 ? 3 : (u <= 0.75 ? 0 : 1));
}

// Tries all six technical areas in a fixed order, for skaters and goalies alike; the points, the
// force flags and the potentials decide which of them train, and several can in one call.
QString CPlayer::TrainTechnical(bool withTexts, bool forceOffMen, bool forceOffSki, bool forceDefMen,
                                bool forceDefSki, bool forceGoaMen, bool forceGoaSki)
{
    namespace L = CPlayerTrainingFileLocal;
    L::Gains gains(*this, withTexts);
    const bool defence = IsDefenceman();
    const bool forward = IsForward();
    // The |= below always evaluates its right side. A short-circuiting || would skip the remaining
    // areas once one had trained.
    bool trained = false;
    // Each position drifts toward the skills of its game: a defenceman redraws a
    // first pick of Screening once, a forward one of Shot Blocking.
    trained |= L::TrainPlainArea(*this, gains, L::kOffensiveMental, forceOffMen, true,
                                 [defence](double r) { return defence && r > 0.66; });
    trained |= L::TrainPlainArea(*this, gains, L::kOffensiveSkill, forceOffSki, true,
                                 [forward](double r) { return forward && r >= 0.75; });
    trained |= L::TrainPlainArea(*this, gains, L::kDefensiveMental, forceDefMen, true,
                                 [forward](double r) { return forward && r > 0.66; });
    trained |= L::TrainPlainArea(*this, gains, L::kDefensiveSkill, forceDefSki, true,
                                 [defence](double r) { return defence && r >= 0.75; });
    trained |=
        L::TrainPlainArea(*this, gains, L::kGoalieMental, forceGoaMen, true, [](double) { return false; });
    trained |= L::TrainPlainArea(
        *this, gains, L::kGoalieSkill, forceGoaSki, true, [](double) { return false; }, true);

    if (trained)
    {
        RefreshAfterRatingChange();
        if (!IsSkater())
            gains.Append(AdjustGoalieBlocking(withTexts));
        if (GetAge() < 21)
            m_iTrainingValue = 0;
    }
    // Runs whether or not anything trained: points short of the threshold are not saved up for
    // next month, nor is a surplus. After a run at the end of March all six counters stand at 290.
    L::SetCounters(*this,
                   {AreaOffensiveMental, AreaOffensiveSkill, AreaDefensiveMental, AreaDefensiveSkill,
                    AreaGoalieMental, AreaGoalieSkill},
                   GetMonthlyCarry(Today()));
    return gains.Joined();
}

// Unlike the technical areas, these are held back as a whole: HasReachedPotential or a lost
// monthly roll stops both, and a force flag does not overrule either. The counters are reset all
// the same, so a skipped month costs its points.
QString CPlayer::TrainPhysical(bool withTexts, bool forceSkating, bool forceNonSkating)
{
    namespace L = CPlayerTrainingFileLocal;
    L::Gains gains(*this, withTexts);
    bool trained = false;
    const int physical = SumPhysicalAttributes();
    if (!HasReachedPotential() &&
        !L::SkipsThisMonth(physical > SumOffensiveAttributes() && physical > SumDefensiveAttributes()))
    {
        const auto never = [](double) { return false; };
        trained |= L::TrainPlainArea(*this, gains, L::kNonSkating, forceNonSkating, false, never);
        trained |= L::TrainPlainArea(*this, gains, L::kSkating, forceSkating, false, never);
    }
    if (trained)
    {
        RefreshAfterRatingChange();
        if (GetAge() < 21)
            m_iTrainingValue = 0;
    }
    L::SetCounters(*this, {AreaNonSkating, AreaSkating}, GetMonthlyCarry(Today()));
    return gains.Joined();
}

namespace CPlayerTrainingFileLocal
{
// Aggression grows only now and then, whatever the area's caps.
void RaiseAggression(Gains& gains)
{
    if (TenSidedOne())
        gains.Raise(A::AttrAggression);
}

// Temperament is as slow to change as Aggression.
void RaiseTemperament(Gains& gains)
{
    if (TenSidedOne())
        gains.Raise(A::AttrTemperament);
}

// A skater's on-ice mental area: Aggression, Temperament, Bravery, Teamplayer.
void TrainSkaterOnIce(const CPlayer& p, Gains& gains, double r)
{
    const A four[] = {A::AttrAggression, A::AttrTemperament, A::AttrBravery, A::AttrTeamplayer};
    switch (ChoiceIndex(r, 4))
    {
    case 0:
        RaiseAggression(gains);
        return;
    case 1:
        // Uncapped or lucky on the die, Temperament still has to pass its own roll of one in ten.
        // A capped one that loses shares its gain in thirds: at u = 0.5 Bravery rises for certain,
        // at u = 0.2 Aggression gets only its roll.
        if (!IsCapped(p, A::AttrTemperament, four) || Die(100) >= 91)
        {
            RaiseTemperament(gains);
            return;
        }
        if (const double u = Draw(); u <= 0.33)
            RaiseAggression(gains);
        else
            gains.Raise(u <= 0.66 ? A::AttrBravery : A::AttrTeamplayer);
        return;
    case 2:
    case 3:
    {
        // Bravery and Teamplayer mirror each other: each, when capped, offers a third to
        // Aggression, a third to Temperament and a third to the other, and the first two must
        // still win their own roll.
        const A chosen = ChoiceIndex(r, 4) == 2 ? A::AttrBravery : A::AttrTeamplayer;
        const A other = chosen == A::AttrBravery ? A::AttrTeamplayer : A::AttrBravery;
        if (!IsCapped(p, chosen, four) || Die(100) >= 91)
        {
            gains.Raise(chosen);
            return;
        }
        if (const double u = Draw(); u <= 0.33)
            RaiseAggression(gains);
        else if (u <= 0.66)
            RaiseTemperament(gains);
        else
            gains.Raise(other);
        return;
    }
    }
}

// A goalie's on-ice mental area: Aggression, goalie Stamina, Mental Toughness, Teamplayer.
void TrainGoalieOnIce(const CPlayer& p, Gains& gains, double r)
{
    const A four[] = {A::AttrAggression, A::AttrGoalieStamina, A::AttrMentalToughness, A::AttrTeamplayer};
    const int index = ChoiceIndex(r, 4);
    if (index == 0)
    {
        RaiseAggression(gains);
        return;
    }
    const A chosen = four[index];
    if (!IsCapped(p, chosen, four) || Die(100) >= 91)
    {
        gains.Raise(chosen);
        return;
    }
    // A capped attribute passes its gain to the other three in thirds. At u = 0.5 a capped Stamina
    // feeds Mental Toughness, and a capped Mental Toughness or Teamplayer feeds Stamina, which
    // adds weight too.
    const double u = Draw();
    if (u <= 0.33)
    {
        // From a capped Stamina the gain goes to Aggression without its die.
        if (chosen == A::AttrGoalieStamina)
            gains.Raise(A::AttrAggression);
        else
            RaiseAggression(gains);
    }
    else if (chosen == A::AttrGoalieStamina)
        gains.Raise(u <= 0.66 ? A::AttrMentalToughness : A::AttrTeamplayer);
    else if (u <= 0.66)
        gains.Raise(A::AttrGoalieStamina);
    else
        gains.Raise(chosen == A::AttrMentalToughness ? A::AttrTeamplayer : A::AttrMentalToughness);
}

// Coachability is the hardest thing to teach.
void RaiseCoachability(Gains& gains)
{
    if (Die(20) == 1)
        gains.Raise(A::AttrCoachability);
}

// The off-ice mental area: Determination, Leadership, Coachability.
void TrainOffIce(const CPlayer& p, Gains& gains, double r)
{
    const A three[] = {A::AttrDetermination, A::AttrLeadership, A::AttrCoachability};
    const A chosen = three[ChoiceIndex(r, 3)];
    // Coachability keeps its roll of one in twenty even when uncapped, so a month that picks it
    // mostly ends without a gain.
    if (!IsCapped(p, chosen, three) || Die(100) >= 91)
    {
        if (chosen == A::AttrCoachability)
            RaiseCoachability(gains);
        else
            gains.Raise(chosen);
        return;
    }
    // One draw splits a capped gain between the other two. With Leadership capped, 0.3 raises
    // Determination and 0.7 leaves it to the Coachability roll.
    const bool first = Draw() < 0.5;
    if (chosen == A::AttrDetermination)
        first ? gains.Raise(A::AttrLeadership) : RaiseCoachability(gains);
    else if (chosen == A::AttrLeadership)
        first ? gains.Raise(A::AttrDetermination) : RaiseCoachability(gains);
    else
        gains.Raise(first ? A::AttrDetermination : A::AttrLeadership);
}
} // namespace CPlayerTrainingFileLocal

QString CPlayer::TrainMental(bool withTexts, bool forceOnIce, bool forceOffIce)
{
    namespace L = CPlayerTrainingFileLocal;
    L::Gains gains(*this, withTexts);
    bool trained = false;
    const bool skater = IsSkater();
    const int mental =
        skater ? L::Sum(*this, {L::A::AttrAggression, L::A::AttrBravery, L::A::AttrDetermination,
                                L::A::AttrTeamplayer, L::A::AttrLeadership, L::A::AttrTemperament,
                                L::A::AttrCoachability})
               : L::Sum(*this, {L::A::AttrAggression, L::A::AttrMentalToughness, L::A::AttrDetermination,
                                L::A::AttrTeamplayer, L::A::AttrLeadership, L::A::AttrGoalieStamina,
                                L::A::AttrCoachability});
    // A skater's mental sum must beat both hockey sums. A goalie's is measured against a share of
    // one sum: at a goalie sum of 110 the limit is about 70, so 71 outweighs.
    const bool outweighs = skater ? mental > SumOffensiveAttributes() && mental > SumDefensiveAttributes()
                                  : mental > 0.6363636363636364 * SumGoalieAttributes();
    if (!HasReachedPotential() && !L::SkipsThisMonth(outweighs))
    {
        if (L::PassesGate(*this, AreaOnIceMental, forceOnIce))
        {
            double r = L::Draw();
            if (skater)
            {
                // Half of the skaters' months pass with only a quarter's chance.
                bool trains = true;
                // A draw of 0.5 or more goes straight on and can pick only Bravery or Teamplayer.
                // A lower one trains one time in four with a fresh draw, so Aggression and
                // Temperament are each picked in 1 of 32 passed gates (1/2 * 1/4 * 1/4), before
                // the cap and their own die.
                if (r < 0.5)
                {
                    trains = L::Die(4) == 1;
                    if (trains)
                        r = L::Draw();
                }
                if (trains)
                {
                    trained = true;
                    L::TrainSkaterOnIce(*this, gains, r);
                }
            }
            else
            {
                trained = true;
                // A goalie always trains once the gate is passed. Redrawing a first pick of
                // Aggression brings it from 1 in 4 to 1 in 16.
                if (r < 0.25)
                    r = L::Draw();
                L::TrainGoalieOnIce(*this, gains, r);
            }
        }
        if (L::PassesGate(*this, AreaOffIceMental, forceOffIce))
        {
            // Set before the outcome is known: a lost Coachability roll still refreshes the
            // ratings and, under 21, clears m_iTrainingValue.
            trained = true;
            L::TrainOffIce(*this, gains, L::Draw());
        }
    }
    if (trained)
    {
        RefreshAfterRatingChange();
        if (GetAge() < 21)
            m_iTrainingValue = 0;
    }
    L::SetCounters(*this, {AreaOnIceMental, AreaOffIceMental}, GetMonthlyCarry(Today()));
    return gains.Joined();
}

// Pulls Blocker, Glove and Low Shots, which no training area contains, after the average of eight
// other goalie attributes, at most one point a call. It uses SetAttribute directly, so neither the
// soft cap nor the weight gain applies. The attributes change even when no text is wanted.
QString CPlayer::AdjustGoalieBlocking(bool withText)
{
    using A = CPlayerTrainingFileLocal::A;
    // Both averages are whole numbers, truncated. Sums of 104 and 33 give 13 and 11, a gap of two,
    // so all three blocking attributes rise by one; with the eight unchanged, the next run finds
    // 13 and 12 and leaves them. Tolerating a gap of one keeps them from swinging back and forth.
    const int a = CPlayerTrainingFileLocal::Sum(
                      *this, {A::AttrGPositioning, A::AttrGPassing, A::AttrGPokecheck, A::AttrRebound,
                              A::AttrRecovery, A::AttrGPuckhandling, A::AttrGSkating, A::AttrReflexes}) /
                  8;
    const int b = CPlayerTrainingFileLocal::Sum(*this, {A::AttrBlocker, A::AttrGlove, A::AttrLowShots}) / 3;
    int step = 0;
    if (a > b + 1)
        step = 1;
    else if (a < b - 1)
        step = -1;
    if (step == 0)
        return QString();
    QStringList texts;
    for (A attribute : {A::AttrBlocker, A::AttrGlove, A::AttrLowShots})
    {
        const int value = GetAttribute(attribute);
        // A rating never falls below the lowest rating value.
        if (step < 0 && value <= 1)
            continue;
        SetAttribute(attribute, static_cast<uint16_t>(value + step));
        texts.append(GetDevelopmentName(attribute) +
                     (step > 0 ? QStringLiteral(" +1") : QStringLiteral(" -1")));
    }
    return withText ? texts.join(QStringLiteral(", ")) : QString();
}

// Gains::Raise calls this in the conditional form, once the attribute has risen. A height of zero
// has to leave before the division below.
void CPlayer::GainWeight(bool skaterForm, bool conditional)
{
    // A player whose body was never measured keeps an unknown weight.
    if (m_iWeight == 0 || m_iHeight == 0)
        return;
    const int reference = skaterForm ? m_aAttributes[AttrStrength] + m_aAttributes[AttrStamina]
                                     : m_aAttributes[AttrGPokecheck] + m_aAttributes[AttrGoalieStamina];
    int weight = m_iWeight + 1;
    // Whole-number division comes before the multiplication: weight 200 and height 72 give 2 * 10
    // = 20, so a reference of 21 passes. The gain is then 1 to 5 (6 only for a draw of exactly 1)
    // instead of the plain 1.
    if (conditional && reference > m_iWeight / m_iHeight * 10)
        weight = static_cast<int>(m_iWeight + CPlayerTrainingFileLocal::Draw() * 5 + 1);
    // The clamp keeps the cast to 16 bits from wrapping a huge weight round to a small one.
    m_iWeight = static_cast<uint16_t>(std::min(weight, 65535));
}
