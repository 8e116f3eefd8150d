/*
 * Loads a database one record file after another and holds the result apart; CommitWorld later
 * exchanges the world part with the global lists. Read drives the work: it gives ReadRecordFile a
 * word and an entry reader, and the reader fills one record and appends it to m_World or
 * m_Staging. The order of the files matters, because regions look up nations and states by list
 * position and rules write into leagues already staged. The first damaged file stops the sequence
 * and both holders are emptied. Linking cities and handing out penalty types come last, over
 * complete lists.
 */
#include "core/store/DatabaseImport.h"

#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/StreamCounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <utility>

// The list is built on the first call and shared afterwards. Read spells its words out itself and
// does not walk this list, so a new record kind has to be added in both places.
const QStringList& DatabaseImport::RecordWords()
{
    static const QStringList words = {
        QStringLiteral("nations"), QStringLiteral("states"),    QStringLiteral("continents"),
        QStringLiteral("cities"),  QStringLiteral("regions"),   QStringLiteral("leagues"),
        QStringLiteral("teams"),   QStringLiteral("player"),    QStringLiteral("template"),
        QStringLiteral("rules"),   QStringLiteral("draft"),     QStringLiteral("arenas"),
        QStringLiteral("staff"),   QStringLiteral("tournament")};
    return words;
}

// With the word "teams", "master_info.dat" becomes "master_teams.dat" in the same folder. The
// replacement is case-sensitive and a file name without "info" comes back unchanged, so the master
// file's name has to contain it in lower case.
QString DatabaseImport::RecordFilePath(const QString& masterInfoPath, const QString& word)
{
    const QFileInfo info(masterInfoPath);
    QString fileName = info.fileName();
    fileName.replace(QStringLiteral("info"), word);
    return info.dir().filePath(fileName);
}

bool DatabaseImport::ReadRecordFile(const QString& masterInfoPath, const QString& word, qint64 minEntryBytes,
                                    const std::function<bool(QDataStream&)>& readEntry)
{
    const QString path = RecordFilePath(masterInfoPath, word);
    if (!QFile::exists(path))
        return true;
    const bool read = ReadGameFile(path,
                                   [&](QDataStream& in)
                                   {
                                       int32_t count = 0;
                                       // The format number is read only to bring the stream to the
                                       // first entry; its value is not compared with anything.
                                       uint16_t format = 0;
                                       // The count is checked once the format number is
                                       // read too, against what remains of the file.
                                       in >> count >> format;
                                       if (!StreamOk(in) || !CountFits(in, count, minEntryBytes))
                                           return false;
                                       // The first entry that fails ends the file. Entries before
                                       // it are already in their list, so a caller that gets false
                                       // has to discard them, as Read does. The stream is checked
                                       // here as well, in case a reader returns true after a short
                                       // read.
                                       for (int32_t i = 0; i < count; ++i)
                                           if (!readEntry(in) || !StreamOk(in))
                                               return false;
                                       return true;
                                   });
    if (!read)
    {
        m_sErrorFile = path;
        LogLine(QStringLiteral("DatabaseImport::ReadRecordFile - %1 is damaged ").arg(path));
    }
    return read;
}

