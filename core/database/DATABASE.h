#pragma once

#include "core/database/FileVersions.h"
#include "core/database/PrunedMessages.h"
#include "core/database/RecordList.h"
#include "core/database/SlotSet.h"

#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class CArena;
class QNetworkAccessManager;
class QOAuth1;
class CCity;
class CContinent;
class CDraft;
class CGame;
class CInjuryType;
class CLeague;
class CLeagueEvent;
class QImage;
class CMessage;
class CMessageLink;
class CNamePoolEntry;
class CPerson;
class CNation;
class CPersonnel;
class CPlayer;
class CPlayerTemplate;
class CRegion;
class CRules;
class CState;
class CTacticTemplate;
class CTeam;
class CTournament;
class CTradeOffer;
class GameSaveWriter;
struct GameSaveOutcome;

// The open game: lookups into the world's record lists, the message store, the
// event calendar and the folders of the saved game. One instance while a game is
// open; the record lists themselves outlive it (RecordLists.h).
class DATABASE : public QObject
{
    Q_OBJECT
public:
    explicit DATABASE(const QString& name);
    ~DATABASE() override;

    QString& GetGameName() { return m_sGameName; }
    const QString& GetFolderName() const { return m_sFolderName; }
    void SetFolderName(const QString& folder) { m_sFolderName = folder; }
    bool IsNamedGame() const { return m_bNamedGame; }
    // Set once a game's records are read or created; the top bar shows the
    // game's name and quitting saves the game only while it is set.
    void SetGameOpen(bool open) { m_bGameOpen = open; }
    bool IsGameOpen() const { return m_bGameOpen; }
    void SetNamedGame(bool named) { m_bNamedGame = named; }

    // Lookups by index: null for an index out of range. They never log; the caller
    // writes the line that names itself and what was missing.
    static CPlayer* GetPlayer(int i);
    static void GetPlayerInto(int i, CPlayer*& out);
    static CPlayer* GetRetiredPlayer(int i);
    static CTeam* GetTeam(int i);
    static CArena* GetArena(int i);
    static CLeague* GetLeague(int i);
    static CDraft* GetDraft(int i);
    static CTournament* GetTournament(int i);
    static CPersonnel* GetPersonnel(int i);
    static CCity* GetCity(int i);
    static CState* GetState(int i);
    static CNation* GetNation(int i);
    static CRegion* GetRegion(int i);
    static CTacticTemplate* GetTacticTemplate(int i);
    static CPlayerTemplate* GetPlayerTemplate(int i);
    static CContinent* GetContinent(int i);
    static CInjuryType* GetInjuryType(int i);
    static CRules* GetRules(int i);
    // The rules record the league plays under; null for no league.
    static CRules* GetLeagueRules(const CLeague* league);
    static CTradeOffer* GetTradeOffer(int i);

    // Lookups by record id, first match in list order.
    static CState* FindStateById(int id);
    static CNation* FindNationById(int id);
    static CRegion* FindRegionById(int id);

    // Game i of a league's schedule (tournament -1) or of a competition.
    static CGame* GetGame(int league, int tournament, int i);

    // A trade offer ready to be filled: the first free offer that no message
    // names, reset in place, or else a new one appended with its place as id.
    static CTradeOffer* NewTradeOffer();

    // --- Name pool: the process-wide pool of names (CNamePool, g_NamePool) ---
    static bool LoadNameFiles(const QString& databaseFolder);
    static void ClearNamePool();
    static CNamePoolEntry* GetNameEntry(int i);
    static CNamePoolEntry* FindNameEntry(const QString& name, bool searchBackwards, int nameList);
    static int FindNameIndex(const QString& name);
    static CNamePoolEntry* AddFirstName(const QString& name);
    static CNamePoolEntry* AddLastName(const QString& name);
    static CNamePoolEntry* AddNickName(const QString& name);
    static void AssignRandomName(CPerson* person, int firstList, int lastList, bool withNick);
    static void RepairNullNames();
    static void RepairPersonNames(CPerson* person);
    // --- end of the name pool ---

