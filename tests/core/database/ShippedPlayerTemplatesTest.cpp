/*
 * Loads the shipped player templates from the source tree into g_PlayerTemplates and checks both
 * their form and their hockey sense. The fixture reads the whole file before a test body runs; the
 * tests then look templates up by archetype name and compare their weights. Some checks concern
 * the data alone, such as ranges, group sums and which type outdoes which. The last one sends a
 * template through a player's rating fit, so it depends on the fitting code as well as on the
 * numbers.
 */
#include "core/database/CPlayerTemplate.h"
#include "core/database/FileVersions.h"
#include "core/database/GameStream.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/people/PlayerAttributeGroups.h"
#include "support/TestWorld.h"
#include "tools/player_templates/PlayerTemplateData.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using A = CPlayer::Attribute;

namespace
{
// The shipped file, read the way a game reads "template.dat".
class ShippedPlayerTemplates : public ::testing::Test
{
protected:
    // A failed ASSERT here ends the set-up and keeps the test body from running, so no test looks
    // up names in a half-filled list. The raw bytes are kept for the comparison with the
    // generator's output.
    void SetUp() override
    {
        QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/") + ShippedPlayerTemplatePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the quick-start set has no template.dat";
        m_Bytes = file.readAll();
        QDataStream in(m_Bytes);
        // The stream settings have to be in place before the first value is read, or version and
        // count would be decoded by other rules than the game's.
        PrepareGameStream(in);
        qint32 version = -1;
        qint32 count = -1;
        in >> version >> count;
        ASSERT_EQ(version, kPlayerTemplatesFileVersion);
        ASSERT_GT(count, 0);
        for (int i = 0; i < count; ++i)
        {
            auto* t = new CPlayerTemplate();
            ASSERT_TRUE(t->Load(in)) << "entry " << i;
            // The list takes the entry only after it has loaded, and the value append returns
            // becomes the template's id.
            t->m_iId = g_PlayerTemplates.append(t);
        }
        EXPECT_TRUE(in.atEnd()) << "nothing after the last entry";
    }
    // Goes through the same name lookup a game uses, so a wrong or ambiguous name shows up in the
    // tests. The reference points into the global list and holds only while that list keeps its
    // entries.
    static const CPlayerTemplate& Named(const char* name)
    {
        const int i = HelperOrDefault().FindPlayerTemplateByName(QLatin1String(name));
        return *g_PlayerTemplates.at(i);
    }
    static int Value(const char* name, int attribute) { return Named(name).GetAttributeWeight(attribute); }
    TestWorld m_World;
    QByteArray m_Bytes;
};

// Every archetype a new player can be given.
const char* const kArchetypes[] = {
    "StaPuc Goaltender", "StaNon Goaltender", "HybPuc Goaltender", "HybNon Goaltender", "ButPuc Goaltender",
    "ButNon Goaltender", "TecTwo Defenceman", "TecOff Defenceman", "TecDef Defenceman", "PhyTwo Defenceman",
    "PhyOff Defenceman", "PhyDef Defenceman", "Enf Defenceman",    "BalTwo Defenceman", "BalOff Defenceman",
    "BalDef Defenceman", "TecTwo Centre",     "TecOffPla Centre",  "TecOffGoa Centre",  "TecOffBal Centre",
    "TecChe Centre",     "PhyTwo Centre",     "PhyOffPla Centre",  "PhyOffGoa Centre",  "PhyOffBal Centre",
    "PhyChe Centre",     "EnfCen Centre",     "BalTwo Centre",     "BalOffPla Centre",  "BalOffGoa Centre",
    "BalOffBal Centre",  "BalChe Centre",     "TecTwo Winger",     "TecOffPla Winger",  "TecOffGoa Winger",
    "TecOffBal Winger",  "TecChe Winger",     "PhyTwo Winger",     "PhyOffPla Winger",  "PhyOffGoa Winger",
    "PhyOffBal Winger",  "PhyChe Winger",     "EnfCen Winger",     "BalTwo Winger",     "BalOffPla Winger",
    "BalOffGoa Winger",  "BalOffBal Winger",  "BalChe Winger"};
} // namespace

TEST_F(ShippedPlayerTemplates, FileIsWhatTheGeneratorWrites)
{
    // Compared byte for byte, so a change to the generator's data without a newly written file
    // fails here, even when the old file still loads.
    EXPECT_TRUE(m_Bytes == ShippedPlayerTemplateFile())
        << "regenerate it: cmake --build build --target shipped_data";
}

