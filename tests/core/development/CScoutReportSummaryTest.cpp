/*
 * Checks the comparison that CScoutReport::WriteSummary draws between a scouted player and the
 * club's players of his position group. The tests put teammates on a club, set the seen values
 * directly and read the resulting sentences as category numbers, sometimes with the teammate named
 * in them. No scouting pass and no random draw is involved. The last test holds the club-wide
 * ScoutReports::WriteTeamSummaries to the same texts as the single calls.
 */
#include "core/development/ScoutReports.h"
#include "core/people/CScoutReport.h"
#include "tests/core/development/ScoutingTestSupport.h"

namespace
{
// The team comparison of a report whose seen values a test sets: the club's
// players are seen as they are (no scouting error, no league term).
class CScoutReportSummary : public ScoutingTest
{
protected:
    CPlayer* Mate(const QString& name, int position, double ability, double potential = 0)
    {
        // A potential of 0 means "the same as his ability", so a teammate with a true potential of
        // 0 cannot be made here.
        return Named(name.toUtf8().constData(), position, 20, ability, potential > 0 ? potential : ability);
    }
    CScoutReport* Report(CPlayer* player, double seenAbility, double seenPotential)
    {
        CScoutReport* r = CScoutReport::FindOrCreate(*player, *m_pTeam);
        // WriteSummary finds the player and the team through the ids in the report and leaves the
        // texts alone if either is missing, so this must be set before the call.
        r->m_iPlayerId = player->m_iId;
        r->m_dSeenAbility = seenAbility;
        r->m_dSeenPotential = seenPotential;
        r->WriteSummary();
        return r;
    }
    CPlayer* Scouted(int position) { return Named("Vance", position, 20, 5, 5, -1); }
};
} // namespace

TEST_F(CScoutReportSummary, TheAbilityScanNamesTheNearestTeammate)
{
    // The seen ability is 7. An equal gives 103 and ends the scan, so the second 7 is not named.
    // Otherwise 6.5 or 6 gives 100 and 7.5 or 8 gives 98, half below being preferred to half
    // above. Next comes the first mate two or more below, here 4.5, with 118. If nothing fits, as
    // with 9 and 8.5, it is 121 with the last mate.
    struct Case
    {
        const char* name;
        std::vector<double> mates; // forwards Mate1, Mate2, ... with these abilities
        int category;
        QString named;
    } cases[] = {
        {"an equal ends the scan", {8, 7.5, 7, 7, 6.5}, 103, "Mate3"},
        {"half below comes before half above", {8, 7.5, 6.5}, 100, "Mate3"},
        {"half above", {8, 7.5}, 98, "Mate2"},
        {"one above", {8}, 98, "Mate1"},
        {"one below", {6, 5}, 100, "Mate1"},
        {"two or more below: the first so far below", {9, 4.5, 3}, 118, "Mate2"},
        {"nothing near: the last of the list", {9, 8.5}, 121, "Mate2"},
        {"a teammate one and a half below fills no slot either", {5.5}, 121, "Mate1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Replaced before any teammate is added, because Report reads m_pTeam and mates of earlier
        // cases must stay out of the scan.
        m_pTeam = m_World.AddTeam(m_pLeague);
        int n = 0;
        for (double ability : c.mates)
            Mate(QStringLiteral("Mate%1").arg(++n), CPlayer::PosCentre, ability);
        const CScoutReport* r = Report(Scouted(CPlayer::PosLeftWing), 7, 7);
        EXPECT_EQ(Categories(r->m_sAbilityText).value(0), c.category);
        EXPECT_EQ(Teammate(r->m_sAbilityText, c.category), c.named);
    }
}

TEST_F(CScoutReportSummary, EachPositionGroupHasItsCategories)
{
    // Each group is tried at five distances from 7: equal, slightly below, slightly above, far
    // below and far above.
    struct Case
    {
        int position;
        double mate;
        int ability;
        int potential;
    } cases[] = {
        {CPlayer::PosGoalie, 7, 101, 108},       {CPlayer::PosGoalie, 6.5, 104, 105},
        {CPlayer::PosGoalie, 7.5, 113, 115},     {CPlayer::PosGoalie, 4, 120, 124},
        {CPlayer::PosGoalie, 9, 123, 127},       {CPlayer::PosRightDefence, 7, 102, 109},
        {CPlayer::PosRightDefence, 6, 99, 111},  {CPlayer::PosRightDefence, 8, 112, 114},
        {CPlayer::PosRightDefence, 5, 119, 125}, {CPlayer::PosRightDefence, 9.5, 122, 129},
        {CPlayer::PosCentre, 7, 103, 110},       {CPlayer::PosCentre, 6.5, 100, 107},
        {CPlayer::PosCentre, 8, 98, 106},        {CPlayer::PosCentre, 3, 118, 126},
        {CPlayer::PosCentre, 10, 121, 128},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", teammate at " << c.mate);
        m_pTeam = m_World.AddTeam(m_pLeague);
        // The teammate's potential sits where his ability does.
        Mate(QStringLiteral("Mate"), c.position, c.mate);
        // First against an ability of 7; then, with an ability of 4, the potential
        // scan runs against 7.
        CScoutReport* r = Report(Scouted(c.position), 7, 7);
        EXPECT_EQ(Categories(r->m_sAbilityText).value(0), c.ability);
        // With both values at 7 the potential text would be a single sentence without a
        // comparison. An ability of 4 parts them, so the potential scan runs.
        r->m_dSeenAbility = 4;
        r->WriteSummary();
        EXPECT_EQ(Categories(r->m_sPotentialText).value(0), c.potential);
    }
}

