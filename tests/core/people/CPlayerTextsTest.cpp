/*
 * Checks the texts a player shows and what feeds them: health and name marks, composites, text
 * ids, the HTML profile and the picture. The fixture builds one league, one club and one unnamed
 * player, and points the global helper and simulation at its own members for the length of a test.
 * The text id tests follow an index of serials through several AssignTextId calls, so the order of
 * the calls in them decides the expected numbers. The profile tests write a page to a temporary
 * folder and compare it whole with a stored one.
 */
#include "core/database/CNamePoolEntry.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/FreedMemory.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/helper/GroupRatings.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
// Holds the world that the tests share. The names, the club and the league carry characters such
// as < and &, so that a page that fails to escape one of them differs from what is expected.
class PlayerTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pHelper = &helper;
        // Ages on the pages follow the world's date.
        g_pSim = &sim;
        sim.World().SetCurrentDate(QDate(2013, 10, 1));
        sim.World().m_iSeasonYear = 2013;
        first.m_sName = QStringLiteral("Jean-Luc");
        last.m_sName = QStringLiteral("O'Brien <Jr> & Sons");
        rules = new CRules();
        g_Rules.append(rules);
        league = world.AddLeague();
        league->m_sName = QStringLiteral("North & South League");
        league->m_sAbbreviation = QStringLiteral("NSL");
        team = world.AddTeam();
        team->m_iLeagueId = league->m_iId;
        team->m_sName = QStringLiteral("Brook <Falls>");
        team->m_sNickname = QStringLiteral("Otters");
        team->m_sAbbreviation = QStringLiteral("BRF");
        player = world.AddPlayer();
        player->m_dBirthDate = QDate(1990, 3, 4);
        player->m_iPosition = CPlayer::PosCentre;
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the globals are cleared while the
        // helper and the simulation still exist and never point at dead objects.
        g_pHelper = nullptr;
        g_pSim = nullptr;
    }
    // Points the player at the fixture's two name entries without copying them. Players named this
    // way share one name, and a later change to first or last renames them all.
    void Name(CPlayer* p)
    {
        p->m_pFirstName = &first;
        p->m_pLastName = &last;
    }

    CHelper helper;
    CSim sim;
    CNamePoolEntry first;
    CNamePoolEntry last;
    // Declared after the names, the helper and the simulation, so it is destroyed before them,
    // while the entries its players point at are still there.
    TestWorld world;
    CRules* rules = nullptr;
    CLeague* league = nullptr;
    CTeam* team = nullptr;
    CPlayer* player = nullptr;
};
} // namespace

using CPlayerTexts = PlayerTextsTest;

TEST_F(CPlayerTexts, HealthFitnessAndIcons)
{
    // Fitness is 100 less the injury value while he is day-to-day, so 20 gives 80%. The light icon
    // ends there: at 21 the full injury icon appears. A player who is out shows 0% even with a
    // value of 0.
    struct Case
    {
        int injury;
        bool dayToDay;
        uint16_t value;
        const char* icon;
        const char* health;
        const char* fitness;
    } cases[] = {{-1, false, 0, "", "OK", "100%"},
                 {3, true, 20, "player_status_lightly_injured", "DAY-TO-DAY", "80%"},
                 {3, true, 21, "player_status_injured", "DAY-TO-DAY", "79%"},
                 {3, false, 0, "player_status_injured", "OUT", "0%"}};
    for (const Case& c : cases)
    {
        player->m_iInjuryId = c.injury;
        player->m_bDayToDay = c.dayToDay;
        player->m_iInjuryValue = c.value;
        EXPECT_EQ(CPlayer::GetInjuryIconName(c.injury != -1, c.dayToDay, c.value), QLatin1String(c.icon));
        EXPECT_EQ(player->GetHealthText(), QLatin1String(c.health));
        EXPECT_EQ(player->GetInjuredFitnessText(), QLatin1String(c.fitness));
    }
    EXPECT_EQ(player->GetShootsText(), QStringLiteral("Not Set"));
}

TEST_F(CPlayerTexts, ShortNameWithMarks)
{
    EXPECT_TRUE(player->GetShortNameWithMarks(false).endsWith(QLatin1String(". ")));
    // He has no club yet, so the long form ends in the free agent mark. Once he has one, its
    // abbreviation stands in that place.
    EXPECT_TRUE(player->GetShortNameWithMarks(true).endsWith(QLatin1String("  (FA)")));
    player->m_iTeamId = team->m_iId;
    player->m_iFranchiseTeamId = team->m_iId;
    team->m_iCaptain = player->m_iId;
    // The (TL) mark comes from the trading block of the league, which is found through the club's
    // league id set in SetUp.
    league->m_lTradingBlock.append(player);
    EXPECT_TRUE(player->GetShortNameWithMarks(false).endsWith(QLatin1String(" (C) (TL)")));
    EXPECT_TRUE(player->GetShortNameWithMarks(true).endsWith(QLatin1String("  (BRF)")));
}

