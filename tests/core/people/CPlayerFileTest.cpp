#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/KeptRecordBytes.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/people/StatSums.h"
#include "core/store/GameSaveWriter.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"
#include "support/SequentialDevice.h"
#include "support/TestWorld.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <memory>

namespace
{
constexpr qint32 kPotentials[3] = {0x11223344, 0x22334455, 0x33445566};

// A player whose every saved field differs from the constructor's value.
std::unique_ptr<CPlayer> MakeFullPlayer()
{
    auto p = std::make_unique<CPlayer>();
    p->m_iFirstNameId = 3;
    p->m_iLastNameId = 4;
    p->m_iNickNameId = 5;
    p->m_dBirthDate = QDate(1990, 2, 28);
    p->m_iNationId = 7;
    p->m_iSecondNationId = 8;
    p->m_iBirthCityId = 9;
    p->m_iTeamId = 2;
    p->m_iHappiness = 61;
    p->m_iId = 12;
    p->m_sTextId = QStringLiteral("smithjo01");
    p->SetExtraText(4, QStringLiteral("x"));
    p->m_iWeight = 200;
    p->m_iHeight = 73;
    p->m_iShoots = 2;
    p->SetPositionValue(CPlayer::PosCentre, 0, 20);
    p->SetPositionValue(CPlayer::PosLeftWing, 1, -3);
    p->m_iJerseyNumber = 91;
    p->AddDraftRecord();
    p->m_lDraftRecords[5] = 17;
    p->m_iInjuryId = 4;
    p->m_dInjuryDate = QDate(2013, 11, 2);
    p->m_bDayToDay = true;
    p->m_iInjuryValue = 20;
    for (int status : {0, 3})
    {
        CContract c;
        c.m_iStatus = static_cast<uint16_t>(status);
        c.m_iContractTeamId = 2;
        c.m_iNumber = p->m_vContracts.size();
        p->m_vContracts.append(c);
    }
    p->m_iRoleState = 4;
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        p->m_aAttributes[a] = static_cast<uint16_t>(1 + a % 20);
    p->m_iDefensivePotential = kPotentials[0];
    p->m_iOffensivePotential = kPotentials[1];
    p->m_iGoaliePotential = kPotentials[2];
    for (int i = 0; i < 10; ++i)
        p->m_aDevelopmentPoints[i] = static_cast<uint16_t>(0xBE00 + i);
    p->m_iArmProneness = 120;
    p->m_vInjuryHistory = {4, 10, 2012, 3, 4};
    p->m_iInjuryHistoryCount = 1;
    p->m_vLeagueRights = {-1, 2, 5};
    p->m_dWaiverDate = QDate(2013, 1, 5);
    CSkaterSeasonLine line;
    line.m_iSeason = 2013;
    line.m_iGoals = 30;
    line.m_iShots = 200;
    line.m_iPlusMinus = -7;
    line.m_OnIce[CSkaterIceCounts::ShotsFor] = 300;
    p->m_lSkaterSeasonLines.push_back(line);
    CGoalieSeasonLine gline;
    gline.m_iWins = 3;
    p->m_lGoalieSeasonLines.push_back(gline);
    CSkaterGameEntry entry;
    entry.m_iShifts = 22;
    entry.m_OffIce[CSkaterIceCounts::GoalsAgainst] = 2;
    entry.m_iOffIceTimeEven = 1800;
    p->m_lSkaterGameEntries.push_back(entry);
    CGoalieGameEntry gentry;
    gentry.m_iGamesDressed = 1;
    gentry.m_aiReserved[1] = 9;
    p->m_lGoalieGameEntries.push_back(gentry);
    p->m_iHomeTeamHold = 3;
    p->m_bRetired = true;
    p->m_iPosition = CPlayer::PosCentre;
    p->m_aCareerYears[4] = 2020;
    p->m_iPeakMental = 800;
    p->m_aTemplateLevels[2] = 600;
    p->m_lWaiverClaims = {1, 2};
    p->m_bQualifyingOfferMade = true;
    p->m_lLeagueDemands = {500000};
    p->m_iTransferFeeAsked = 1000;
    p->m_dTransferTalkDate = QDate(2013, 9, 9);
    p->m_dGoalieGrowth = 0.25;
    p->m_iTrainingFocus = 3;
    p->m_dRetiredDate = QDate(2014, 6, 1);
    p->m_bUnrestrictedFreeAgent = false;
    p->m_iEmergencyLink = -2;
    p->m_iOverall = 650;
    p->m_iPreferredNumber = 19;
    p->m_dAbility = 6.5;
    p->m_iScoutingError = -12;
    p->m_bTraded = true;
    auto* report = new CScoutReport;
    report->m_iTeamId = 2;
    report->m_dSeenAbility = 5.5;
    p->m_lScoutReports.append(report);
    p->m_iContinentMove = 1;
    p->m_bPhysicalDecline = true;
    p->m_iBestAbility = 70;
    p->m_iRightsLeagueId = 1;
    p->m_iEnergy = 77;
    return p;
}

QByteArray SaveBytes(const CPlayer& p)
{
    return WrittenBy([&p](QDataStream& out) { return p.Save(out); });
}

std::unique_ptr<CPlayer> LoadBytes(const QByteArray& bytes, int version, bool* ok = nullptr)
{
    auto p = std::make_unique<CPlayer>();
    const bool loaded = LoadEntry(bytes, [&](QDataStream& in) { return p->Load(in, version); });
    if (ok)
        *ok = loaded;
    return p;
}

QByteArray TeamFilePart(const CPlayer& p, int team)
{
    return WrittenBy(
        [&](QDataStream& out)
        {
            p.WriteTeamFileEntry(team, out);
            return true;
        });
}

QByteArray Be16(quint16 v)
{
    const char b[2] = {char(v >> 8), char(v & 0xFF)};
    return QByteArray(b, 2);
}
} // namespace

