/*
 * Builds the sentences about players that can be told before a game: league debuts and career
 * numbers within reach. Collect picks the debutants out of the dressed players for one joint
 * sentence, then appends the milestone sentences. MilestoneSentences first has the players sum
 * their careers in the league and then reads those totals back, so the summing must come before
 * the passes. NextMilestone decides from a rule for each kind whether a number is close enough.
 * Nothing is stored here between calls, but the totals held by the players are refilled.
 */
#include "core/text/GameFacts.h"

#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>

namespace GameFactsLocal
{
// The club abbreviation the facts name a player by; empty for a player without a club.
QString ClubOf(const CPlayer& player)
{
    const CTeam* team = DATABASE::GetTeam(player.GetTeamId());
    return team ? team->GetAbbreviation() : QString();
}

struct MilestoneRule
{
    int above;  // the count must be greater than this
    int step;   // the milestones are multiples of this
    int within; // the count's rest must be at least step - within
};

MilestoneRule RuleOf(GameFacts::MilestoneKind kind)
{
    using K = GameFacts::MilestoneKind;
    switch (kind)
    {
    case K::Wins:
        return {75, 50, 1};
    case K::Shutouts:
        return {25, 25, 1};
    case K::Saves:
        return {2000, 1000, 40};
    // Goals, assists and points share this rule. A kind added without its own case would get it
    // too.
    default:
        return {75, 50, 5};
    }
}
} // namespace GameFactsLocal

using namespace GameFactsLocal;

namespace GameFacts
{
int NextMilestone(MilestoneKind kind, int value)
{
    const MilestoneRule rule = RuleOf(kind);
    // For 95 goals the rest is 95 % 50 = 45, which reaches 50 - 5, so the number counts; 94 leaves
    // 44 and does not. A milestone just reached, such as 100, leaves 0 and is not reported.
    if (value <= rule.above || value % rule.step < rule.step - rule.within)
        return 0;
    // Drops the rest and adds one step: 95 - 45 + 50 = 100. The result is always above the value.
    return value - value % rule.step + rule.step;
}

QString DebutSentence(const QList<const CPlayer*>& debutants)
{
    const int n = static_cast<int>(debutants.size());
    if (n == 0)
        return QString();
    const auto part = [](const CPlayer* p)
    { return QStringLiteral("%1 (%2)").arg(p->GetShortName(), ClubOf(*p)); };
    if (n == 1)
        return QCoreApplication::translate("GameFacts", "%1 makes his league debut today.")
            .arg(part(debutants.first()));
    // Commas between the first names, the language's "and" before the last.
    QString names = part(debutants.first());
    // Runs only from three players on. With four, it builds "A, B, C", and the line after the loop
    // adds "and D".
    for (int k = 1; k < n - 1; ++k)
        names = QCoreApplication::translate("GameFacts", "%1, %2").arg(names, part(debutants[k]));
    names = QCoreApplication::translate("GameFacts", "%1 and %2").arg(names, part(debutants.last()));
    return QCoreApplication::translate("GameFacts", "%1 are making their league debuts today.").arg(names);
}

QStringList MilestoneSentences(const QList<CPlayer*>& players, int league)
{
    struct Pass
    {
        MilestoneKind kind;
        bool goalies;
        const char* sentence;
    };
    // The order of this table is the order of the sentences.
    const Pass passes[] = {
        {MilestoneKind::Goals, false, QT_TRANSLATE_NOOP("GameFacts", "%1 (%2) could reach %3 goals (currently %4).")},
        {MilestoneKind::Assists, false,
         QT_TRANSLATE_NOOP("GameFacts", "%1 (%2) could reach %3 assists (currently %4).")},
        {MilestoneKind::Points, false, QT_TRANSLATE_NOOP("GameFacts", "%1 (%2) could reach %3 points (currently %4).")},
        {MilestoneKind::Wins, true, QT_TRANSLATE_NOOP("GameFacts", "%1 (%2) could reach %3 wins (currently %4).")},
        {MilestoneKind::Shutouts, true,
         QT_TRANSLATE_NOOP("GameFacts", "%1 (%2) could reach %3 shutouts (currently %4).")},
        {MilestoneKind::Saves, true, QT_TRANSLATE_NOOP("GameFacts", "%1 (%2) could reach %3 saves (currently %4).")},
    };
    // Each player's career is summed once, before the first pass that reads it.
    for (CPlayer* p : players)
    {
        if (!p)
            continue;
        if (p->IsSkater())
            p->SumSkaterCareer(league, 1, 0);
        else
            p->SumGoalieCareer(league, 1, 0);
    }
    QStringList sentences;
    for (const Pass& pass : passes)
        for (const CPlayer* p : players)
        {
            // A skater in a goalie pass, or a goalie in a skater pass, makes the two sides equal
            // and is skipped.
            if (!p || p->IsSkater() == pass.goalies)
                continue;
            int value = 0;
            switch (pass.kind)
            {
            case MilestoneKind::Goals:
                value = p->SkaterTotals().m_iGoals;
                break;
            case MilestoneKind::Assists:
                value = p->SkaterTotals().m_iAssists;
                break;
            case MilestoneKind::Points:
                value = p->SkaterTotals().m_iGoals + p->SkaterTotals().m_iAssists;
                break;
            case MilestoneKind::Wins:
                value = p->GoalieTotals().m_iWins;
                break;
            case MilestoneKind::Shutouts:
                value = p->GoalieTotals().m_iShutouts;
                break;
            case MilestoneKind::Saves:
                value = p->GoalieTotals().m_iSaves;
                break;
            }
            const int target = NextMilestone(pass.kind, value);
            // Zero means nothing is in reach. The first arg() fills %1 and %2, and the later ones
            // take the lowest placeholder left, so target must come before value.
            if (target > 0)
                sentences << QCoreApplication::translate("GameFacts", pass.sentence)
                                 .arg(p->GetFullName(), ClubOf(*p))
                                 .arg(target)
                                 .arg(value);
        }
    return sentences;
}

QStringList Collect(const QList<CPlayer*>& dressed, int league)
{
    QList<const CPlayer*> debutants;
    for (const CPlayer* p : dressed)
        if (p && p->IsLeagueDebut(league))
            debutants << p;
    QStringList facts;
    const QString debut = DebutSentence(debutants);
    // Without debutants the sentence is empty and must not become a blank fact.
    if (!debut.isEmpty())
        facts << debut;
    return facts + MilestoneSentences(dressed, league);
}
} // namespace GameFacts
