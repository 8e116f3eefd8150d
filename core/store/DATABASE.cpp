/*
 * Names the game store, hands out records by position or id, finds logo pictures, reuses trade
 * offers and tears the open game down. The records live in global lists rather than in the object,
 * so the lookups serve whichever game is loaded. Closing settles pending saves first, then empties
 * the lists and the caches that depend on them, and resets the world and the hall of fame last;
 * the store's own folders are left alone.
 */
#include "core/database/DATABASE.h"

#include "core/database/KeptRecordBytes.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CContinent.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNamePool.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/FileNames.h"
#include "core/database/GlobalState.h"
#include "core/database/SearchResults.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"
#include "core/store/GameSaveWriter.h"
#include "core/tactics/CTacticTemplate.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "core/world/CWorld.h"

#include <QImage>
#include <QOAuth1>
#include <QSet>

DATABASE* g_pDatabase = nullptr;

DATABASE::DATABASE(const QString& name)
{
    static const QString ending = QStringLiteral(".lg");
    // Both "Test" and "Test.lg" give the game name "Test" and the folder "Test.lg". The size check
    // keeps a bare ".lg" from becoming an empty game name.
    if (name.size() > 3 && name.endsWith(ending))
        m_sGameName = name.left(name.size() - 3);
    else
        m_sGameName = name;
    m_sFolderName = m_sGameName + ending;
}

DATABASE::~DATABASE()
{
    // CMessage holds a plain pointer to a folder, possibly the one inside this object. It must be
    // detached before the reset below or it would dangle; a pointer to another store's folder is
    // left as it is.
    if (m_MessagesFolder && CMessage::TextFolder() == &*m_MessagesFolder)
        CMessage::SetTextFolder(nullptr);
    m_MessagesFolder.reset();
    m_GameFolder.reset();
    m_PlayerPicsFolder.reset();
    m_StaffPicsFolder.reset();
    m_TeamLogosFolder.reset();
    m_lLeagueEvents.clear();
    m_lMessages.clear();
    m_lLinks.clear();
}

CPlayer* DATABASE::GetPlayer(int i) { return g_Players.at(i); }
CPlayer* DATABASE::GetRetiredPlayer(int i) { return g_RetiredPlayers.at(i); }
CTeam* DATABASE::GetTeam(int i) { return g_Teams.at(i); }
CArena* DATABASE::GetArena(int i) { return g_Arenas.at(i); }
CLeague* DATABASE::GetLeague(int i) { return g_Leagues.at(i); }
CDraft* DATABASE::GetDraft(int i) { return g_Drafts.at(i); }
CTournament* DATABASE::GetTournament(int i) { return g_Tournaments.at(i); }
CPersonnel* DATABASE::GetPersonnel(int i) { return g_Personnel.at(i); }
CCity* DATABASE::GetCity(int i) { return g_Cities.at(i); }
CState* DATABASE::GetState(int i) { return g_States.at(i); }
CNation* DATABASE::GetNation(int i) { return g_Nations.at(i); }
CRegion* DATABASE::GetRegion(int i) { return g_Regions.at(i); }
CTacticTemplate* DATABASE::GetTacticTemplate(int i) { return g_TacticTemplates.at(i); }
CPlayerTemplate* DATABASE::GetPlayerTemplate(int i) { return g_PlayerTemplates.at(i); }
CContinent* DATABASE::GetContinent(int i) { return g_Continents.at(i); }
CInjuryType* DATABASE::GetInjuryType(int i) { return g_InjuryTypes.at(i); }
CRules* DATABASE::GetRules(int i) { return g_Rules.at(i); }
CRules* DATABASE::GetLeagueRules(const CLeague* league)
{
    return league ? GetRules(league->GetRulesId()) : nullptr;
}
CTradeOffer* DATABASE::GetTradeOffer(int i) { return g_TradeOffers.at(i); }