TEST_F(CScoutReportSummary, LevelLinesUseTheUnroundedValues)
{
    // Values just under a step show that nothing is rounded: 7.99 gives 142 where 8 gives 143, and
    // a potential of 4.9 gives no line where 5 gives 144.
    struct Case
    {
        double ability;
        double potential;
        QList<int> abilityTexts;
        QList<int> potentialTexts;
    } cases[] = {
        {7.99, 9, {142}, {147}}, {8, 9, {143}, {147}}, {6, 7.2, {141}, {146}},     {5.9, 6.3, {140}, {145}},
        {3, 5, {140}, {144}},    {3, 4.9, {140}, {}},  {6.74, 6.76, {141}, {145}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.ability << " / " << c.potential);
        const CScoutReport* r = Report(Scouted(CPlayer::PosCentre), c.ability, c.potential);
        // No teammate: a line break, then the level line.
        EXPECT_EQ(Categories(r->m_sAbilityText), c.abilityTexts);
        EXPECT_TRUE(r->m_sAbilityText.startsWith("<br>{"));
        EXPECT_EQ(Categories(r->m_sPotentialText), c.potentialTexts);
        EXPECT_EQ(r->m_sPotentialText.startsWith("<br>"), !c.potentialTexts.isEmpty());
    }
}

TEST_F(CScoutReportSummary, EqualHalfValuesGiveOneSentence)
{
    const struct
    {
        int position;
        int category;
    } cases[] = {{CPlayer::PosGoalie, 130}, {CPlayer::PosLeftDefence, 131}, {CPlayer::PosLeftWing, 132}};
    for (const auto& c : cases)
    {
        Mate(QStringLiteral("Mate"), c.position, 5);
        // 6.76 and 6.9 both round to 7.0, so the potential text has neither a teammate nor a level
        // line.
        const CScoutReport* r = Report(Scouted(c.position), 6.76, 6.9);
        EXPECT_EQ(Categories(r->m_sPotentialText), QList<int>{c.category});
        EXPECT_FALSE(r->m_sPotentialText.contains("<br>"));
    }
}

TEST_F(CScoutReportSummary, WhoIsNeverCompared)
{
    // Everyone here stands at exactly 7, so anyone let into the scan would count as an equal and
    // put a comparison ahead of the level line.
    CPlayer* scouted = Named("Vance", CPlayer::PosCentre, 20, 7, 7); // one of ours
    Mate(QStringLiteral("Keeper"), CPlayer::PosGoalie, 7);
    Mate(QStringLiteral("Blue"), CPlayer::PosLeftDefence, 7);
    Mate(QStringLiteral("Old"), CPlayer::PosCentre, 7)->m_bRetired = true;
    const CScoutReport* r = Report(scouted, 7, 7);
    // Not himself, not other groups, not the retired: no comparison at all.
    EXPECT_EQ(Categories(r->m_sAbilityText), QList<int>{142});
}

TEST_F(CScoutReportSummary, AMissingTeamOrPlayerChangesNothing)
{
    CPlayer* p = Scouted(CPlayer::PosCentre);
    CScoutReport* r = CScoutReport::FindOrCreate(*p, *m_pTeam);
    r->m_sAbilityText = "kept";
    r->m_iPlayerId = p->m_iId;
    // The player id is valid, so the unknown team alone must stop the call.
    r->m_iTeamId = 77;
    r->WriteSummary();
    EXPECT_EQ(r->m_sAbilityText, QByteArray("kept"));
    r->m_iTeamId = m_pTeam->m_iId;
    r->m_iPlayerId = -1;
    r->WriteSummary();
    EXPECT_EQ(r->m_sAbilityText, QByteArray("kept"));
}

TEST_F(CScoutReportSummary, TheClubsSummariesMatchTheOneByOneComparison)
{
    for (int i = 0; i < 6; ++i)
        Mate(QStringLiteral("Mate%1").arg(i), i % 2 ? CPlayer::PosCentre : CPlayer::PosLeftDefence,
             5 + i * 0.5, 6 + i);
    QList<CScoutReport*> reports;
    for (int i = 0; i < 4; ++i)
    {
        CPlayer* p = Named("Target", i % 2 ? CPlayer::PosLeftWing : CPlayer::PosRightDefence, 20, 5, 7, -1);
        CScoutReport* r = CScoutReport::FindOrCreate(*p, *m_pTeam);
        r->m_iPlayerId = p->m_iId;
        r->m_dSeenAbility = 5.5 + i * 0.5;
        // The potential falls as the ability rises, from 5.5 and 8 to 7 and 6.5, so the last
        // target's potential lies below his ability.
        r->m_dSeenPotential = 8 - i * 0.5;
        reports.append(r);
    }
    QList<QByteArray> single;
    for (CScoutReport* r : reports)
    {
        r->WriteSummary();
        single << r->m_sAbilityText + "|" + r->m_sPotentialText;
        // Cleared so that the club-wide run has to write the texts itself; old ones left in place
        // would let the comparison pass.
        r->m_sAbilityText.clear();
        r->m_sPotentialText.clear();
    }
    ScoutReports::WriteTeamSummaries(*m_pTeam);
    for (int i = 0; i < reports.size(); ++i)
        EXPECT_EQ(reports[i]->m_sAbilityText + "|" + reports[i]->m_sPotentialText, single[i]) << i;
}