TEST_F(CPlayerTexts, OpenTradeOffersSkipVoidAndClosedOnes)
{
    // His id is in this offer too, but its state keeps it from counting. The two offers also use
    // different sides, so both lists of rights are looked through.
    world.AddTradeOffer(CTradeOffer::StateFree)->m_vecProposerRights.append(player->m_iId);
    EXPECT_FALSE(player->IsInOpenTradeOffer());
    world.AddTradeOffer(CTradeOffer::StateOpen)->m_vecPartnerRights.append(player->m_iId);
    EXPECT_TRUE(player->IsInOpenTradeOffer());
}

TEST_F(CPlayerTexts, Composites)
{
    // Both stamina values stay at 15 throughout, so injury proneness alone takes the two
    // composites from 8 at 200 up to 17 at 0.
    player->m_aAttributes[CPlayer::AttrStamina] = 15;
    player->m_aAttributes[CPlayer::AttrGoalieStamina] = 15;
    player->m_iInjuryProneness = 200;
    EXPECT_EQ(player->GetConditioningComposite(), 8);
    // A fragile goalie is no fitter than a durable one.
    EXPECT_EQ(player->GetGoalieConditioningComposite(), 8);
    player->m_iInjuryProneness = 0;
    EXPECT_EQ(player->GetConditioningComposite(), 17);
    EXPECT_EQ(player->GetGoalieConditioningComposite(), 17);

    player->m_aAttributes[CPlayer::AttrDefensiveRead] = 17;
    player->m_aAttributes[CPlayer::AttrPositioning] = 14;
    player->m_iPosition = CPlayer::PosLeftDefence;
    player->SetPositionValue(CPlayer::PosLeftDefence, 0, 20);
    EXPECT_EQ(player->GetHockeySenseComposite(), 15);

    // With the tendency at 20 the result must be exactly zero, whatever the 15 for getting open in
    // the game would add.
    player->m_aAttributes[CPlayer::AttrPassShootTendency] = 20;
    player->m_Game.m_aAttributes[CPlayer::AttrGettingOpen] = 15;
    EXPECT_EQ(player->GetGameShootingValue(true), 0.0);
}

TEST_F(CPlayerTexts, TextIdTakesTheSmallestFreeSerialOverBothLists)
{
    // The base is the last name and then the start of the first name, in lower case: John Smith
    // gives smithjo, and a short last name is not padded.
    EXPECT_EQ(CPlayer::TextIdBase(QStringLiteral("Al"), QStringLiteral("Li")), QStringLiteral("lial"));
    first.m_sName = QStringLiteral("John");
    last.m_sName = QStringLiteral("Smith");
    auto* retired = new CPlayer();
    retired->m_sTextId = QStringLiteral("smithjo02");
    g_RetiredPlayers.append(retired);
    // With 02 on the retired list, the listed players hold 01 and 04. The first newcomer must get
    // 03, and the second passes 04 and gets 05.
    world.AddPlayer()->m_sTextId = QStringLiteral("smithjo01");
    world.AddPlayer()->m_sTextId = QStringLiteral("smithjo04");
    // The serial fills the gap left by the retired list, then goes past the last.
    CPlayer* a = world.AddPlayer();
    CPlayer* b = world.AddPlayer();
    Name(a);
    Name(b);
    a->AssignTextId();
    b->AssignTextId();
    EXPECT_EQ(a->m_sTextId, QStringLiteral("smithjo03"));
    EXPECT_EQ(b->m_sTextId, QStringLiteral("smithjo05"));
    for (int i = 0; i < 6; ++i)
        world.AddPlayer()->AssignTextId(); // unnamed: a base of its own
    CPlayer* c = world.AddPlayer();
    Name(c);
    // These ids are written straight into the field, after the last AssignTextId, so the index has
    // to notice them by itself. Together with 01 to 05 they fill the serials up to 10, which
    // leaves 11.
    for (int i = 6; i <= 10; ++i)
        world.AddPlayer()->m_sTextId = QStringLiteral("smithjo%1").arg(i, 2, 10, QLatin1Char('0'));
    c->AssignTextId();
    EXPECT_EQ(c->m_sTextId, QStringLiteral("smithjo11"));
}