TEST(CPlayerFile, CurrentVersionReadsBackEveryField)
{
    const auto original = MakeFullPlayer();
    const QByteArray bytes = SaveBytes(*original);
    bool ok = false;
    const auto copy = LoadBytes(bytes, CPlayer::kFileVersion, &ok);
    ASSERT_TRUE(ok);
    // Every saved field is in the bytes: equal bytes mean equal fields.
    EXPECT_EQ(SaveBytes(*copy), bytes);
    EXPECT_EQ(copy->m_vContracts.size(), 2);
    EXPECT_EQ(copy->m_lSkaterSeasonLines[0].m_iShots, 200);
    EXPECT_EQ(copy->m_lSkaterGameEntries[0].m_iOffIceTimeEven, 1800);
    EXPECT_EQ(copy->m_lScoutReports.size(), 1);
    EXPECT_EQ(copy->m_iEnergy, 77);
    // Scratch and team-file flags are not saved.
    EXPECT_EQ(copy->m_pGameSkaterEntry, nullptr);
    EXPECT_EQ(copy->m_iPictureState, 0);
    EXPECT_FALSE(copy->m_bTeamFileChanged);
}

// The fifty attributes are stored in their own order, each slot holding the
// attribute it is labelled with: Ambition among the personality values,
// Coachability after the first six mental ones.
TEST(CPlayerFile, AttributeSlotsHoldTheirLabelledAttributes)
{
    using A = CPlayer::Attribute;
    const A stored[] = {
        A::AttrBigGames,          A::AttrConsistency,      A::AttrGreed,         A::AttrAdaptability,
        A::AttrLoyalty,           A::AttrAmbition,         A::AttrAging,         A::AttrSportmanship,
        A::AttrPassShootTendency, A::AttrAggression,       A::AttrBravery,       A::AttrDetermination,
        A::AttrTeamplayer,        A::AttrLeadership,       A::AttrTemperament,   A::AttrCoachability,
        A::AttrAcceleration,      A::AttrAgility,          A::AttrBalance,       A::AttrSpeed,
        A::AttrStamina,           A::AttrStrength,         A::AttrFighting,      A::AttrReflexes,
        A::AttrGoalieStamina,     A::AttrScreening,        A::AttrGettingOpen,   A::AttrPassing,
        A::AttrPuckhandling,      A::AttrShootingAccuracy, A::AttrShootingRange, A::AttrOffensiveRead,
        A::AttrChecking,          A::AttrFaceoffs,         A::AttrHitting,       A::AttrPositioning,
        A::AttrShotBlocking,      A::AttrPokechecking,     A::AttrDefensiveRead, A::AttrGPositioning,
        A::AttrGPassing,          A::AttrGPokecheck,       A::AttrBlocker,       A::AttrGlove,
        A::AttrRebound,           A::AttrRecovery,         A::AttrGPuckhandling, A::AttrLowShots,
        A::AttrMentalToughness,   A::AttrGSkating};
    static_assert(std::size(stored) == CPlayer::AttrCount);

    auto player = MakeFullPlayer();
    QByteArray block;
    for (int k = 0; k < CPlayer::AttrCount; ++k)
    {
        const auto value = static_cast<quint16>(0x7100 + k);
        player->SetAttribute(stored[k], value);
        block += Be16(value);
    }
    const QByteArray bytes = SaveBytes(*player);
    EXPECT_NE(bytes.indexOf(block), -1) << "the block of the attributes in file order";

    const auto copy = LoadBytes(bytes, CPlayer::kFileVersion);
    for (int k = 0; k < CPlayer::AttrCount; ++k)
        EXPECT_EQ(copy->GetAttribute(stored[k]), 0x7100 + k) << "stored slot " << k;
    EXPECT_EQ(SaveBytes(*copy), bytes) << "a round trip keeps the bytes";
}

