#pragma once

#include "core/database/RecordPool.h"

#include <QDate>
#include <QString>
#include <cstdint>

class QDataStream;
class RecordWriter;
class QDir;

// One news item or personal message of the open game. The header (ids, codes,
// date, flags, number) stays in memory all game and is one element of
// "messages.dat"; the subject and body follow the headers in the same file.
// A game saved before kept them in a text file per message in the game's
// "messages" folder, read only when something asks for them, until the next
// save puts them into "messages.dat".
//
// Both texts are rich text: the generators escape every name they put in.
// The message list of DATABASE owns the messages; a generator fills a new
// message and hands it to DATABASE::AddMessage, which numbers and links it.
class CMessage : public PooledRecord<CMessage>
{
public:
    // m_iKind: 0 a personal message to m_iRecipientId; any other value is news.
    static constexpr int32_t KindPersonal = 0;
    static constexpr int32_t KindClubNews = 1; // m_iRecipientId names a club
    static constexpr int32_t KindNews = 3;
    static constexpr int32_t KindHighlight = 5; // milestones of the world: new leagues, the hall of fame

    // m_iRefKind: what m_iRefId names.
    static constexpr int32_t RefTeam = 0;
    static constexpr int32_t RefStaff = 1;
    static constexpr int32_t RefPlayer = 2;
    static constexpr int32_t RefLeague = 5;

    // m_iAnswerCode: -1 none, 0 or more the trade offer the message carries,
    // else one of these answer kinds for the manager's inbox.
    static constexpr int32_t AnswerNone = -1;
    static constexpr int32_t AnswerOfferSheet = -4;
    static constexpr int32_t AnswerJobOffer = -5;
    static constexpr int32_t AnswerContractTalks = -6;
    static constexpr int32_t AnswerScoutReport = -7;
    static constexpr int32_t AnswerCompensation = -8;

    // m_iCategory: the news categories of GetNewsCategoryText.
    static constexpr int32_t CategoryGeneral = 0;
    static constexpr int32_t CategoryTransactions = 1;
    static constexpr int32_t CategoryContracts = 2;
    static constexpr int32_t CategoryZevNews = 3;
    static constexpr int32_t CategoryAccomplishment = 5;
    static constexpr int32_t CategoryAwards = 6;
    static constexpr int32_t CategoryInjuries = 8;

    static constexpr int kPlayerSlots = 5;
    static constexpr int kTeamSlots = 5;
    static constexpr int kLeagueSlots = 2;

    // Bytes of one header element in "messages.dat".
    static constexpr int kHeaderBytes = 87;

    // The 32-bit fields side by side, then the date and the small fields, so
    // that the thousands of messages a long career keeps carry no gaps.
    int32_t m_iPlayerIds[kPlayerSlots] = {-1, -1, -1, -1, -1};
    int32_t m_iTeamIds[kTeamSlots] = {-1, -1, -1, -1, -1};
    int32_t m_iLeagueIds[kLeagueSlots] = {-1, -1};
    int32_t m_iKind = KindPersonal;
    int32_t m_iCategory = 0; // news category 0..8 (GetNewsCategoryText)
    int32_t m_iRefKind = RefTeam;
    int32_t m_iRefId = 0;
    int32_t m_iRecipientId = 0; // staff id of the addressee of a personal message
    int32_t m_iAnswerCode = AnswerNone;
    int32_t m_iReserved = -1;
    int32_t m_iNumber = 0; // 1-based place in the message list; 0 until filed
    QDate m_Date;

private:
    // 0 while the subject and body below do not stand for the message's own
    // texts; once they do, a stamp no other texts of the game had, renewed
    // whenever they change (the cleared texts, both empty, have one of their
    // own). It fills the room beside the date.
    static constexpr uint32_t kClearedTexts = 1;
    uint32_t m_uTextStamp = 0;

public:
    uint8_t m_byLevel = 0;   // 1..3, given by the generator; kept for the screens
    bool m_bDeleted = false; // removed from the league and club news; keeps its number
    bool m_bChanged = true;  // the texts differ from the text file
    // A personal message may stop the run of days; never stored.
    bool m_bMayInterrupt = true;

    CMessage() = default;

    // The texts, read from the text file first when they are not in memory.
    QString GetSubject();
    QString GetBody();
    // A null text sets the empty text. A subject is one line: its line breaks
    // become blanks, since the text file keeps the subject on its first line.
    void SetSubject(const QString& text);
    void SetBody(const QString& text);
    // A null text does nothing.
    void AppendBody(const QString& text);

    // The text file "message<number>.txt" (UTF-8) in the messages folder.
    // LoadTexts leaves the texts empty when no game is open or the file cannot
    // be read; SaveTexts keeps m_bChanged set when the file cannot be written,
    // so the next save tries again. SaveTexts reports whether it wrote.
    void LoadTexts();
    bool SaveTexts();
    // Frees both texts; the next use reads them from the file again.
    void ReleaseTexts();
    bool HasTextsInMemory() const { return m_uTextStamp != 0; }
    // The message leaves the store: its texts are dropped for good.
    void ClearTexts();
    // The texts in memory move to blocks made now (KeptBlocks.h).
    void MoveTextsToFreshBlocks();

    // What the save's file keeps of the message, for the save that finds it
    // again as the last one wrote it: every value of the header element, and
    // the texts, which stand for the same words while their print does (0
    // for a message without its texts in memory, whose entry holds none).
    quint64 HeaderPrint() const;
    quint64 TextPrint() const { return m_uTextStamp; }

    // The texts as "messages.dat" carries them after the headers: subject,
    // then body. SaveTextEntry writes empty texts for texts not in memory;
    // LoadTextEntry refuses (false) a stream that ran short.
    void SaveTextEntry(QDataStream& out) const;
    void SaveTextEntry(RecordWriter& out) const;
    bool LoadTextEntry(QDataStream& in);

    // Put the id into the first free slot; with every slot taken it is dropped.
    void AddPlayer(int id);
    void AddTeam(int id);
    void AddLeague(int id);

    // The header element of "messages.dat". Load refuses (false) a stream that
    // ran short or is damaged.
    bool Save(QDataStream& out) const;
    // The same into a block that the store's save writes every header into.
    void Save(RecordWriter& out) const;
    bool Load(QDataStream& in);

    // The folder where messages keep their text files: the open game's
    // "messages" folder, null while no game is open. Not owned.
    static void SetTextFolder(const QDir* folder);
    static const QDir* TextFolder();
    QString GetTextFilePath() const;

private:
    void EnsureTexts();
    // The subject and body are the message's texts, newly set: they get a
    // stamp no other texts of the game had.
    void NewTexts();

    // Both texts, which stand for the message's own only while they have a stamp.
    QString m_Subject;
    QString m_Body;
};

// The word of a news category: 0 "General News" .. 8 "Injury News"; any other
// code gives the empty word.
QString GetNewsCategoryText(int category);
