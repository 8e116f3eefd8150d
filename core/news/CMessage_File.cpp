// The header element of a message in "messages.dat" (87 bytes) and its texts,
// which the file carries after every header and link.
#include "core/news/CMessage.h"

#include "core/database/GameStream.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"

bool CMessage::Save(QDataStream& stream) const
{
    {
        RecordWriter out(stream);
        Save(out);
    }
    return StreamOk(stream);
}

void CMessage::Save(RecordWriter& out) const
{
    out << m_iNumber;
    for (int32_t id : m_iPlayerIds)
        out << id;
    for (int32_t id : m_iTeamIds)
        out << id;
    for (int32_t id : m_iLeagueIds)
        out << id;
    out << m_iKind << m_iCategory << m_iRefKind << m_iRefId << m_iRecipientId << m_iAnswerCode;
    out.Date(m_Date);
    out << m_bDeleted << m_bChanged << quint8(m_byLevel) << m_iReserved;
}

bool CMessage::Load(QDataStream& in)
{
    // Read into a copy, so a refused element leaves the message as it was.
    CMessage read;
    quint8 level = 0;
    {
        RecordReader r(in);
        r >> read.m_iNumber;
        for (int32_t& id : read.m_iPlayerIds)
            r >> id;
        for (int32_t& id : read.m_iTeamIds)
            r >> id;
        for (int32_t& id : read.m_iLeagueIds)
            r >> id;
        r >> read.m_iKind >> read.m_iCategory >> read.m_iRefKind >> read.m_iRefId >> read.m_iRecipientId >>
            read.m_iAnswerCode;
        read.m_Date = r.Date();
        r >> read.m_bDeleted >> read.m_bChanged >> level >> read.m_iReserved;
    }
    if (!StreamOk(in))
        return false;
    read.m_byLevel = level;
    // The texts stay where they are: the header says nothing about them.
    read.m_Subject = std::move(m_Subject);
    read.m_Body = std::move(m_Body);
    read.m_uTextStamp = m_uTextStamp;
    *this = std::move(read);
    return true;
}

void CMessage::SaveTextEntry(QDataStream& stream) const
{
    RecordWriter out(stream);
    SaveTextEntry(out);
}

void CMessage::SaveTextEntry(RecordWriter& out) const
{
    out << (HasTextsInMemory() ? m_Subject : QString()) << (HasTextsInMemory() ? m_Body : QString());
}

bool CMessage::LoadTextEntry(QDataStream& in)
{
    QString subject;
    QString body;
    in >> subject >> body;
    if (!StreamOk(in))
        return false;
    m_Subject = subject.isNull() ? QString(QLatin1String("")) : subject;
    m_Body = body.isNull() ? QString(QLatin1String("")) : body;
    NewTexts();
    m_bChanged = false;
    return true;
}