TEST(CPlayerFile, TruncatedEntryIsRefused)
{
    const QByteArray bytes = SaveBytes(*MakeFullPlayer());
    for (int cut : {1, 2, 40, int(bytes.size() / 2), int(bytes.size() - 1)})
    {
        bool ok = true;
        LoadBytes(bytes.left(bytes.size() - cut), CPlayer::kFileVersion, &ok);
        EXPECT_FALSE(ok) << "cut " << cut;
    }
}

// The plain fields are read from the file's bytes, the texts and lists through
// the stream: wherever the file ends, the entry is refused as a stream read
// field by field refuses it, and a whole entry leaves the stream right after
// its last byte, where the next player begins.
TEST(CPlayerFile, EveryCutOfTheEntryIsRefusedAndAWholeOneEndsWhereTheNextBegins)
{
    const auto original = MakeFullPlayer();
    original->m_sTextId = QStringLiteral("kept-id");
    const QByteArray bytes = SaveBytes(*original);
    for (qsizetype length = 0; length < bytes.size(); ++length)
    {
        const QByteArray cut = bytes.left(length);
        CPlayer fromBytes, fromStream;
        EXPECT_FALSE(LoadEntry(cut, [&fromBytes](QDataStream& in) { return fromBytes.Load(in); }))
            << "cut at " << length;
        EXPECT_FALSE(LoadSequential(cut, [&fromStream](QDataStream& in) { return fromStream.Load(in); }))
            << "cut at " << length;
    }

    auto second = MakeFullPlayer();
    second->m_iEnergy = 12;
    second->m_sTextId = QStringLiteral("second");
    const QByteArray both = bytes + SaveBytes(*second);
    CPlayer first, next;
    ASSERT_TRUE(LoadEntry(both,
                          [&](QDataStream& in)
                          {
                              const bool read = first.Load(in) && in.device()->pos() == bytes.size() &&
                                                next.Load(in) && in.atEnd();
                              return read;
                          }));
    EXPECT_EQ(SaveBytes(first), bytes);
    EXPECT_EQ(next.m_iEnergy, 12);
    EXPECT_EQ(next.m_sTextId, QStringLiteral("second"));
}

TEST(CPlayerFile, TeamFilePartWithoutChangesIsTwoBytes)
{
    EXPECT_EQ(TeamFilePart(CPlayer(), 2).size(), 2);
}