// The index of serials keeps what it was told across new players: a serial
// taken for a player outside both lists stays taken after a listed player gets
// his id, and a player who takes a new id frees the serial he had.
TEST_F(CPlayerTexts, TextIdSerialsStayTakenAcrossNewPlayers)
{
    first.m_sName = QStringLiteral("John");
    last.m_sName = QStringLiteral("Smith");
    world.AddPlayer()->m_sTextId = QStringLiteral("smithjo01");
    // A local player is on neither list, so nothing but the index itself can remember that he took
    // 02.
    CPlayer outside;
    Name(&outside);
    outside.AssignTextId();
    EXPECT_EQ(outside.m_sTextId, QStringLiteral("smithjo02"));
    world.AddPlayer()->AssignTextId(); // a listed player of another base
    CPlayer second;
    Name(&second);
    second.AssignTextId();
    EXPECT_EQ(second.m_sTextId, QStringLiteral("smithjo03"));

    // A listed player made anew gives back his serial and takes the smallest free.
    CPlayer* remade = world.AddPlayer();
    Name(remade);
    remade->AssignTextId();
    EXPECT_EQ(remade->m_sTextId, QStringLiteral("smithjo04"));
    world.AddPlayer()->AssignTextId();
    // Serials 01 to 03 belong to others, so once his own 04 is given back it is again the smallest
    // free one. An index that kept it would hand out 05.
    remade->m_sTextId.clear();
    remade->AssignTextId();
    EXPECT_EQ(remade->m_sTextId, QStringLiteral("smithjo04"));
}

#ifdef __GLIBC__
// A world keeps a text-id base for nearly every name it ever made, and the
// index of serials covers the retired list too, so it grows with the career:
// a base held by one player must cost a small block, not a table of its own.
TEST_F(CPlayerTexts, TextIdIndexKeepsEachBaseSmall)
{
    constexpr int kPlayers = 3000;
    for (int i = 0; i < kPlayers; ++i)
    {
        QString base = QStringLiteral("q");
        // Writes i in base 26, lowest digit first, and pads with a to three letters after the q: 1
        // gives qbaa and 27 gives qbba. Three letters cover 17576 numbers, so the 3000 bases are
        // distinct.
        for (int n = i; n > 0 || base.size() < 4; n /= 26)
            base += QChar(u'a' + n % 26);
        world.AddPlayer()->m_sTextId = base + QStringLiteral("01");
    }
    first.m_sName = QStringLiteral("John");
    last.m_sName = QStringLiteral("Smith");
    CPlayer* newcomer = world.AddPlayer();
    Name(newcomer);
    // Measured once the players and their ids exist, so the difference is what AssignTextId itself
    // leaves on the heap.
    const size_t before = static_cast<size_t>(HeapBytesInUse());
    newcomer->AssignTextId(); // indexes every listed player's id
    const size_t after = static_cast<size_t>(HeapBytesInUse());
    EXPECT_EQ(newcomer->m_sTextId, QStringLiteral("smithjo01"));
    // Both sizes are unsigned, so a heap that shrank is counted as zero growth and does not wrap
    // to a huge number. The limit is an average of 300 bytes for each base.
    EXPECT_LT(static_cast<double>(after > before ? after - before : 0) / kPlayers, 300.0);

    // The index still knows the bases it was given: "qbaa01" is the second
    // listed player's.
    CPlayer* namesake = world.AddPlayer();
    // This renames the newcomer as well, since he shares the entries, but the id he already holds
    // is a stored text.
    first.m_sName = QStringLiteral("Aa");
    last.m_sName = QStringLiteral("Qb");
    Name(namesake);
    namesake->AssignTextId();
    EXPECT_EQ(namesake->m_sTextId, QStringLiteral("qbaa02"));
}
#endif

TEST_F(CPlayerTexts, NameRingAndGroupRatings)
{
    // The returned references go round a ring of five strings. The next four calls must give other
    // addresses, and the one after them comes back to the first, so a reference keeps its text for
    // four further calls. Both values of the flag share the ring.
    const QString* first = &player->GetNameRef(true);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(&player->GetNameRef(true), first);
    EXPECT_EQ(&player->GetNameRef(false), first);

    const int offence[7] = {20, 20, 20, 20, 0, 0, 0}; // sum 80: 11.43 rounds to 11
    // Filling by offset relies on the seven attributes of a group following each other in the
    // enumeration.
    for (int i = 0; i < 7; ++i)
        player->m_aAttributes[CPlayer::AttrScreening + i] = static_cast<uint16_t>(offence[i]);
    const int defence[7] = {20, 20, 20, 20, 1, 0, 0}; // sum 81: 11.57 rounds to 12
    for (int i = 0; i < 7; ++i)
        player->m_aAttributes[CPlayer::AttrChecking + i] = static_cast<uint16_t>(defence[i]);
    EXPECT_EQ(GroupRatings::Of(*player)[0], 11);
    EXPECT_EQ(GroupRatings::Of(*player)[1], 12);
}