    // --- The club, league and competition files ("teams.dat", "leagues.dat",
    // "tournaments.dat"; DATABASE_Records.cpp) ---
    // Each writes its file version, the count and every entry in list order.
    static bool SaveTeams(QDataStream& out);
    static bool SaveLeagues(QDataStream& out);
    // Each reads a whole file aside and puts it in place of the world's list only
    // when every entry was read; `version` receives the file's version for the
    // after-load step. A damaged file is refused with a log line naming it, and
    // the list stays as it was. Player references need the player list loaded;
    // the oldest clubs' scout reports are read by that list's version.
    // `beforeEntry` (entry index, count) is called before each club is read:
    // the load of a saved game reports its progress through it.
    static bool LoadTeams(QDataStream& in, int& version, int playersVersion = kPlayersFileVersion,
                          const std::function<void(int, int)>& beforeEntry = {});
    static bool LoadLeagues(QDataStream& in, int& version);
    // "tournaments.dat": the competitions with their games, the same way. Their
    // clubs are kept by id, so the club list may be read before or after.
    static bool SaveTournaments(QDataStream& out);
    static bool LoadTournaments(QDataStream& in);
    // The one step that ends every load of clubs, players and staff: the clubs'
    // indexes of players and staff are rebuilt, and clubs from a teams file
    // older than the version given get their open offer totals recounted and
    // (before kTeamsV10StaffSlots) their head coach and manager from the staff roles.
    static void AfterLoad(int teamsVersion);
    // "tactic_templates.dat": the template list in the same way. A template's
    // id is its place in the list, whatever id the file gives it.
    static bool SaveTacticTemplates(QDataStream& out);
    static bool LoadTacticTemplates(QDataStream& in, int& version);
    // --- end of the club and league files ---

    // --- The draft and trade-offer files ("draft.dat", "trade.dat"; DATABASE_Records.cpp) ---
    // Written and read like the club files: version 0, the count, every entry in
    // list order (free trade offers included). A damaged file is refused whole
    // and the list stays as it was. Players (and clubs) must be loaded first.
    static bool SaveDrafts(QDataStream& out);
    static bool SaveTradeOffers(QDataStream& out);
    static bool LoadDrafts(QDataStream& in);
    static bool LoadTradeOffers(QDataStream& in);
    // --- end of the draft and trade-offer files ---

    RecordList<CMessage>& Messages() { return m_lMessages; }
    RecordList<CMessageLink>& Links() { return m_lLinks; }
    // The headers of the pruned messages, whose places in Messages() are empty.
    PrunedMessages& PrunedMessageHeaders() { return m_PrunedMessages; }
    const PrunedMessages& PrunedMessageHeaders() const { return m_PrunedMessages; }
    // The trade offers the messages in Messages() carry by their answer codes,
    // each with how many carry it (the pruned headers' are not counted).
    const QHash<int, int>& OffersNamedByMessages();
    RecordList<CLeagueEvent>& LeagueEvents() { return m_lLeagueEvents; }