// Prefers the folder already set up for the open game and otherwise builds the path below the
// saves. Gives nothing when there is no store, no saves folder or when a folder on the way does
// not exist, so callers must test the result.
std::optional<QDir> DATABASE::GetLogoFolder(bool leagues)
{
    if (!g_pDatabase)
        return std::nullopt;
    QDir folder;
    if (g_pDatabase->GameFolder())
        folder = *g_pDatabase->GameFolder();
    else
    {
        // The game's folder below the saved games; its name comes from the
        // player, so it is made safe before it is entered.
        const QString saves = g_FolderList.value(DMPT_SAVES);
        if (saves.isEmpty())
            return std::nullopt;
        folder = QDir(saves);
        if (!folder.cd(SanitizeFileName(g_pDatabase->GetFolderName())))
            return std::nullopt;
    }
    if (!folder.cd(QStringLiteral("graphics")) ||
        !folder.cd(leagues ? QStringLiteral("logo_leagues") : QStringLiteral("logo_teams")))
        return std::nullopt;
    return folder;
}

// Looks for the newest picture no later than fromYear, and within one year takes the stems in the
// order given. With stems A and B and fromYear 2005 it tries A_2005, B_2005, A_2004 and so on down
// to 1901; only then, if withPlain is set, A.png and B.png.
bool DATABASE::LoadSeasonLogo(bool leagues, const QStringList& stems, int fromYear, bool withPlain,
                              QImage& logo)
{
    constexpr int kFirstLogoSeason = 1901;
    const std::optional<QDir> folder = GetLogoFolder(leagues);
    if (!folder)
        return false;
    // The folder is listed once and the names are kept in a set, as the loop below may ask for a
    // hundred years times the number of stems.
    const QStringList names = folder->entryList({QStringLiteral("*.png")}, QDir::Files);
    const QSet<QString> present(names.begin(), names.end());
    const auto load = [&](const QString& name)
    {
        QImage picture;
        const bool ok = picture.load(folder->filePath(name));
        // The caller's logo is replaced only after a successful load, so it keeps its earlier
        // picture on failure.
        if (ok)
            logo = picture;
        return ok;
    };
    for (int year = fromYear; year >= kFirstLogoSeason; --year)
        for (const QString& stem : stems)
        {
            const QString name = QStringLiteral("%1_%2.png").arg(stem).arg(year);
            // The first name present ends the search even when its picture cannot be read; older
            // years are not tried then.
            if (present.contains(name))
                return load(name);
        }
    if (!withPlain)
        return false;
    for (const QString& stem : stems)
        if (present.contains(stem + QStringLiteral(".png")))
            return load(stem + QStringLiteral(".png"));
    return false;
}

// Leaves out as it was when the list has no player at i, so a caller can preset a fallback.
void DATABASE::GetPlayerInto(int i, CPlayer*& out)
{
    if (CPlayer* p = g_Players.at(i))
        out = p;
}

// Compares the stored ids instead of using the id as a position, unlike GetState, and skips empty
// entries.
CState* DATABASE::FindStateById(int id)
{
    for (CState* s : g_States)
        if (s && s->m_iId == id)
            return s;
    return nullptr;
}

CNation* DATABASE::FindNationById(int id)
{
    // An id at or beyond the list's size is turned away without a search: with 200 entries, only
    // ids 0 to 199 are looked up.
    if (id < 0 || id >= g_Nations.size())
        return nullptr;
    for (CNation* n : g_Nations)
        if (n && n->m_iId == id)
            return n;
    return nullptr;
}

CRegion* DATABASE::FindRegionById(int id)
{
    if (id < 0)
        return nullptr;
    for (CRegion* r : g_Regions)
        if (r && r->m_iId == id)
            return r;
    return nullptr;
}