TEST(CPlayerFile, TeamFileKeepsEveryContractWithTheClub)
{
    // Team files carry contract entries of the current layout, whatever version
    // of saved game was read last. The clubs the player's part names exist.
    TestWorld world;
    for (int i = 0; i < 6; ++i)
        world.AddTeam();
    auto sender = MakeFullPlayer();
    sender->m_bTeamFileChanged = true;
    sender->m_vContracts[0].m_iSalaryLimit = 111;
    sender->m_vContracts[1].m_iSalaryLimit = 222;
    CContract other;
    other.m_iContractTeamId = 5;
    sender->m_vContracts.append(other);
    sender->m_iJerseyNumber = 44;
    const QByteArray bytes = TeamFilePart(*sender, 2);
    CPlayer receiver;
    CContract old;
    old.m_iContractTeamId = 2;
    receiver.m_vContracts.append(old);
    CContract elsewhere;
    elsewhere.m_iContractTeamId = 7;
    receiver.m_vContracts.append(elsewhere);
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return receiver.ReadTeamFileEntry(2, in); }));
    EXPECT_EQ(receiver.m_iJerseyNumber, 44);
    ASSERT_EQ(receiver.m_vContracts.size(), 3);
    EXPECT_EQ(receiver.m_vContracts[0].m_iContractTeamId, 7);
    EXPECT_EQ(receiver.m_vContracts[1].m_iSalaryLimit, 111);
    EXPECT_EQ(receiver.m_vContracts[2].m_iSalaryLimit, 222);

    // A damaged part changes nothing.
    CPlayer untouched;
    EXPECT_FALSE(
        LoadEntry(bytes.left(10), [&](QDataStream& in) { return untouched.ReadTeamFileEntry(2, in); }));
    EXPECT_EQ(untouched.m_iJerseyNumber, 0);
}

TEST(CPlayerFile, TeamFileMoveKeepsTheClubsIndexes)
{
    TestWorld world;
    CTeam* before = world.AddTeam();
    CTeam* after = world.AddTeam();
    CPlayer* receiver = world.AddPlayer();
    receiver->SetTeamId(before->m_iId);

    CPlayer sender;
    sender.m_bTeamFileChanged = true;
    sender.m_iTeamId = after->m_iId;
    ASSERT_TRUE(LoadEntry(TeamFilePart(sender, after->m_iId),
                          [&](QDataStream& in) { return receiver->ReadTeamFileEntry(after->m_iId, in); }));
    EXPECT_EQ(receiver->m_iTeamId, after->m_iId);
    EXPECT_TRUE(before->m_vPlayingIds.isEmpty());
    EXPECT_EQ(after->m_vPlayingIds, QVector<int>{receiver->m_iId});
}

// The rights a team file hands a club reach the club's index of rights, which
// the day reads instead of every player's rights; a league whose rights are
// open to every club (-2) is no unknown club.
TEST(CPlayerFile, TeamFileRightsReachTheClubsIndexOfRights)
{
    TestWorld world;
    CTeam* holder = world.AddTeam();
    CTeam* other = world.AddTeam();
    CPlayer* receiver = world.AddPlayer();

    CPlayer sender;
    sender.m_bTeamFileChanged = true;
    sender.m_vLeagueRights = {-1, holder->m_iId, -2, other->m_iId};
    ASSERT_TRUE(LoadEntry(TeamFilePart(sender, holder->m_iId),
                          [&](QDataStream& in) { return receiver->ReadTeamFileEntry(holder->m_iId, in); }));
    EXPECT_EQ(receiver->m_vLeagueRights, sender.m_vLeagueRights);
    EXPECT_EQ(holder->m_vRightsIds, QVector<int>{receiver->m_iId});
    EXPECT_EQ(other->m_vRightsIds, QVector<int>{receiver->m_iId});
}

// A record read twice holds what the last entry says and no more: a save taken
// after each read has the bytes of the entry just read.
TEST(CPlayerFile, EveryReadReplacesTheListsOfTheRecord)
{
    const QByteArray first = SaveBytes(*MakeFullPlayer());
    auto other = MakeFullPlayer();
    other->m_vContracts.removeLast();
    other->m_lScoutReports.append(new CScoutReport);
    other->m_lSkaterSeasonLines.clear();
    other->m_iEnergy = 5;
    const QByteArray second = SaveBytes(*other);

    CPlayer p;
    for (const QByteArray* bytes : {&first, &first, &second, &first})
    {
        ASSERT_TRUE(LoadEntry(*bytes, [&p](QDataStream& in) { return p.Load(in); }));
        EXPECT_EQ(SaveBytes(p), *bytes);
    }
    EXPECT_EQ(p.m_vContracts.size(), 2);
    EXPECT_EQ(p.m_lScoutReports.size(), 1);
}