    // --- Message store (DATABASE_Messages.cpp) ---
    // Files a filled message (owned from now on) and links it to the human
    // managers who are to see it; the links of a personal message wait for an
    // answer when the flag says so.
    void AddMessage(CMessage* message, bool awaitsAnswer);
    // Cleans the texts and numbers the message: it takes the place of a
    // deleted message that no manager's inbox still points at, or is appended.
    void InsertMessage(CMessage* message);
    // Files the link (owned from now on) in the place of a deleted link or at
    // the end, and numbers it.
    void AddMessageLink(CMessageLink* link);
    // The message with that 1-based number, deleted ones included; null when
    // there is none.
    CMessage* GetMessage(int number) const;
    // Removes a message from the league and club news (the news screens) and a
    // link from its manager's inbox (the inbox screen). Their places are
    // reused by later messages and links, a message's only once no inbox
    // points at it.
    void DeleteMessage(int number);
    void DeleteMessageLink(CMessageLink* link);
    // The first link of the message to that manager that is not deleted.
    CMessageLink* FindMessageLink(int number, int recipient) const;
    // The lists of the news screens, highest number first, by filter code
    // (2010 and below everything, 2011 unread (inbox only), 2012 transactions,
    // 2013 general, 2014..2020 categories 2..8, 2021 transactions and
    // contracts (league list only)). The inbox is the recipient's; with no
    // recipient it leaves the list untouched.
    void GetInboxMessages(QList<CMessage*>& out, int filter, bool unreadOnly,
                          const CPersonnel* recipient) const;
    void GetTeamMessages(QList<CMessage*>& out, int team, int filter) const;
    void GetLeagueMessages(QList<CMessage*>& out, int league, int filter) const;
    // Frees every message and every link.
    void ClearMessages();
    // Old news and messages leave the store: every message dated before the
    // day, with its links, unless a manager still has to answer it. Their
    // places are taken by the next messages, so the store holds about a year.
    // Returns how many were pruned.
    int PruneMessagesBefore(const QDate& day);
    // The deleted messages no inbox points at leave the list for their
    // headers, which the file keeps as before: their places stay empty until
    // new messages take them. Pointers to them are no longer good.
    void PackPrunedMessages();
    // The game's "messages" folder, where the messages keep their text files.
    void SetMessagesFolder(const QDir& folder);
    // --- end of the message store ---

    // --- Event calendar (DATABASE_Events.cpp) ---
    // A new event with the label (empty when none is given); it takes the place
    // of the first disabled event or is appended.
    void AddEvent(const QDate& date, int type, int owner, const QString& label = QString());
    // Marks every event of that type and owner (-1 is an owner here, not "any")
    // disabled.
    bool DisableEvents(int type, int owner);
    // Lookups by (date, type, owner). Type -1 means any season event (types
    // below CLeagueEvent::kSeasonEventTypes) and owner -1 any owner where said.
    // An event dated today (tomorrow with the flag) of that type and owner
    // that is neither done nor disabled; with includeRetired those count too.
    bool HasEventToday(int type, int owner, bool includeRetired = false, bool tomorrow = false) const;
    // The first event dated today of that type and owner, whatever its flags.
    CLeagueEvent* FindEventToday(int type, int owner) const;
    // An event of exactly this type, owner (-1 any) and date that is not
    // disabled; done events count.
    bool HasEventOnDate(int type, int owner, const QDate& date) const;
    // An event of exactly this type and owner (-1 any), neither done nor
    // disabled, after today and (with a limit above 0) at most that many days on.
    bool HasUpcomingEvent(int type, int owner, int daysLimit = 0) const;
    // The last event of the type and owner (-1 any) in the list, whatever its
    // date and flags.
    CLeagueEvent* FindLastEvent(int type, int owner) const;
    // Every open event of that date, type and owner (-1 any) moves on by a
    // week (unit 0), a month (1) or a year (2) with `postpone`, or is marked
    // done without it. Always false.
    bool PostponeEvent(const QDate& date, int type, int owner, bool postpone, int unit);
    // --- end of the event calendar ---

