#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/tactics/CTacticTemplate.h"
#include "support/EntryStreams.h"
#include "support/TestWorld.h"
#include "tools/tactic_templates/TacticTemplateData.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace
{
// Every quick-start set ships the templates the generator writes.
TEST(ShippedTacticTemplates, EveryQuickStartSetHoldsTheGeneratedFile)
{
    const QByteArray generated = ShippedTacticTemplateFile();
    for (const QString& path : ShippedTacticTemplatePaths())
    {
        QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/") + path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(file.readAll(), generated) << path.toStdString() << ": run the shipped_data target";
    }
}

TEST(ShippedTacticTemplates, TheCoachFindsATemplateForEverySituation)
{
    TestWorld world;
    int version = -1;
    ASSERT_TRUE(LoadEntry(ShippedTacticTemplateFile(),
                          [&](QDataStream& in) { return DATABASE::LoadTacticTemplates(in, version); }));
    ASSERT_GT(g_TacticTemplates.size(), 11);
    for (uint16_t score = 0; score <= 4; ++score)
        for (int strength = 0; strength <= 2; ++strength)
        {
            bool found = false;
            for (const CTacticTemplate* t : g_TacticTemplates)
                found = found || t->MatchesSituation(score, strength) || t->MatchesSituation(score, -1);
            EXPECT_TRUE(found) << "score " << score << ", strength " << strength;
        }

    std::set<QString> names;
    int forTheScreen = 0;
    for (int i = 0; i < g_TacticTemplates.size(); ++i)
    {
        const CTacticTemplate* t = g_TacticTemplates.at(i);
        const std::string name = t->m_sName.toStdString();
        EXPECT_EQ(t->m_iId, i);
        EXPECT_FALSE(t->m_sName.isEmpty());
        EXPECT_TRUE(names.insert(t->m_sName).second) << name << " twice";
        forTheScreen += t->SituationCode == CTacticTemplate::kNoSituation;
        TacticBlock clamped = t->m_Tactics;
        EXPECT_EQ(clamped.ClampToRanges(), 0) << name;
        const TacticBlock& b = t->m_Tactics;
        const auto sum = [](const auto& values) { return std::accumulate(values.begin(), values.end(), 0); };
        EXPECT_EQ(sum(b.IcetimeForwards), 60) << name;
        EXPECT_EQ(sum(b.IcetimeDefender), 60) << name;
        for (const auto* shares :
             {&b.IcetimeForwardsPP54, &b.IcetimeDefenderPP54, &b.IcetimeForwardsPP53, &b.IcetimeDefenderPP53,
              &b.IcetimeForwardsPK35, &b.IcetimeDefenderPK35, &b.IcetimeFourOnFour})
            EXPECT_EQ(sum(*shares), 100) << name;
        EXPECT_EQ(sum(b.IcetimeForwardsPK45), 100) << name;
        EXPECT_EQ(sum(b.IcetimeDefenderPK45), 100) << name;
    }
    EXPECT_GE(forTheScreen, 5) << "the tactics screen offers a choice of systems";
}
// The coach puts one of these on at the first faceoff, so their minutes are
// the minutes of every computer-run club: a club that rolls its lines spreads
// the scoring as a real league does. The all-out attack and the screen's
// top-heavy system shorten the bench on purpose; no other template does.
TEST(ShippedTacticTemplates, TheCoachsTemplatesRollFourLines)
{
    for (const auto& t : MakeShippedTacticTemplates())
    {
        const TacticBlock& b = t->m_Tactics;
        if (b.IcetimeForwards[3] == 0)
            continue;
        const std::string name = t->m_sName.toStdString();
        EXPECT_LE(b.IcetimeForwards[0], 19) << name << ": the first line plays under a third";
        EXPECT_GE(b.IcetimeForwards[3], 10) << name << ": the fourth line plays a real shift";
        EXPECT_LE(b.IcetimeDefender[0], 28) << name << ": the first pair plays under half the game";
        EXPECT_GE(b.IcetimeDefender[2], 12) << name << ": the third pair plays a real shift";
        EXPECT_LE(b.IcetimeForwardsPP54[0], 65) << name << ": the second unit gets its share of the advantage";
        EXPECT_LE(b.IcetimeForwardsPP53[0], 65) << name;
    }
    int rolling = 0;
    for (const auto& t : MakeShippedTacticTemplates())
        rolling += t->SituationCode != CTacticTemplate::kNoSituation && t->m_Tactics.IcetimeForwards[3] > 0;
    EXPECT_EQ(rolling, 10) << "every situation but the all-out attack rolls four lines";
}

// The coach's templates play the score: a side a goal or two ahead keeps its
// defence home, a side behind sends its defence up the ice to join the rush,
// and a close game is played from the balanced tables. When every side stood
// on the same tables whatever the score, a goal down took half the shots of
// the third period, and too few games were tied after sixty minutes.
TEST(ShippedTacticTemplates, TheCoachsTemplatesPlayTheScore)
{
    // The mean band of the ice (0 own goal line .. 7 the other's) where the
    // given skaters of the even-strength offensive tables stand.
    const auto band = [](const TacticBlock& b, std::initializer_list<int> columns)
    {
        double sum = 0;
        int count = 0;
        for (int table = 0; table < 4; ++table)
            for (const auto& row : b.ZoneAssignment[table])
                for (int column : columns)
                    if (row[column] >= 1)
                    {
                        sum += (row[column] - 1) / 3;
                        ++count;
                    }
        return count ? sum / count : 0.0;
    };
    TacticBlock balanced;
    balanced.SetDefaultZones();
    const double defence = band(balanced, {3, 4}), forwards = band(balanced, {0, 1, 2});
    struct Case
    {
        uint16_t code;
        int defenceMoves; // -1 back, 0 the balanced tables, +1 up the ice
        int forwardsMove;
    };
    const Case cases[] = {{1, -1, 0}, {2, -1, 0}, {3, -1, 0}, {4, 0, 0}, {5, 0, 0},
                          {6, 0, 0},  {7, 1, 0},  {8, 1, 0},  {9, 1, 0}};
    const auto templates = MakeShippedTacticTemplates();
    const auto sign = [](double d) { return d > 1e-9 ? 1 : d < -1e-9 ? -1 : 0; };
    for (const Case& c : cases)
    {
        int found = 0;
        for (const auto& t : templates)
        {
            if (t->SituationCode != c.code)
                continue;
            ++found;
            const std::string name = t->m_sName.toStdString();
            EXPECT_EQ(sign(band(t->m_Tactics, {3, 4}) - defence), c.defenceMoves) << name;
            EXPECT_EQ(sign(band(t->m_Tactics, {0, 1, 2}) - forwards), c.forwardsMove) << name;
        }
        EXPECT_EQ(found, 1) << "situation " << c.code;
    }
}

// A close game is played tight: every even-strength line of the coach's
// close-game templates takes less risk than a new template's and than a side
// that trails, as little as a side that leads, so a tied game stays tied more
// often than an open one would.
TEST(ShippedTacticTemplates, ACloseGameIsPlayedTight)
{
    const auto templates = MakeShippedTacticTemplates();
    // The highest and the lowest risk of the even-strength lines (units 0-3).
    const auto risk = [](const CTacticTemplate& t, bool highest)
    {
        const auto& r = t.m_Tactics.OffenseRiskTaking;
        return int(highest ? *std::max_element(r.begin(), r.begin() + 4) : *std::min_element(r.begin(), r.begin() + 4));
    };
    int closeRisk = -1, leadingRisk = -1, trailingRisk = 99;
    for (const auto& t : templates)
    {
        const uint16_t code = t->SituationCode;
        if (code >= 4 && code <= 6)
            closeRisk = std::max(closeRisk, risk(*t, true));
        else if (code >= 1 && code <= 3)
            leadingRisk = std::max(leadingRisk, risk(*t, true));
        else if (code >= 7 && code <= 9)
            trailingRisk = std::min(trailingRisk, risk(*t, false));
    }
    ASSERT_GE(closeRisk, 0) << "no close-game template";
    EXPECT_LT(closeRisk, TacticBlock::TemplateDefaults().OffenseRiskTaking[0]) << "a close game plays the open game's risk";
    EXPECT_LT(closeRisk, trailingRisk) << "a close game takes the risk of a side a goal down";
    EXPECT_LE(closeRisk, leadingRisk) << "a close game takes more risk than a side that leads";
}
} // namespace