bool DatabaseImport::Read(const QString& masterInfoPath, const QString& nameFolder,
                          const QString& penaltiesPath, const Progress& progress)
{
    // Progress defaults to an empty std::function, and calling an empty one throws
    // std::bad_function_call, hence the test before each report.
    auto step = [&progress](int value, const char* text)
    {
        if (progress)
            progress(value, QString::fromLatin1(text));
    };
    m_sErrorFile.clear();
    step(1, "Create Nations");
    m_World.names.LoadNameFiles(nameFolder);

    // An entry's least size in bytes bounds the count a file may announce.
    bool ok = ReadRecordFile(masterInfoPath, QStringLiteral("nations"), 4 + 2 + 3 * 4 + 4 + 16 * 8 + 4 + 4,
                             [this](QDataStream& in) { return ReadNation(in); });
    // Serves the kinds whose record loads itself: states, continents and cities. The record type
    // is taken from what the list's at() returns; decltype does not run the call, so an empty list
    // is fine. A record joins the list only after Load succeeds.
    auto plain = [this](auto& list, QDataStream& in)
    {
        using Record = std::remove_pointer_t<decltype(list.at(0))>;
        auto record = std::make_unique<Record>();
        if (!record->Load(in))
            return false;
        list.append(std::move(record));
        return true;
    };
    if (ok)
    {
        step(2, "Create States");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("states"), 4 + 4 + 4 + 4 + 4 + 4 + 4,
                            [&](QDataStream& in) { return plain(m_World.states, in); });
    }
    if (ok)
    {
        step(4, "Create Continents");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("continents"), 2 + 3 * 4 + 4,
                            [&](QDataStream& in) { return plain(m_World.continents, in); });
    }
    if (ok)
    {
        step(6, "Create Cities");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("cities"), 4 + 4 + 2 * 4 + 4 + 2 * 8,
                            [&](QDataStream& in) { return plain(m_World.cities, in); });
    }
    if (ok)
    {
        step(6, "Create Regions");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("regions"), 4 + 4 + 2 + 2,
                            [this](QDataStream& in) { return ReadRegion(in); });
    }
    if (ok)
    {
        step(8, "Create Leagues");
        // The pair table of a league has one value per league of the file.
        m_iLeagueCount = 0;
        // ReadLeague needs the number of leagues from the first entry on, but ReadRecordFile
        // passes an entry reader only the stream. So the file is opened twice, once for its count
        // and once for its entries. Without a file the count stays 0.
        const QString path = RecordFilePath(masterInfoPath, QStringLiteral("leagues"));
        if (QFile::exists(path))
            ReadGameFile(path,
                         [this](QDataStream& in)
                         {
                             int32_t count = 0;
                             in >> count;
                             // An unreadable or negative count becomes 0, and the lambda still
                             // returns true: judging the file is left to the full pass below,
                             // which checks the count against the file's size and records the
                             // error.
                             m_iLeagueCount = StreamOk(in) ? std::max(0, count) : 0;
                             return true;
                         });
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("leagues"), 200,
                            [this](QDataStream& in) { return ReadLeague(in, m_iLeagueCount); });
    }
    if (ok)
    {
        step(12, "Create Teams");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("teams"), 150,
                            [this](QDataStream& in) { return ReadTeam(in); });
    }
    if (ok)
    {
        step(20, "Create Players");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("player"), 300,
                            [this](QDataStream& in) { return ReadPlayer(in); });
    }
    if (ok)
    {
        step(20, "Create Templates");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("template"), 4 + 4 + 52 * 2,
                            [this](QDataStream& in) { return ReadTemplate(in); });
    }
    if (ok)
    {
        step(23, "Create Rules");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("rules"), 200,
                            [this](QDataStream& in) { return ReadRules(in); });
    }
    if (ok)
    {
        step(24, "Create Drafts");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("draft"), 60,
                            [this](QDataStream& in) { return ReadDraft(in); });
    }
    if (ok)
    {
        step(24, "Create Arenas");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("arenas"), 4 + 4 + 2 + 4 + 2,
                            [this](QDataStream& in) { return ReadArena(in); });
    }
    if (ok)
    {
        step(24, "Create Personal");
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("staff"), 80,
                            [this](QDataStream& in) { return ReadStaff(in); });
    }
    // Competitions have no progress step of their own, so the display stays at 24 while they load.
    if (ok)
        ok = ReadRecordFile(masterInfoPath, QStringLiteral("tournament"), 100,
                            [this](QDataStream& in) { return ReadCompetition(in); });
    // m_sErrorFile is left as it is, so ErrorFile() can still name the damaged file after the
    // lists are emptied.
    if (!ok)
    {
        // A refused database leaves nothing half read behind.
        m_Staging = DatabaseStaging();
        m_World = DatabaseWorld();
        return false;
    }

    // A city's id becomes its position in the list, whatever its entry held: the third city gets
    // id 2.
    for (int i = 0; i < m_World.cities.size(); ++i)
        m_World.cities.at(i)->m_iId = i;
    LinkCitiesToNations();
    GivePenaltyTypes(penaltiesPath);
    return true;
}

bool DatabaseImport::HasHistoricalClubs(const QString& masterInfoPath)
{
    // A throwaway import reads the clubs into its own staging, and they go away with it on return.
    // Names and leagues are not loaded here, so ReadTeam has to cope with those lists being empty.
    DatabaseImport look(Options{});
    if (!look.ReadRecordFile(masterInfoPath, QStringLiteral("teams"), 150,
                             [&look](QDataStream& in) { return look.ReadTeam(in); }))
        return false;
    // One matching history row is enough. A row for league 72 with season 1975 gives true; a row
    // for league 0 with season 0 is passed over, since a season of 0 does not count as played.
    for (const CTeam* team : look.m_Staging.teams)
        for (const CTeamHistoryEntry& entry : team->m_vHistory)
            if ((entry.m_iLeagueId == 0 || entry.m_iLeagueId == 72) && entry.m_iSeason != 0)
                return true;
    return false;
}