// A tournament of -1 selects the league's schedule; with any other value the league argument is
// ignored. An unknown competition or an index outside its games gives null.
CGame* DATABASE::GetGame(int league, int tournament, int i)
{
    if (tournament == -1)
    {
        CLeague* l = GetLeague(league);
        if (!l || i < 0 || i >= l->GetGameCount())
            return nullptr;
        return l->GetGame(i);
    }
    CTournament* t = GetTournament(tournament);
    // The range is checked on the full int before the cast below, which would turn -1 into 65535.
    if (!t || i < 0 || i >= t->GetGameCount())
        return nullptr;
    return t->GetGame(static_cast<uint16_t>(i));
}

// Reuses the first free offer that no message refers to, and lengthens the list only when there is
// none.
CTradeOffer* DATABASE::NewTradeOffer()
{
    // A message that carries an offer answers it by its id: a free offer such a
    // message names keeps its place, so deleting or answering an old message can
    // never touch a newer offer.
    QSet<int> named;
    // Two sources can name an offer: the store's index of offers named by messages, and the
    // headers of pruned messages collected into the set. An offer found in either is passed over;
    // without a store neither is consulted.
    const QHash<int, int>* carried = g_pDatabase ? &g_pDatabase->OffersNamedByMessages() : nullptr;
    if (g_pDatabase)
        g_pDatabase->PrunedMessageHeaders().ForEachOffer([&named](int offer) { named.insert(offer); });
    for (CTradeOffer* offer : g_TradeOffers)
    {
        if (offer && offer->GetState() == CTradeOffer::StateFree && !named.contains(offer->m_iId) &&
            !(carried && carried->contains(offer->m_iId)))
        {
            offer->Reset();
            return offer;
        }
    }
    auto* offer = new CTradeOffer();
    // The id is the position that append returns, which is what lets GetTradeOffer find the offer
    // by its id.
    offer->m_iId = g_TradeOffers.append(offer);
    return offer;
}

void DATABASE::CloseGame()
{
    // A save on its way to the disk gets there before the game's records go.
    SettleSaving();
    // Settling may have just recorded a failed write of the closing game. Clearing the text only
    // afterwards keeps the next game's first save from reporting it as its own.
    m_sWriteError.clear();
    m_bGameOpen = false;
    // Has to follow the settling too, since a finished save marks its files in the kept bytes
    // again.
    KeptRecordBytes::Clear();
    RecordKeysManager(0);
    g_InjuryTypes.clear();
    delete g_pTextEngine;
    // The pointer is global and outlives the closed game, so it is nulled to keep a second close
    // from deleting the engine twice.
    g_pTextEngine = nullptr;
    // The microblog link belongs to the game that closes.
    delete m_pMicroblogLink;
    m_pMicroblogLink = nullptr;
    g_Continents.clear();
    g_Cities.clear();
    g_States.clear();
    g_Nations.clear();
    g_Regions.clear();
    // The interface's player lists point into the record lists that close now.
    RunRecordsGoneHook();
    g_SearchResultList.clear();
    CLeague::ClearLeaderCache();
    g_Players.clear();
    UnattachedPlayers::Forget();
    // With no players left the world's index of offer holders empties too.
    CPlayer::RebuildTeamIndexes();
    g_PlayerTemplates.clear();
    g_Teams.clear();
    g_Leagues.clear();
    g_Personnel.clear();
    g_RetiredPlayers.clear();
    g_Rules.clear();
    g_Tournaments.clear();
    g_Arenas.clear();
    g_Drafts.clear();
    g_TradeOffers.clear();
    g_TacticTemplates.clear();
    g_HumanManagers.clear();
    g_NamePool.Clear();
    // The messages find their text files through the open game's folder; the
    // folder itself stays with the store until it is deleted.
    CMessage::SetTextFolder(nullptr);
    // The world object itself stays and is only reset, so pointers to it remain valid across
    // games.
    if (CurrentWorld())
        CurrentWorld()->Reset();
    // The hall of fame belongs to the world that closes: a new game starts with
    // the default settings and nobody inducted.
    if (g_pHallOfFame)
        *g_pHallOfFame = CHallOfFame();
}
