#include "core/news/CMessage.h"
#include "core/database/FreshBlocks.h"
#include "core/database/RecordFingerprint.h"
#include "core/database/TextLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringConverter>
#include <QTextStream>

#include <atomic>

namespace
{
const QDir* g_pMessageTextFolder = nullptr;

// A message's texts stay in memory for months of the game's time, made one
// after the other amid the day's short-lived lists: a text that kept the
// spare room of its growth would hold that room as long, and the day's small
// records then settle in the gaps beside it. Each text keeps its own length.
void KeepExact(QString& text)
{
    text.squeeze();
}

void AddToFirstFreeSlot(int32_t* ids, int count, int id)
{
    for (int i = 0; i < count; ++i)
    {
        if (ids[i] == -1)
        {
            ids[i] = id;
            return;
        }
    }
}
} // namespace

void CMessage::SetTextFolder(const QDir* folder)
{
    g_pMessageTextFolder = folder;
}

const QDir* CMessage::TextFolder()
{
    return g_pMessageTextFolder;
}

QString CMessage::GetTextFilePath() const
{
    if (!g_pMessageTextFolder)
        return QString();
    return QStringLiteral("%1/message%2.txt").arg(g_pMessageTextFolder->path(), QString::number(m_iNumber));
}

void CMessage::NewTexts()
{
    // One counter for the whole program, whichever thread writes a message.
    // A stamp stands for the texts from one save to the next: the count comes
    // round again only after four billion changes, passing over the stamps of
    // no texts and of the cleared ones.
    static std::atomic<uint32_t> stamps{kClearedTexts};
    do
        m_uTextStamp = stamps.fetch_add(1, std::memory_order_relaxed) + 1;
    while (m_uTextStamp <= kClearedTexts);
}

quint64 CMessage::HeaderPrint() const
{
    // Every value Save writes.
    RecordFingerprint print;
    print.Bytes(m_iPlayerIds, sizeof(m_iPlayerIds));
    print.Bytes(m_iTeamIds, sizeof(m_iTeamIds));
    print.Bytes(m_iLeagueIds, sizeof(m_iLeagueIds));
    const auto pair = [&print](int32_t high, int32_t low)
    { print.Word(quint64(quint32(high)) << 32 | quint32(low)); };
    pair(m_iKind, m_iCategory);
    pair(m_iRefKind, m_iRefId);
    pair(m_iRecipientId, m_iAnswerCode);
    pair(m_iReserved, m_iNumber);
    print.Word(static_cast<quint64>(m_Date.toJulianDay()));
    print.Word(quint64(m_byLevel) | quint64(m_bDeleted) << 8 | quint64(m_bChanged) << 16);
    return print.Value();
}

void CMessage::EnsureTexts()
{
    if (!HasTextsInMemory())
        LoadTexts();
}

QString CMessage::GetSubject()
{
    EnsureTexts();
    return HasTextsInMemory() ? m_Subject : QString();
}

QString CMessage::GetBody()
{
    EnsureTexts();
    return HasTextsInMemory() ? m_Body : QString();
}

void CMessage::SetSubject(const QString& text)
{
    EnsureTexts();
    // The text file holds the subject on its first line; a line break inside it
    // would push the rest of the subject into the body.
    static const QRegularExpression lineBreaks(QStringLiteral("[ \\t]*[\\r\\n\\x{2028}\\x{2029}]+[ \\t]*"));
    QString flat = text.isNull() ? QString(QLatin1String("")) : text;
    flat.replace(lineBreaks, QStringLiteral(" "));
    m_Subject = flat;
    KeepExact(m_Subject);
    NewTexts();
    m_bChanged = true;
}

void CMessage::SetBody(const QString& text)
{
    EnsureTexts();
    m_Body = text.isNull() ? QString(QLatin1String("")) : text;
    KeepExact(m_Body);
    NewTexts();
    m_bChanged = true;
}

void CMessage::AppendBody(const QString& text)
{
    if (text.isNull())
        return;
    EnsureTexts();
    QString joined;
    joined.reserve(m_Body.size() + text.size());
    joined += m_Body;
    joined += text;
    m_Body = std::move(joined);
    KeepExact(m_Body);
    NewTexts();
    m_bChanged = true;
}

void CMessage::LoadTexts()
{
    if (!HasTextsInMemory())
    {
        m_Subject = QString(QLatin1String(""));
        m_Body = QString(QLatin1String(""));
        NewTexts();
    }
    // A message that was never filed has no file yet.
    if (!g_pMessageTextFolder || m_iNumber <= 0)
        return;
    QFile file(GetTextFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // A line of a message is a subject or a paragraph of its body.
    constexpr qint64 kMaxLineBytes = 64 * 1024;
    QString subject;
    QString body;
    bool first = true;
    QString line;
    while (TextLines::ReadLine(file, line, kMaxLineBytes))
    {
        if (first)
        {
            subject = line;
            first = false;
            continue;
        }
        body += line;
        body += QLatin1Char('\n');
    }
    m_Subject = subject;
    m_Body = body;
    KeepExact(m_Subject);
    KeepExact(m_Body);
    NewTexts();
    m_bChanged = false;
}

bool CMessage::SaveTexts()
{
    if (!g_pMessageTextFolder)
        return false;
    EnsureTexts();
    // Written aside and put in place whole, so a failed write keeps the old text.
    QSaveFile file(GetTextFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    {
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        out << m_Subject << '\n' << m_Body;
        out.flush();
        if (out.status() != QTextStream::Ok)
        {
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit())
        return false;
    m_bChanged = false;
    return true;
}

void CMessage::ReleaseTexts()
{
    m_Subject = QString();
    m_Body = QString();
    m_uTextStamp = 0;
}

void CMessage::MoveTextsToFreshBlocks()
{
    if (!HasTextsInMemory())
        return;
    MoveToFreshBlock(m_Subject);
    MoveToFreshBlock(m_Body);
}

void CMessage::ClearTexts()
{
    m_Subject = QString(QLatin1String(""));
    m_Body = QString(QLatin1String(""));
    // Every cleared message's texts are the same two empty ones.
    m_uTextStamp = kClearedTexts;
    m_bChanged = false;
}

void CMessage::AddPlayer(int id)
{
    AddToFirstFreeSlot(m_iPlayerIds, kPlayerSlots, id);
}

void CMessage::AddTeam(int id)
{
    AddToFirstFreeSlot(m_iTeamIds, kTeamSlots, id);
}

void CMessage::AddLeague(int id)
{
    AddToFirstFreeSlot(m_iLeagueIds, kLeagueSlots, id);
}

QString GetNewsCategoryText(int category)
{
    static const char* const words[] = {
        QT_TRANSLATE_NOOP("News", "General News"),     QT_TRANSLATE_NOOP("News", "Transactions"),
        QT_TRANSLATE_NOOP("News", "Contracts"),        QT_TRANSLATE_NOOP("News", "ZEV News"),
        QT_TRANSLATE_NOOP("News", "Game Performance"), QT_TRANSLATE_NOOP("News", "Accomplishment"),
        QT_TRANSLATE_NOOP("News", "Awards"),           QT_TRANSLATE_NOOP("News", "Minor Awards"),
        QT_TRANSLATE_NOOP("News", "Injury News")};
    if (category < 0 || category >= static_cast<int>(std::size(words)))
        return QString();
    return QCoreApplication::translate("News", words[category]);
}