namespace
{
// Gives an empty text when the file cannot be opened, so a missing golden page fails the
// comparison with a written one.
QString ReadGolden(const QString& name)
{
    QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/tests/core/people/golden/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Writes the profile to a temporary folder and returns its text. The file is named after the text
// id, so that must be set first, and the page is read before the folder is removed on return.
QString WriteProfile(const CPlayer& p, const CLeague* league)
{
    QTemporaryDir dir;
    EXPECT_TRUE(p.WriteHtmlProfile(QDir(dir.path()), league));
    QFile file(QDir(dir.path()).filePath(p.m_sTextId + QStringLiteral("_profile.html")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    // With this variable set the page replaces the golden file in the source tree. The tests read
    // that file afterwards, so their comparison then matches by itself and the separate checks of
    // single strings are what still tests the page.
    if (qEnvironmentVariableIsSet("RIMEHOLT_WRITE_GOLDEN"))
    {
        QFile out(QStringLiteral(RIMEHOLT_SOURCE_DIR "/tests/core/people/golden/") + p.m_sTextId +
                  QStringLiteral(".html"));
        out.open(QIODevice::WriteOnly);
        out.write(text.toUtf8());
    }
    return text;
}
} // namespace

TEST_F(CPlayerTexts, HtmlProfileOfASkaterOnATeam)
{
    player->m_sTextId = QStringLiteral("skater01");
    Name(player);
    player->m_iTeamId = team->m_iId;
    player->m_iFranchiseTeamId = team->m_iId;
    player->m_iTeamRole = 1;
    player->m_iShoots = 1;
    player->m_iJerseyNumber = 9;
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        player->m_aAttributes[a] = static_cast<uint16_t>(1 + a % 20);
    // The row captioned "Coachability" shows Ambition.
    player->m_aAttributes[CPlayer::AttrAmbition] = 17;
    // Ambition and coachability get different values, so the 17 expected in the row cannot have
    // come from the other attribute.
    player->m_aAttributes[CPlayer::AttrCoachability] = 3;
    const QString page = WriteProfile(*player, league);
    EXPECT_EQ(page, ReadGolden(QStringLiteral("skater01.html")));
    EXPECT_TRUE(page.contains(QStringLiteral(">Brook &lt;Falls&gt; Otters</A>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<H1>Jean-Luc O'Brien &lt;Jr&gt; &amp; Sons #9</H1>")));
    // The searched text is put together by replacing the tabbed caption with the full opening of
    // its cell, which ties the 17 to the cell right after the caption.
    EXPECT_TRUE(page.contains(
        QStringLiteral("\tCoachability\n    <TD BGCOLOR=\"#EAEAEA\" WIDTH=50 ALIGN=\"CENTER\">17")
            .replace(QStringLiteral("\tCoachability"),
                     QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=150 ALIGN=\"LEFT\">"
                                    "Coachability"))));
    EXPECT_TRUE(page.endsWith(QLatin1String("</HTML>")));
}

TEST_F(CPlayerTexts, HtmlProfileOfAFreeAgent)
{
    player->m_sTextId = QStringLiteral("freeag01");
    Name(player);
    const QString page = WriteProfile(*player, league);
    EXPECT_EQ(page, ReadGolden(QStringLiteral("freeag01.html")));
    EXPECT_EQ(page.count(QStringLiteral("Free Agents")), 2);
    EXPECT_TRUE(
        page.contains(QStringLiteral("<TITLE>North &amp; South League Rimeholt Online League</TITLE>")));
    EXPECT_TRUE(page.contains(QStringLiteral("charset=utf-8")));
}

TEST_F(CPlayerTexts, PictureFallsBackToTheDefaultsAndIsLookedUpOnce)
{
    QTemporaryDir pictures;
    // The two defaults differ in size, so the width tells which one was returned: 4 for a skater,
    // 6 for a goalie.
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(pictures.filePath(QStringLiteral("default_player_skater.png"))));
    ASSERT_TRUE(QImage(6, 6, QImage::Format_RGB32).save(pictures.filePath(QStringLiteral("default_player_goalie.png"))));
    const QDir folder(pictures.path());
    helper.LoadDefaultPictures(&folder, nullptr);
    player->m_iPosition = CPlayer::PosGoalie;
    // Without an open game there is no picture folder to look in.
    EXPECT_EQ(player->GetPicture().width(), 6);
    EXPECT_EQ(player->m_iPictureState, 2);
    // The state stays at 2 while the picture changes with the position, so what is remembered is
    // the outcome of the lookup and not the image.
    player->m_iPosition = CPlayer::PosCentre;
    EXPECT_EQ(player->GetPicture().width(), 4);
    EXPECT_EQ(player->m_iPictureState, 2);
}