bool DatabaseImport::ReadNation(QDataStream& in)
{
    auto nation = std::make_unique<CNation>();
    CNation& n = *nation;
    in >> n.m_iId >> n.m_iContinentId >> n.m_sName >> n.m_sAbbreviation >> n.m_sText3 >> n.m_iPopulation;
    for (double& t : n.m_dStrength)
        in >> t;
    in >> n.m_iValue;
    if (!StreamOk(in) || !ReadCountedList(in, n.m_lValues))
        return false;
    // The finite test is needed beside the range test: a NaN compares false with everything, so
    // the limit alone would let it through. Marking the stream corrupt makes a bad value count as
    // damage, just like a short file.
    for (double t : n.m_dStrength)
        if (!std::isfinite(t) || std::fabs(t) > CNation::kMaxStrength)
        {
            in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
    m_World.nations.append(std::move(nation));
    return true;
}

bool DatabaseImport::ReadRegion(QDataStream& in)
{
    auto region = std::make_unique<CRegion>();
    in >> region->m_iId >> region->m_sName;
    // Two lists follow each other in the same layout, a 16-bit count and then 32-bit indices: part
    // 0 names nations, part 1 states. Both lists must already be loaded, since the indices are
    // resolved at once.
    for (int part = 0; part < 2; ++part)
    {
        uint16_t count = 0;
        in >> count;
        // An index takes 4 bytes, so a count of 10 needs 40 bytes still in the file; otherwise the
        // entry is refused before the loop starts.
        if (!StreamOk(in) || !CountFits(in, count, 4))
        {
            in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        for (uint16_t k = 0; k < count; ++k)
        {
            int32_t index = -1;
            in >> index;
            // An index that names no record is passed over.
            if (part == 0)
            {
                if (CNation* nation = m_World.nations.at(index))
                    region->AddNation(nation);
            }
            else if (CState* state = m_World.states.at(index))
                region->AddState(state);
        }
    }
    if (!StreamOk(in))
        return false;
    m_World.regions.append(std::move(region));
    return true;
}

bool DatabaseImport::ReadArena(QDataStream& in)
{
    auto arena = std::make_unique<CArena>();
    // The file stores the id in 32 bits while the arena keeps the low 16, so the value is read
    // through a local of the stored width.
    int32_t id = 0;
    in >> id >> arena->m_sName >> arena->m_iQuality >> arena->m_iCapacity >> arena->m_iLuxuryBoxes;
    arena->m_iId = static_cast<uint16_t>(id);
    if (!StreamOk(in))
        return false;
    m_Staging.arenas.append(std::move(arena));
    return true;
}

void DatabaseImport::LinkCitiesToNations()
{
    // Both fields are reset first, so that running this again would not list a city twice.
    for (CNation* nation : m_World.nations)
    {
        nation->m_lCities.clear();
        nation->m_iCityWeightTotal = 0;
    }
    for (CCity* city : m_World.cities)
    {
        // The nation is reached through the state, and both ids are used as list positions. A city
        // whose state or nation is not found stays in the world list but belongs to no nation.
        const CState* state = m_World.states.at(city->m_iStateId);
        CNation* nation = state ? m_World.nations.at(state->m_iNationId) : nullptr;
        if (nation)
            nation->m_lCities.append(city);
    }
    // The largest city first; cities of equal population keep their list order,
    // so the same database always gives the same birthplaces.
    for (CNation* nation : m_World.nations)
    {
        std::stable_sort(nation->m_lCities.begin(), nation->m_lCities.end(),
                         [](const CCity* a, const CCity* b) { return a->m_iPopulation > b->m_iPopulation; });
        nation->m_iCityWeightTotal = CNation::SumCityPopulations(nation->m_lCities);
    }
}

// Needs the leagues to be staged already. A penalties file that cannot be read is not an error for
// Read: the leagues keep the types they have and the import still succeeds.
void DatabaseImport::GivePenaltyTypes(const QString& penaltiesPath)
{
    QList<CPenaltyType> types;
    if (!CPenaltyType::ReadFile(penaltiesPath, types))
        return;
    // Each league holds its own copy of the list.
    for (CLeague* league : m_Staging.leagues)
        league->m_vPenaltyTypes = QVector<CPenaltyType>(types.begin(), types.end());
}

// The lists refer to one another, as nations do to their cities, so they are exchanged together.
// Afterwards m_World holds the previous lists. Staged leagues, clubs and people are not touched
// here.
void DatabaseImport::CommitWorld()
{
    g_Nations.swap(m_World.nations);
    g_States.swap(m_World.states);
    g_Continents.swap(m_World.continents);
    g_Cities.swap(m_World.cities);
    g_Regions.swap(m_World.regions);
    g_PlayerTemplates.swap(m_World.templates);
    g_Drafts.swap(m_World.drafts);
    std::swap(g_NamePool, m_World.names);
}