    // --- The saved game (DATABASE_Game.cpp) ---
    // The game's folder below the saved games: the folder name made safe.
    // Empty while the folder table has no saved-games folder.
    QString GameFolderPath() const;
    // Binds the store to its game folder: the game, messages and team logo
    // folders ("messages" is made when missing). What a save that the program
    // did not live to finish left beside the folder is resolved first
    // (FolderSwap::Recover), as LoadGame does before it reads.
    bool SetupGameFolder();
    // Writes the whole game beside the last save and puts it in place of that
    // save only when every file was written; a failed save leaves the last
    // good copy as it was and names the file in SaveError(). Progress steps 1
    // to 15 go out through UpdateProgressBar.
    bool SaveGame();
    // The open game takes another name and folder (a copy of its folder made
    // there beforehand) and is saved into it. A failed save gives the game back
    // its old name and folder, SaveError() saying why.
    bool SaveGameAs(const QString& name, const QString& folderName);
    // Binds the store to its game folder and reads the game; the game is open
    // once it was read (SetupGameFolder, LoadGame).
    bool OpenGame();
    // The autosave: the files are made as SaveGame makes them, and go to the
    // disk in the background while the game goes on, with the same safety.
    // A failure of the disk is told the next time the game looks
    // (CheckSaving, FinishSaving, the next save), with SaveGame's message.
    // False when the files could not be made, or when the last save's write
    // had failed: SaveError() says why.
    bool AutosaveGame();
    // Waits for a save on its way to the disk; false when it failed, with
    // SaveError() saying why (told once).
    bool FinishSaving();
    // The same without waiting: true while the save is still being written.
    bool CheckSaving();
    // Waits for a save on its way to the disk; a failure is kept to be told.
    void SettleSaving();
    // Writes the whole game the same way into a folder of the caller's (a
    // quick-start set's records): the game's own folder, its name, the list of
    // saved games, the settings and the mark of the last save stay as they are.
    bool SaveGameTo(const QString& folder);
    // Why the last save failed; empty after a good one.
    const QString& SaveError() const { return m_sSaveError; }
    // Records the game in the list of saved games, at the world's date or at
    // `date`, under the league of the manager's club or `league`.
    bool UpdateSavedGamesList(const QDate& date = QDate(), const QString& league = QString());

    enum class LoadResult
    {
        Loaded,
        OldVersion, // a save of another database version, or too old to read
        Damaged,    // a missing, short or damaged file: LoadErrorFile() names it
    };
    // Reads the saved game into the world's lists. A refused save changes
    // nothing: the lists, the world state and the store stay as they were.
    bool LoadGame();
    // Reads a game the same way from a folder of the caller's (a quick-start
    // set's records, written by SaveGameTo): that folder is the store's game
    // folder from then on, and the folder of saved games is not looked at.
    bool LoadGameFrom(const QString& folder);
    // Makes the caller's folder the store's game folder, for its loads and
    // saves alike, instead of the game's folder among the saved games.
    void UseGameFolder(const QString& folder) { m_sOwnFolderPath = folder; }
    LoadResult GetLoadResult() const { return m_eLoadResult; }
    const QString& LoadErrorFile() const { return m_sLoadErrorFile; }
    // The title and text of the message that tells the player why a load was
    // refused.
    QString LoadErrorTitle() const;
    QString LoadErrorText() const;
    // The database version the saved games of this program carry.
    static QString DatabaseVersionText() { return QStringLiteral("0.9.26"); }
    // The message store's file and the message texts (DATABASE_Messages.cpp).
    bool SaveMessages();
    bool LoadMessages();
    // --- end of the saved game ---

    // --- Logos made from templates (DATABASE_Logos.cpp) ---
    // Draws a logo from a random template of the user's "logo_templates"
    // folder and saves it in the game's "graphics/logo_teams" (or
    // "logo_leagues") folder under the record's logo file name. The club's
    // secondary colour tints the template's second layer (grey for white
    // clubs and for leagues). False, with nothing written, when the templates
    // are missing or the file cannot be written.
    bool CreateTeamLogo(CTeam* team);
    bool CreateLeagueLogo(CLeague* league);
    // The same from template `number` (1 to 9 for clubs, 1 or 2 for leagues).
    bool CreateTeamLogo(CTeam& team, int number);
    bool MakeLeagueLogo(CLeague& league, int number);
    // A crest for every active club and league of the world that has none;
    // the number made.
    int CreateMissingLogos();
    // A renamed club keeps its crest: the files of the old logo name (and its
    // season variants) take the new one. False when nothing was moved.
    bool KeepTeamLogo(const QString& oldStem, CTeam& team);
    // --- end of the logos ---

