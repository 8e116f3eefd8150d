// One full scouting pass: the scout's look at a player brings the report's seen
// values a step closer to the truth and writes all six texts of the scouting
// page anew, each chosen by fixed thresholds on the player's ratings.

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace CScoutReportGenerateFileLocal
{
using A = CPlayer::Attribute;

// The report's texts are kept and stored as UTF-8, so a name of any alphabet
// reads back the same on every machine.
struct ScoutReportText
{
    Q_DECLARE_TR_FUNCTIONS(CScoutReport)
};

const QByteArray kBreak = QByteArrayLiteral("<br>");

// A text category with its weight: the three heaviest are written.
struct Candidate
{
    int category = 0;
    int weight = -1;
};

// The three heaviest candidates in collection order of equals: a later one
// must be strictly heavier to pass an earlier one.
class TopThree
{
public:
    void Add(int category, int weight)
    {
        const Candidate c{category, weight};
        if (weight > m_a[0].weight)
        {
            m_a[2] = m_a[1];
            m_a[1] = m_a[0];
            m_a[0] = c;
        }
        else if (weight > m_a[1].weight)
        {
            m_a[2] = m_a[1];
            m_a[1] = c;
        }
        else if (weight > m_a[2].weight)
            m_a[2] = c;
    }
    // The filled slots in order.
    QVector<int> Categories() const
    {
        QVector<int> out;
        for (const Candidate& c : m_a)
            if (c.weight >= 0)
                out.append(c.category);
        return out;
    }

private:
    std::array<Candidate, 3> m_a;
};

// Personality categories per rating: very high, high, low, very low.
struct PersonalityRow
{
    A attribute;
    int veryHigh, high, low, veryLow;
    int veryLowBase; // the very-low weight is this minus the rating
};
constexpr PersonalityRow kPersonality[] = {{A::AttrAdaptability, 163, 65, 66, 164, 5},
                                           {A::AttrBigGames, 165, 45, 42, 166, 10},
                                           {A::AttrGreed, 171, 61, 62, 172, 10},
                                           {A::AttrLoyalty, 169, 63, 64, 170, 10},
                                           {A::AttrSportmanship, 167, 71, 72, 168, 10}};

bool InOrdinaryRange(int v)
{
    return v >= 10 && v <= 13;
}

// The six traits that have strength and weakness sentences, in their order.
enum Trait
{
    TraitCoachability,
    TraitDurability,
    TraitStamina,
    TraitStrength,
    TraitSkating,
    TraitHockeySense,
    TraitCount
};
// Per trait: strength categories for 19 and more, 17-18, 15-16; weakness
// categories for 6 and less, 7-8, 9-10.
constexpr int kStrengthCategories[TraitCount][3] = {{174, 173, 69}, {178, 177, 67}, {188, 187, 41},
                                                    {192, 191, 43}, {183, 184, 75}, {196, 195, 77}};
constexpr int kWeaknessCategories[TraitCount][3] = {{176, 175, 70}, {180, 179, 68}, {186, 185, 44},
                                                    {190, 189, 78}, {182, 181, 73}, {194, 193, 76}};

// The eleven trait values: the six above, then Hitting, Agility, Fighting,
// Faceoffs and Shot Blocking, which only decide whether anything stands out.
// 11 means "nothing to say" for a value a player's position does not judge.
std::array<int, 11> TraitValues(const CPlayer& p, int bonus)
{
    const auto at = [&p](A a) { return int(p.GetAttribute(a)); };
    const bool skater = p.IsSkater();
    std::array<int, 11> v{};
    v[TraitCoachability] = at(A::AttrCoachability) + bonus;
    v[TraitDurability] = 20 - (p.m_iInjuryProneness + bonus) / 10;
    v[TraitStamina] = (skater ? at(A::AttrStamina) : at(A::AttrGoalieStamina)) + bonus;
    v[TraitStrength] = skater ? at(A::AttrStrength) + bonus : 11;
    v[TraitSkating] =
        skater ? (at(A::AttrSpeed) + at(A::AttrAcceleration) + at(A::AttrBalance)) / 3 + bonus : 11;
    v[TraitHockeySense] = skater ? p.GetHockeySenseComposite() + bonus : 11;
    v[6] = at(A::AttrHitting) + bonus;
    v[7] = at(A::AttrAgility) + bonus;
    v[8] = at(A::AttrFighting) + bonus;
    v[9] = skater && p.IsDefenceman() ? 11 : at(A::AttrFaceoffs) + bonus;
    v[10] = skater && p.IsDefenceman() ? at(A::AttrShotBlocking) + bonus : 11;
    return v;
}

// The six game areas, judged on the skater ratings for everybody.
struct GameArea
{
    A ratings[3];
    const char* text;
};
const GameArea kGameAreas[] = {
    {{A::AttrPassing, A::AttrOffensiveRead, A::AttrPuckhandling},
     QT_TRANSLATE_NOOP("CScoutReport", "playmaking ability.")},
    {{A::AttrChecking, A::AttrPositioning, A::AttrDefensiveRead},
     QT_TRANSLATE_NOOP("CScoutReport", "defensive play.")},
    {{A::AttrCoachability, A::AttrDetermination, A::AttrLeadership},
     QT_TRANSLATE_NOOP("CScoutReport", "intangibles.")},
    {{A::AttrShootingAccuracy, A::AttrGettingOpen, A::AttrBravery},
     QT_TRANSLATE_NOOP("CScoutReport", "goalscoring ability.")},
    {{A::AttrStrength, A::AttrHitting, A::AttrAggression},
     QT_TRANSLATE_NOOP("CScoutReport", "physical play.")},
    {{A::AttrSpeed, A::AttrAcceleration, A::AttrAgility}, QT_TRANSLATE_NOOP("CScoutReport", "skating.")}};

struct AreaScore
{
    int sum = 0, high = 0, low = 0;
};

AreaScore ScoreOf(const CPlayer& p, const GameArea& area)
{
    AreaScore s;
    s.low = 999;
    for (A a : area.ratings)
    {
        const int v = p.GetAttribute(a);
        s.sum += v;
        s.high = std::max(s.high, v);
        s.low = std::min(s.low, v);
    }
    return s;
}

// The strongest and the weakest game area.
std::pair<int, int> StrongestAndWeakest(const CPlayer& p)
{
    AreaScore score[6];
    for (int i = 0; i < 6; ++i)
        score[i] = ScoreOf(p, kGameAreas[i]);
    int strongest = 1;
    int weakest = 0;
    if (score[0].sum > score[1].sum || (score[0].sum == score[1].sum && score[0].high > score[1].high))
        std::swap(strongest, weakest);
    for (int i = 2; i < 6; ++i)
    {
        const AreaScore& s = score[i];
        const AreaScore& best = score[strongest];
        if (s.sum > best.sum || (s.sum == best.sum && s.high > best.high))
            strongest = i;
        const AreaScore& worst = score[weakest];
        if (s.sum < worst.sum || (s.sum == worst.sum && s.low < worst.low))
            weakest = i;
    }
    return {strongest, weakest};
}

// The recommendation category for the player's view from his own league: a
// level by the seen ability a (0 a star .. 6 not good enough; goalies 0 .. 4),
// never below the place he holds in his own club, where `above` of his kind
// are seen better. His club plays in that league, so the best three forwards
// of a club are first-line forwards there, the best two defencemen a top pair,
// the best goalie a starter, however the league's scale reads.
int RecommendationCategory(const CPlayer& p, double a, int above)
{
    if (!p.IsSkater())
    {
        static const int kGoalie[] = {95, 94, 92, 91, 93};
        int level = a > 8.25 ? 0 : a >= 7.75 ? 1 : a >= 6.5 ? 2 : a >= 6 ? 3 : 4;
        if (above >= 0)
            level = std::min(level, above == 0 ? 1 : 3);
        return kGoalie[level];
    }
    const bool defence = p.IsDefenceman();
    static const int kDefence[] = {90, 88, 87, 86, 85, 89, 97};
    static const int kForward[] = {84, 83, 82, 81, 80, 79, 96};
    int level = a > 8.25    ? 0
                : a >= 7.75 ? 1
                : a >= 6.75 ? 2
                : a >= 6.25 ? 3
                : a >= 5.75 ? 4
                : a >= 5.01 ? 5
                            : 6;
    if (above >= 0)
        level = std::min(level, 1 + above / (defence ? 2 : 3));
    return (defence ? kDefence : kForward)[level];
}

// How many of the players of his own club and kind (goalie, defenceman,
// forward) on its active roster the scouting club sees as better than his
// seen ability; -1 when he plays for no club, or for one with too few of his
// kind to dress a lineup (its lines say nothing of the league then).
int SeenAboveInHisClub(const CPlayer& p, const CTeam& scouting, double seen)
{
    const CTeam* club = DATABASE::GetTeam(p.m_iTeamId);
    if (!club)
        return -1;
    const auto kind = [](const CPlayer& q) { return !q.IsSkater() ? 0 : q.IsDefenceman() ? 1 : 2; };
    static const int kLineup[] = {2, 4, 9};
    int above = 0;
    int ofHisKind = 1;
    for (int id : club->m_vPlayingIds)
    {
        const CPlayer* mate = DATABASE::GetPlayer(id);
        if (!mate || mate == &p || mate->m_bRetired || mate->m_iTeamId != club->m_iId ||
            mate->GetRosterStatus() != RosterActive || kind(*mate) != kind(p))
            continue;
        ++ofHisKind;
        if (mate->GetAbilityAsSeenBy(&scouting, nullptr) > seen)
            ++above;
    }
    return ofHisKind >= kLineup[kind(p)] ? above : -1;
}
} // namespace CScoutReportGenerateFileLocal