TEST_F(ShippedPlayerTemplates, OneTemplatePerArchetype)
{
    // The table holds 48 names: 6 goaltenders, 10 defencemen, 16 centres and 16 wingers. Equal
    // sizes together with the name check below leave no room for an extra or a doubled template.
    EXPECT_EQ(g_PlayerTemplates.size(), static_cast<int>(std::size(kArchetypes)));
    for (const char* archetype : kArchetypes)
    {
        // The first name holding the text is the archetype's own.
        const CPlayerTemplate& t = Named(archetype);
        // The lookup accepts a name that merely contains the text, so full equality is what proves
        // that no longer name earlier in the list was found instead.
        EXPECT_EQ(t.GetName(), QLatin1String(archetype));
        const bool goalie = t.GetName().contains(QLatin1String("Goaltender"));
        const bool defence = t.GetName().contains(QLatin1String("Defenceman"));
        // Forwards are what is left when the two other words are absent, so centres and wingers
        // both have to answer true.
        EXPECT_EQ(t.IsForwardTemplate(), !goalie && !defence) << archetype;
    }
}

TEST_F(ShippedPlayerTemplates, EveryValueIsARating)
{
    for (const CPlayerTemplate* t : g_PlayerTemplates)
    {
        for (int a = 0; a < CPlayer::AttrCount; ++a)
        {
            // The weights share the 1 to 20 scale of a player's attributes, and zero is not
            // allowed even for skills foreign to the position, such as a skater's reflexes.
            const int v = t->GetAttributeWeight(a);
            EXPECT_GE(v, 1) << t->GetName().toStdString() << " attribute " << a;
            EXPECT_LE(v, 20) << t->GetName().toStdString() << " attribute " << a;
        }
        // Injury proneness is held apart from the attribute array and has a wider range, up to
        // 200, so the loop above does not cover it.
        EXPECT_GE(t->GetInjuryPronenessWeight(), 1) << t->GetName().toStdString() << ": injury proneness";
        EXPECT_LE(t->GetInjuryPronenessWeight(), 200) << t->GetName().toStdString() << ": injury proneness";
    }
}

TEST_F(ShippedPlayerTemplates, WeightSumsAgreeWithThePlayersGroups)
{
    // A player whose values are the template's has the template's group sums.
    for (const CPlayerTemplate* t : g_PlayerTemplates)
    {
        // A fresh player for each template keeps values from leaking between rounds. The template
        // and the player add up their groups in separate code; an attribute moved to another group
        // on one side only makes the sums differ here.
        CPlayer p;
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p.SetAttribute(a, t->GetAttributeWeight(a));
        const std::string name = t->GetName().toStdString();
        // The flag picks the mental group: true is compared with the skater's sum, false with the
        // goalie's.
        EXPECT_EQ(p.SumMentalAttributes(), t->GetMentalWeightSum(true)) << name;
        EXPECT_EQ(p.SumGoalieMentalAttributes(), t->GetMentalWeightSum(false)) << name;
        EXPECT_EQ(p.SumPhysicalAttributes(), t->GetPhysicalWeightSum()) << name;
        EXPECT_EQ(p.SumOffensiveAttributes(), t->GetOffensiveWeightSum()) << name;
        EXPECT_EQ(p.SumDefensiveAttributes(), t->GetDefensiveWeightSum()) << name;
        EXPECT_EQ(p.SumGoalieAttributes(), t->GetGoalieWeightSum()) << name;
    }
}

TEST_F(ShippedPlayerTemplates, ArchetypesPlayTheirPart)
{
    // A row names the template that must have more of the attribute first and the one that must
    // have less second. That is why the enforcer stands second in the row about sportsmanship.
    struct Case
    {
        const char* what;
        const char* more;
        const char* less;
        int attribute;
    } const cases[] = {
        {"a playmaker passes more than a sniper", "TecOffPla Centre", "TecOffGoa Centre",
         A::AttrPassShootTendency},
        {"a sniper shoots better than a playmaker", "BalOffGoa Winger", "BalOffPla Winger",
         A::AttrShootingAccuracy},
        {"an enforcer fights", "Enf Defenceman", "PhyDef Defenceman", A::AttrFighting},
        {"an enforcer centre fights", "EnfCen Centre", "PhyChe Centre", A::AttrFighting},
        {"a checker checks", "BalChe Winger", "BalOffBal Winger", A::AttrChecking},
        {"a physical defenceman hits", "PhyTwo Defenceman", "TecTwo Defenceman", A::AttrHitting},
        {"a technician handles the puck", "TecTwo Defenceman", "PhyTwo Defenceman", A::AttrPuckhandling},
        {"an offensive defenceman reads the play up ice", "BalOff Defenceman", "BalDef Defenceman",
         A::AttrOffensiveRead},
        {"a defensive defenceman blocks shots", "BalDef Defenceman", "BalOff Defenceman",
         A::AttrShotBlocking},
        {"a centre takes faceoffs", "BalTwo Centre", "BalTwo Winger", A::AttrFaceoffs},
        {"a butterfly goalie covers the low shots", "ButNon Goaltender", "StaNon Goaltender",
         A::AttrLowShots},
        {"a stand-up goalie plays his angles", "StaNon Goaltender", "ButNon Goaltender", A::AttrGPositioning},
        {"a puck-handling goalie plays the puck", "HybPuc Goaltender", "HybNon Goaltender",
         A::AttrGPuckhandling},
        {"a goalie stays in shape for a whole game", "HybNon Goaltender", "BalTwo Centre",
         A::AttrGoalieStamina},
        {"a skater is no goalie", "HybNon Goaltender", "BalTwo Centre", A::AttrReflexes},
        {"an enforcer is no gentleman", "TecTwo Defenceman", "Enf Defenceman", A::AttrSportmanship},
        {"a checker listens to his coach", "BalChe Winger", "BalOffBal Winger", A::AttrCoachability},
        {"a sniper wants more", "PhyOffGoa Centre", "PhyOffPla Centre", A::AttrAmbition},
    };
    // The comparison is strict: two equal weights fail, since the types would then not differ in
    // that skill.
    for (const Case& c : cases)
        EXPECT_GT(Value(c.more, c.attribute), Value(c.less, c.attribute)) << c.what;
}