    // --- Microblog posting (DATABASE_Microblog.cpp) ---
    // The link to the player's microblog account (OAuth 1.0), made from the
    // settings of the "Microblog" group: "Host", "ConsumerKey",
    // "ConsumerSecret", "RequestTokenUrl", "AuthorizeUrl", "AccessTokenUrl".
    // The account's tokens are kept only in protected form. Null when the
    // settings name no service.
    QOAuth1* CreateMicroblogLink();
    QOAuth1* MicroblogLink() const { return m_pMicroblogLink; }
    // Links the account (the browser opens through startTwitter) or, when it
    // is linked already, asks for the status text at once: the text of the
    // manager who asks (the one at the keys; null for none).
    void StartMicroblogLinking(const CPersonnel* manager);
    // The text the status dialog offers: the manager's appointment at his club.
    QString GetDefaultTweetText(const CPersonnel* manager) const;
    // The status-update address of the service named by the settings.
    static QUrl MicroblogStatusUrl();
    // Tells the outcome of a step of the microblog (microblogPosted and a
    // message dialog), so no step ends in silence.
    void ReportMicroblog(bool ok, const QString& text);
    // --- end of the microblog ---

    // --- "world.dat" (DATABASE_World.cpp) ---
    // The world state, the hall of fame, the current manager, the team-file
    // exchange (its password in protected form), the online-league flag and
    // the league values that leagues.dat has no place for.
    bool SaveWorld(QDataStream& out);
    // Reads the whole file aside; a damaged or short file is refused (false)
    // and nothing changes. Fields an older version lacks keep their values.
    bool LoadWorld(QDataStream& in);
    // The version of the last world file read.
    static int LoadedWorldVersion();
    // Gives the leagues the values of the world file read last, by their place.
    void ApplyLeagueExtras();
    // --- end of "world.dat" ---