// An ice time no game can give means the entry is damaged: the player is refused.
TEST(CPlayerFile, StoredIceTimesOutsideTheirRangeAreRefused)
{
    struct Case
    {
        const char* name;
        void (*damage)(CPlayer&, int32_t);
        int32_t seconds;
        bool loads;
    } cases[] = {
        {"skater line even strength", [](CPlayer& p, int32_t s) { p.m_lSkaterSeasonLines[0].m_iTimeEven = s; },
         -1, false},
        {"skater line power play", [](CPlayer& p, int32_t s) { p.m_lSkaterSeasonLines[0].m_iTimePowerPlay = s; },
         0x7fffffff, false},
        {"skater line short-handed",
         [](CPlayer& p, int32_t s) { p.m_lSkaterSeasonLines[0].m_iTimeShortHanded = s; },
         kMaxStoredStatSeconds + 1, false},
        {"skater line at the limit", [](CPlayer& p, int32_t s) { p.m_lSkaterSeasonLines[0].m_iTimeEven = s; },
         kMaxStoredStatSeconds, true},
        {"skater game even strength",
         [](CPlayer& p, int32_t s) { p.m_lSkaterGameEntries[0].m_iTimeEven = s; }, -60, false},
        {"skater game off ice", [](CPlayer& p, int32_t s) { p.m_lSkaterGameEntries[0].m_iOffIceTimeEven = s; },
         kMaxStoredStatSeconds + 1, false},
        {"goalie line", [](CPlayer& p, int32_t s) { p.m_lGoalieSeasonLines[0].m_iTimeOnIce = s; },
         std::numeric_limits<int32_t>::min(), false},
        {"goalie game", [](CPlayer& p, int32_t s) { p.m_lGoalieGameEntries[0].m_iTimeOnIce = s; },
         kMaxStoredStatSeconds + 1, false},
        {"goalie game at the limit", [](CPlayer& p, int32_t s) { p.m_lGoalieGameEntries[0].m_iTimeOnIce = s; },
         kMaxStoredStatSeconds, true},
    };
    for (const Case& c : cases)
    {
        auto player = MakeFullPlayer();
        c.damage(*player, c.seconds);
        bool ok = !c.loads;
        LoadBytes(SaveBytes(*player), CPlayer::kFileVersion, &ok);
        EXPECT_EQ(ok, c.loads) << c.name;
    }
}

// Team files may come through a pipe or a socket, where the bytes left are
// unknown: the entry still reads whole, no-trade clauses and all.
TEST(CPlayerFile, EntryReadsTheSameFromAnUnsizedStream)
{
    TestWorld world;
    for (int i = 0; i < 4; ++i)
        world.AddTeam();
    auto original = MakeFullPlayer();
    original->m_vContracts[0].m_lNoTradeTeams = {1, 3};
    const QByteArray bytes = SaveBytes(*original);
    CPlayer p;
    ASSERT_TRUE(LoadSequential(bytes, [&p](QDataStream& in) { return p.Load(in); }));
    EXPECT_EQ(SaveBytes(p), bytes);
    EXPECT_EQ(p.m_vContracts[0].m_lNoTradeTeams, (QList<int>{1, 3}));

    CPlayer cut;
    EXPECT_FALSE(LoadSequential(bytes.left(bytes.size() / 2), [&cut](QDataStream& in) { return cut.Load(in); }));
}