void CScoutReport::Generate(CPlayer* player, CTeam* team, const CPersonnel* scout, bool firstPass,
                            bool setDate)
{
    namespace L = CScoutReportGenerateFileLocal;
    if (!player || !team || !scout)
        return;
    m_iTeamId = team->m_iId;
    m_iPlayerId = player->m_iId;
    // L::A club without a league scouts as from a league that adds nothing.
    const CLeague* league = DATABASE::GetLeague(team->m_iLeagueId);
    const CTeam* club = DATABASE::GetTeam(player->m_iTeamId);
    const CLeague* ownLeague = club ? DATABASE::GetLeague(club->m_iLeagueId) : nullptr;
    if (setDate)
    {
        m_dateUpdated = CPerson::Today();
        m_iScoutId = scout->m_iId;
    }

    const double leagueTerm = LeagueTerm(*player, league);
    const double ownTerm = LeagueTerm(*player, ownLeague);
    const int bonus = static_cast<int>(player->GetLeagueStrength(ownLeague) / 50);
    const int abilityStep = static_cast<int>(g_Random.NextReal() * scout->m_iScoutAbilities + 1);
    const int potentialStep = static_cast<int>(g_Random.NextReal() * scout->m_iScoutPotential + 1);

    m_bComplete = m_usLevel > 1;

    const double e = firstPass ? player->m_iScoutingError : m_dAbilityError;
    m_dAbilityError = e - e / 100 * abilityStep;
    // No scout is ever more than half a point off a player's current ability.
    const double ability = player->m_dAbility;
    const double seen = std::clamp(ability + ability / 100 * m_dAbilityError, ability - 0.5, ability + 0.5);
    m_dSeenAbility = leagueTerm + seen;
    const double ownSeen = ownTerm + seen;

    const double h = firstPass ? player->m_iScoutingError : m_dPotentialError;
    m_dPotentialError = h - h / 100 * potentialStep;
    const double potential = player->m_dPotential;
    m_dSeenPotential = leagueTerm + potential + potential / 100 * m_dPotentialError;
    if (m_dSeenAbility > m_dSeenPotential ||
        player->GetAge() >= player->GetAttribute(CPlayer::AttrAging) + 15)
        m_dSeenPotential = m_dSeenAbility;
    if (m_usLevel < 4)
        ++m_usLevel;

    // Personality: up to three things that stand out, or that nothing does.
    m_sPersonality = QByteArray("");
    const auto at = [player](L::A a) { return int(player->GetAttribute(a)); };
    const bool ordinary =
        L::InOrdinaryRange(at(L::A::AttrConsistency)) && L::InOrdinaryRange(at(L::A::AttrAdaptability)) &&
        L::InOrdinaryRange(at(L::A::AttrBigGames)) && L::InOrdinaryRange(at(L::A::AttrGreed)) &&
        L::InOrdinaryRange(at(L::A::AttrLoyalty)) &&
        (!player->IsSkater() || L::InOrdinaryRange(at(L::A::AttrSportmanship)));
    if (ordinary)
        m_sPersonality += AskText(40, player, team, league);
    else
    {
        L::TopThree top;
        for (const L::PersonalityRow& row : L::kPersonality)
        {
            const int v = at(row.attribute);
            if (v >= 19)
                top.Add(row.veryHigh, v - 15);
            else if (v >= 14)
                top.Add(row.high, v - 13);
            else if (v >= 6 && v <= 9)
                top.Add(row.low, 9 - v);
            else if (v <= 5)
                top.Add(row.veryLow, row.veryLowBase - v);
        }
        for (int category : top.Categories())
            m_sPersonality += AskText(category, player, team, league) + L::kBreak;
    }

    const auto [strongest, weakest] = L::StrongestAndWeakest(*player);
    const std::array<int, 11> traits = L::TraitValues(*player, bonus);

    m_sStrength = L::ScoutReportText::tr("The strongest part of his game is his ").toUtf8() +
                  L::ScoutReportText::tr(L::kGameAreas[strongest].text).toUtf8() + L::kBreak;
    {
        L::TopThree top;
        for (int t = 0; t < L::TraitCount; ++t)
        {
            const int v = traits[t];
            if (v >= 15)
                top.Add(L::kStrengthCategories[t][v >= 19 ? 0 : (v >= 17 ? 1 : 2)], v - 15);
        }
        const QVector<int> categories = top.Categories();
        for (int category : categories)
            m_sStrength += AskText(category, player, team, league) + L::kBreak;
        if (categories.isEmpty())
            m_sStrength += AskText(117, player, team, league);
    }

    m_sWeakness = player->IsSkater()
                      ? L::ScoutReportText::tr("The weakest part of his game is his ").toUtf8() +
                            L::ScoutReportText::tr(L::kGameAreas[weakest].text).toUtf8() + L::kBreak
                      : QByteArray("");
    {
        L::TopThree top;
        for (int t = 0; t < L::TraitCount; ++t)
        {
            const int v = traits[t];
            if (v <= 10)
                top.Add(L::kWeaknessCategories[t][v <= 6 ? 0 : (v <= 8 ? 1 : 2)], 11 - v);
        }
        const QVector<int> categories = top.Categories();
        for (int category : categories)
            m_sWeakness += AskText(category, player, team, league) + L::kBreak;
        if (categories.isEmpty())
            m_sWeakness += AskText(116, player, team, league);
    }

    const QVector<CPlayer*> list = ComparisonList(*player, *team);
    WriteComparisonTexts(*player, *team, league, list);

    m_sRecommendation =
        AskText(L::RecommendationCategory(*player, ownSeen, L::SeenAboveInHisClub(*player, *team, m_dSeenAbility)), player,
                team, league) +
        L::kBreak;

    // Whom of his own type on the team he can pass, or who stands in his way.
    const double reach = HalfValue(m_dSeenPotential);
    const CPlayer* overtaken = nullptr;
    const CPlayer* blocking = nullptr;
    for (CPlayer* mate : list)
    {
        if (mate->m_iTemplateId != player->m_iTemplateId)
            continue;
        mate->m_dRankingScore = HalfValue(mate->GetAbilityAsSeenBy(team, nullptr));
        if (reach >= mate->m_dRankingScore)
        {
            overtaken = mate;
            break;
        }
        blocking = mate;
    }
    if (overtaken)
        m_sRecommendation += AskText(256, player, overtaken, team, league);
    else if (blocking)
        m_sRecommendation += AskText(257, player, blocking, team, league);
    else
        m_sRecommendation += AskText(258, player, team, league);
}