    // The game's folders; whoever goes into them finds them whole, never
    // halfway through the swap of a save still being written.
    const std::optional<QDir>& GameFolder() const
    {
        WaitForSaveWriter();
        return m_GameFolder;
    }
    const std::optional<QDir>& MessagesFolder() const
    {
        WaitForSaveWriter();
        return m_MessagesFolder;
    }
    const std::optional<QDir>& PlayerPicturesFolder() const
    {
        WaitForSaveWriter();
        return m_PlayerPicsFolder;
    }
    const std::optional<QDir>& StaffPicturesFolder() const
    {
        WaitForSaveWriter();
        return m_StaffPicsFolder;
    }
    const std::optional<QDir>& TeamLogosFolder() const
    {
        WaitForSaveWriter();
        return m_TeamLogosFolder;
    }
    // The open game's "graphics/logo_leagues" (or "graphics/logo_teams")
    // folder; none while no game is open or when the folder does not exist.
    static std::optional<QDir> GetLogoFolder(bool leagues);
    // Loads into logo the newest season picture "<stem>_<year>.png" of the
    // logo folder from fromYear back to 1901 (each year trying the stems in
    // order); with withPlain, "<stem>.png" when no season picture exists. A
    // missing folder or picture gives false and leaves the logo as it was.
    static bool LoadSeasonLogo(bool leagues, const QStringList& stems, int fromYear, bool withPlain,
                               QImage& logo);

public slots:
    // Frees the open game's records, in order; harmless when nothing is open.
    void CloseGame();
    // The microblog link's signals, passed on to the interface.
    void onLinkedChanged();
    void onLinkingFailed();
    void onLinkingSucceeded();
    void onOpenBrowser(const QUrl& url);
    void onCloseBrowser();
    // Posts the status (the game's hashtag added) and reports how it went
    // through microblogPosted and a message dialog.
    void postTweet(const QString& tweet, const QString& game);

signals:
    // A message for the player, under its title; the interface shows it.
    void userMessage(QString title, QString text);
    void UpdateProgressBar(int step, QString desc);
    void openTwitter(int id);
    void startTwitter(QUrl url);
    void closeBrowser();
    // The link stands: the player may write a status, the text offered first.
    void askForTweet(QString tweet);
    // The outcome of a post, with the text shown to the player.
    void microblogPosted(bool ok, QString text);

private:
    // The league values of world.dat, until the leagues are read.
    struct LeagueExtras
    {
        int m_iStaffSalaryBase = 0;
        bool m_bNationRestriction = false;
        bool m_bLevelCap = false;
        uint16_t m_iLevelCap = 0;
        uint16_t m_iDetailLevel = 0;
        QDate m_dFreeAgentsFileDate;
    };
    QList<LeagueExtras> m_lPendingLeagueExtras;
    // Places of deleted messages no inbox points at, and of deleted links,
    // lowest first; the live links per message number.
    SlotSet m_FreeMessageSlots;
    SlotSet m_FreeLinkSlots;
    QHash<int, int> m_hLiveLinks;
    PrunedMessages m_PrunedMessages;
    void RebuildMessageSlots();
    // The counts OffersNamedByMessages gives, for the first `looked` places of
    // the messages: kept while the list only grew or the store's own filing
    // put a message in another's place, which it counts as it goes. A new
    // offer asks for them, and a career's news runs to thousands of messages.
    struct OfferNames
    {
        unsigned long long replacements = ~0ull;
        int looked = 0;
        QHash<int, int> counts;
    };
    OfferNames m_OfferNames;
    QString m_sSaveError;
    LoadResult m_eLoadResult = LoadResult::Loaded;
    QString m_sLoadErrorFile;
    // Every file of the game made for the folder and handed to the writer,
    // which puts them beside it first and in its place only when all are
    // written (SaveGame, SaveGameTo, AutosaveGame). `own`: the game's own save.
    bool WriteGameFolder(const QString& game, bool own);
    // What the game does once the save handed over is on the disk, or failed.
    void SaveWritten(const GameSaveOutcome& outcome);
    // Waits for the writer, the outcome left for SettleSaving.
    void WaitForSaveWriter() const;
    // The save on its way to the disk: its folder, whether it is the game's
    // own save, the world's date and the league it holds; a failure not yet told.
    struct HandedSave
    {
        QString game;
        QString folderName;
        bool own = false;
        bool compared = false;
        QDate date;
        QString league;
    };
    // The league the list of saved games shows the game under: that of the
    // acting manager's club, the first league for a manager without one.
    QString SavedGameLeagueName() const;
    // In the order they were handed over.
    QList<HandedSave> m_HandedSaves;
    // The game's folder path, without waiting for a save on its way.
    QString GameFolderName() const;
    // True when a message's texts are still in an older save's text files.
    bool MessageTextsInFiles() const;
    std::unique_ptr<GameSaveWriter> m_pSaveWriter;
    QString m_sWriteError;
    bool SaveMessagesTo(const QString& folderPath);
    bool WriteMessagesFile(QDataStream& out) const;
    // Every text "messages.dat" is to carry is in memory before it is written.
    void GatherMessageTexts();
    // The text files of the older saves, once "messages.dat" holds the texts.
    void RemoveMessageTextFiles();
    bool LoadMessagesFrom(const QString& folderPath);
    bool ReadWholeGame();

    QString m_sGameName;
    QString m_sFolderName;
    // The game folder LoadGameFrom was given; empty: the game's folder among
    // the saved games.
    QString m_sOwnFolderPath;
    bool m_bNamedGame = false;
    bool m_bGameOpen = false;
    int m_iMicroblogId = -1;
    // The staff index of the manager whose account is being linked; -1 none.
    int m_iMicroblogManager = -1;
    int m_iDefaultFirstName = -1;
    int m_iDefaultLastName = -1;

    RecordList<CMessage> m_lMessages;
    RecordList<CMessageLink> m_lLinks;
    RecordList<CLeagueEvent> m_lLeagueEvents;

    QNetworkAccessManager* m_pNetworkManager = nullptr;
    QOAuth1* m_pMicroblogLink = nullptr;

    std::optional<QDir> m_MessagesFolder;
    std::optional<QDir> m_GameFolder;
    std::optional<QDir> m_PlayerPicsFolder;
    std::optional<QDir> m_StaffPicsFolder;
    std::optional<QDir> m_TeamLogosFolder;
};

// The open game; null while none is open.
extern DATABASE* g_pDatabase;