TEST_F(ShippedPlayerTemplates, TheMenWhoFightAreNotTheFirstCalled)
{
    // A referee's call goes to the man of the five whose aggression stands
    // furthest above his temper. The physical players and the enforcers take
    // a league's fights; when they stood first in line for its minors as well,
    // thirty to forty men a season ended above 100 penalty minutes.
    struct Case
    {
        // Matched against the start of the archetype name. Goaltender names begin with Sta, Hyb or
        // But, so they fall outside this test.
        const char* style;
        // The largest aggression minus temperament allowed. At -2 a template with aggression 8
        // needs a temperament of at least 10; at 2 an enforcer with temperament 10 may have
        // aggression 12 but not 13.
        int mostAboveTemper;
    } const cases[] = {{"Tec", -2}, {"Bal", -2}, {"Phy", -1}, {"Enf", 2}};
    for (const Case& c : cases)
        for (const char* archetype : kArchetypes)
        {
            if (!QLatin1String(archetype).startsWith(QLatin1String(c.style)))
                continue;
            EXPECT_LE(Value(archetype, A::AttrAggression) - Value(archetype, A::AttrTemperament),
                      c.mostAboveTemper)
                << archetype;
        }
}

TEST_F(ShippedPlayerTemplates, TheToughTypesFitToughAtARegularsBuild)
{
    // The boys of the new classes take the places of the opening world's hard
    // men: fitted to the physical level of a major league regular (9.5 on the
    // scale), a physical player must stand well above what the league's
    // fights are weighed against (7.3 to 7.7), and an enforcer at the fifteen
    // points from which his willingness earns him a roster spot. Fitted to 8
    // or 9 and to 13, the league's fights fell by a third over ten seasons.
    constexpr uint16_t kRegularsBuild = 475;
    struct Case
    {
        const char* style;
        // The lowest fighting value accepted after the fit. It is a floor for every archetype of
        // the style, so one weak template fails even if the others stand well above it.
        int leastFighting;
    } const cases[] = {{"Phy", 10}, {"Enf", 15}};
    for (const Case& c : cases)
        for (const char* archetype : kArchetypes)
        {
            if (!QLatin1String(archetype).startsWith(QLatin1String(c.style)))
                continue;
            // Two positions are enough here: defencemen are fitted on the left side of the
            // defence, and centres and wingers alike as left wings.
            const int position = QLatin1String(archetype).contains(QLatin1String("Defenceman"))
                                     ? CPlayer::PosLeftDefence
                                     : CPlayer::PosLeftWing;
            CPlayer boy;
            boy.SetPositionValue(position, 0, 20);
            boy.m_iPosition = position;
            // Position, template and physical level are inputs of the fit and have to be set
            // before ApplyRatingTemplate is called; the fighting value is read only afterwards.
            boy.m_iTemplateId = HelperOrDefault().FindPlayerTemplateByName(QLatin1String(archetype));
            // Only the physical level is raised, to the regular's 9.5 held as 475. The player's
            // other levels stay as a new player has them.
            boy.m_aTemplateLevels[PlayerGroups::LevelPhysical] = kRegularsBuild;
            boy.ApplyRatingTemplate();
            EXPECT_GE(boy.GetAttribute(A::AttrFighting), c.leastFighting) << archetype;
        }
}