// A record holds its database texts only when one was set, yet each text reads
// back as it was stored: an empty text stays empty, a missing one missing, so
// a save of a loaded record has its bytes.
TEST(CPlayerFile, ExtraTextsReadBackEmptyAndMissingAsStored)
{
    struct Case
    {
        const char* name;
        QString texts[CPlayerExtraTexts::kCount];
    };
    const Case cases[] = {
        {"none set", {}},
        {"one empty text among missing ones", {QString(), QString(), QStringLiteral(""), QString(), QString()}},
        {"every text empty", {QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
                              QStringLiteral("")}},
        {"a text and a missing one", {QStringLiteral("note"), QString(), QString(), QString(), QString()}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto original = MakeFullPlayer();
        original->ClearExtraTexts();
        for (int k = 0; k < CPlayerExtraTexts::kCount; ++k)
            original->SetExtraText(k, c.texts[k]);
        const QByteArray bytes = SaveBytes(*original);
        bool ok = false;
        const auto copy = LoadBytes(bytes, CPlayer::kFileVersion, &ok);
        ASSERT_TRUE(ok);
        for (int k = 0; k < CPlayerExtraTexts::kCount; ++k)
        {
            EXPECT_EQ(copy->GetExtraText(k).isNull(), c.texts[k].isNull()) << k;
            EXPECT_EQ(copy->GetExtraText(k), c.texts[k]) << k;
        }
        EXPECT_EQ(SaveBytes(*copy), bytes);
    }
    CPlayer none;
    EXPECT_TRUE(none.GetExtraText(0).isNull());
    EXPECT_TRUE(none.GetExtraText(CPlayerExtraTexts::kCount).isNull()) << "a text past the five reads missing";
}

// A career's injury history is held in 16 bits a value while the file keeps
// 32: a stored value beyond the field is held at its limit, never wrapped
// round, and the values that fit read back as they were.
TEST(CPlayerFile, StoredInjuryValuesBeyondTheirFieldAreHeldAtTheLimit)
{
    const auto original = MakeFullPlayer();
    QByteArray bytes = SaveBytes(*original);
    const auto be32 = [](qint32 v)
    {
        const quint32 u = static_cast<quint32>(v);
        const char b[4] = {char(u >> 24), char((u >> 16) & 0xFF), char((u >> 8) & 0xFF), char(u & 0xFF)};
        return QByteArray(b, 4);
    };
    // The history of the full player: one entry {4, 10, 2012, 3, 4}.
    const QByteArray stored = be32(5) + be32(4) + be32(10) + be32(2012) + be32(3) + be32(4);
    const qsizetype at = bytes.indexOf(stored);
    ASSERT_GE(at, 0);
    ASSERT_EQ(bytes.indexOf(stored, at + 1), -1);
    bytes.replace(at, stored.size(), be32(5) + be32(-70000) + be32(40000) + be32(2012) + be32(3) + be32(4));

    bool ok = false;
    const auto copy = LoadBytes(bytes, CPlayer::kFileVersion, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(copy->m_vInjuryHistory, (QVector<int16_t>{-32768, 32767, 2012, 3, 4}));
    EXPECT_EQ(original->m_vInjuryHistory, (QVector<int16_t>{4, 10, 2012, 3, 4}));
}

namespace
{
// A career of finished seasons before the player's own lines, skater and goalie.
void AddCareer(CPlayer& p)
{
    const std::vector<CSkaterSeasonLine> own(p.m_lSkaterSeasonLines.begin(), p.m_lSkaterSeasonLines.end());
    p.m_lSkaterSeasonLines.clear();
    for (int season = 2009; season <= 2012; ++season)
        for (int stint = 0; stint < 2; ++stint)
        {
            CSkaterSeasonLine line;
            line.m_iSeason = static_cast<uint16_t>(season);
            line.m_iTeamId = static_cast<uint16_t>(2 + stint);
            line.m_iKind = 1;
            line.m_iSequence = static_cast<uint8_t>(stint);
            line.m_iCompetitionId = -1;
            line.m_iGamesPlayed = static_cast<uint16_t>(30 + season % 7);
            line.m_iGoals = static_cast<uint16_t>(season % 13);
            line.m_iTimeEven = 40000 + season;
            line.m_iPlusMinus = static_cast<int16_t>(stint ? -4 : 9);
            line.m_OffIce[CSkaterIceCounts::ShotsAgainst] = static_cast<uint16_t>(700 + season % 5);
            p.m_lSkaterSeasonLines.push_back(line);
        }
    for (const CSkaterSeasonLine& line : own)
        p.m_lSkaterSeasonLines.push_back(line);
    CGoalieSeasonLine goalie;
    goalie.m_iSeason = 2010;
    goalie.m_iTimeOnIce = 3600;
    p.m_lGoalieSeasonLines.push_back(goalie);
}

// The player's entry as a save of the game writes it into "players.dat",
// reusing the bytes the last save left where its lines are unchanged.
QByteArray SaveKept(const CPlayer& p, const QString& folder)
{
    KeptRecordBytes::SaveScope scope;
    GameFileBytes bytes;
    if (!SerializeKeptGameFile(
            "players.dat", [&p](QDataStream& out) { return p.Save(out); }, bytes))
        return {};
    KeptRecordBytes::ReleaseSources();
    GameSaveJob job{folder, folder, {{QStringLiteral("players.dat"), bytes}}};
    if (!GameSaveWriter::Write(job).written)
        return {};
    scope.Commit(folder);
    QFile file(folder + QStringLiteral("/players.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// A career whose finished seasons rest packed saves the bytes of its open
// form, and reads back packed with the same lines: the file stays as it was.
TEST(CPlayerFile, PackedSeasonsSaveAndReadAsTheOpenForm)
{
    const auto original = MakeFullPlayer();
    AddCareer(*original);
    const QByteArray bytes = SaveBytes(*original);
    const std::vector<CSkaterSeasonLine> lines = original->m_lSkaterSeasonLines.Open();
    original->PackSeasonLinesBefore(2014);
    ASSERT_EQ(original->m_lSkaterSeasonLines.PackedCount(), qsizetype(lines.size()));
    EXPECT_EQ(SaveBytes(*original), bytes);

    bool ok = false;
    const auto copy = LoadBytes(bytes, CPlayer::kFileVersion, &ok);
    ASSERT_TRUE(ok);
    // The read career packs the seasons before its newest one.
    EXPECT_GT(copy->m_lSkaterSeasonLines.PackedCount(), 0);
    EXPECT_EQ(copy->m_lSkaterSeasonLines.PackedNewestSeason(), 2012);
    EXPECT_EQ(SaveBytes(*copy), bytes);
    ASSERT_EQ(copy->m_lSkaterSeasonLines.size(), qsizetype(lines.size()));
    EXPECT_EQ(copy->m_lSkaterSeasonLines[3].m_OffIce[CSkaterIceCounts::ShotsAgainst],
              lines[3].m_OffIce[CSkaterIceCounts::ShotsAgainst]);
    EXPECT_EQ(copy->m_lSkaterSeasonLines[3].m_iPlusMinus, lines[3].m_iPlusMinus);
}

// A game's save keeps the bytes of a career's lines from the last save: the
// turn of the season packs them and the save after it streams none of them
// again, a changed line alone is streamed, and each file equals a save that
// keeps nothing.
TEST(CPlayerFile, PackedSeasonsKeepTheirBytesFromSaveToSave)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Game.lg");
    KeptRecordBytes::Clear();
    const auto p = MakeFullPlayer();
    AddCareer(*p);
    p->PackSeasonLinesBefore(2012);
    const qsizetype packedBefore = p->m_lSkaterSeasonLines.PackedCount();
    ASSERT_GT(packedBefore, 0);
    EXPECT_EQ(SaveKept(*p, folder), SaveBytes(*p));

    p->PackSeasonLinesBefore(2014);
    EXPECT_GT(p->m_lSkaterSeasonLines.PackedCount(), packedBefore);
    qint64 before = KeptRecordBytes::StreamedRecords();
    EXPECT_EQ(SaveKept(*p, folder), SaveBytes(*p));
    EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, 0);

    CSkaterSeasonLine line;
    line.m_iSeason = 2014;
    line.m_iGoals = 2;
    p->m_lSkaterSeasonLines.push_back(line);
    EXPECT_EQ(SaveKept(*p, folder), SaveBytes(*p));
    p->m_lSkaterSeasonLines.back().m_iGoals = 3;
    before = KeptRecordBytes::StreamedRecords();
    EXPECT_EQ(SaveKept(*p, folder), SaveBytes(*p));
    EXPECT_EQ(KeptRecordBytes::StreamedRecords() - before, 1);
    KeptRecordBytes::Clear();
}
