#pragma once

#include "core/database/FileVersions.h"
#include "core/database/RecordList.h"

#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QObject>
#include <QString>
#include <optional>

class CArena;
class CCity;
class CContinent;
class CDraft;
class CGame;
class CInjuryType;
class CLeague;
class CLeagueEvent;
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
    static bool LoadTeams(QDataStream& in, int& version, int playersVersion = kPlayersFileVersion);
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
    RecordList<CLeagueEvent>& LeagueEvents() { return m_lLeagueEvents; }

    // --- Message store (DATABASE_Messages.cpp) ---
    // Files a filled message (owned from now on) and links it to the human
    // managers who are to see it; the links of a personal message wait for an
    // answer when the flag says so.
    void AddMessage(CMessage* message, bool awaitsAnswer);
    // Cleans the texts, appends the message and numbers it. Numbers are never
    // reused: a deleted message keeps its place, so a number (in a link, an
    // answer, a trade offer) always names the same message.
    void InsertMessage(CMessage* message);
    // Appends the link (owned from now on) and numbers it.
    void AddMessageLink(CMessageLink* link);
    // The message with that 1-based number, deleted ones included; null when
    // there is none.
    CMessage* GetMessage(int number) const;
    // Frees every message and every link.
    void ClearMessages();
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
    // --- end of the event calendar ---

    const std::optional<QDir>& GameFolder() const { return m_GameFolder; }
    const std::optional<QDir>& MessagesFolder() const { return m_MessagesFolder; }
    const std::optional<QDir>& PlayerPicturesFolder() const { return m_PlayerPicsFolder; }
    const std::optional<QDir>& StaffPicturesFolder() const { return m_StaffPicsFolder; }
    const std::optional<QDir>& TeamLogosFolder() const { return m_TeamLogosFolder; }
    // The open game's "graphics/logo_leagues" (or "graphics/logo_teams")
    // folder; none while no game is open or when the folder does not exist.
    static std::optional<QDir> GetLogoFolder(bool leagues);

public slots:
    // Frees the open game's records, in order; harmless when nothing is open.
    void CloseGame();

signals:
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void UpdateProgressBar(int step, QString desc);

private:
    QString m_sGameName;
    QString m_sFolderName;
    bool m_bNamedGame = false;
    bool m_bGameOpen = false;
    int m_iMicroblogId = -1;
    int m_iDefaultFirstName = -1;
    int m_iDefaultLastName = -1;

    RecordList<CMessage> m_lMessages;
    RecordList<CMessageLink> m_lLinks;
    RecordList<CLeagueEvent> m_lLeagueEvents;

    std::optional<QDir> m_MessagesFolder;
    std::optional<QDir> m_GameFolder;
    std::optional<QDir> m_PlayerPicsFolder;
    std::optional<QDir> m_StaffPicsFolder;
    std::optional<QDir> m_TeamLogosFolder;
};

// The open game; null while none is open.
extern DATABASE* g_pDatabase;
