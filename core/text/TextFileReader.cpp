/*
 * Turns a text-template XML document into a list of categories holding objects with their
 * conditions and exclusions. Read pulls tokens one at a time and passes element starts and ends to
 * two handlers, which share the current category, the current object and the text collected so
 * far. Each child element attaches to whichever object is open, so the order of elements in the
 * file matters. The categories belong to the reader until TakeCategories hands them over.
 */
#include "core/text/TextFileReader.h"

#include "core/database/Log.h"
#include "core/text/TEXT_CATEGORY.h"
#include "core/text/TEXT_OBJECT.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace
{
// Numbers of the file read as in the "C" locale; text that is no number reads as 0.
int ReadInt(const QXmlStreamAttributes& attributes, const QString& name)
{
    // Whole numbers only: text such as 3.5 fails the conversion and also gives 0.
    return attributes.value(name).toString().trimmed().toInt();
}

double ReadReal(const QXmlStreamAttributes& attributes, const QString& name)
{
    return attributes.value(name).toString().trimmed().toDouble();
}

// A chance is a percentage: nothing, zero or less means no chance rule (-1), and
// anything above 100 is simply always (100). "inf" and "nan" are no numbers of
// the file and read as no rule.
double UsageChance(double percent)
{
    if (!std::isfinite(percent) || percent <= 0)
        return -1;
    return std::min(percent, 100.0);
}
} // namespace

TextFileReader::~TextFileReader()
{
    // Frees what was never taken, such as the categories of a document that failed; after
    // TakeCategories the list is empty.
    qDeleteAll(m_lCategories);
}

QList<TEXT_CATEGORY*> TextFileReader::TakeCategories()
{
    QList<TEXT_CATEGORY*> taken;
    taken.swap(m_lCategories);
    // The index points at objects inside the categories just handed over, so it must not outlive
    // the transfer.
    m_hObjectsById.clear();
    return taken;
}

bool TextFileReader::Read(const QByteArray& data, const QString& sourceName)
{
    QXmlStreamReader xml(data);
    while (!xml.atEnd())
    {
        switch (xml.readNext())
        {
        case QXmlStreamReader::StartElement:
            // Must come before the call, which sets the flag again for TXT. Any other element
            // nested in a TXT ends the collecting: from "a", a child element and then "c", only
            // "a" is kept.
            m_bInsideText = false;
            StartElement(xml);
            break;
        case QXmlStreamReader::EndElement:
            EndElement(xml.name());
            break;
        case QXmlStreamReader::Characters:
            // One text can arrive as several character tokens, so the pieces are appended rather
            // than assigned.
            if (m_bInsideText)
                m_sText += xml.text();
            break;
        default:
            break;
        }
    }
    if (!xml.hasError())
        return true;
    LogLine(QStringLiteral("TextEngine LoadTextFile - %1: %2 (line %3); the file is not used")
                .arg(sourceName, xml.errorString(), QString::number(xml.lineNumber())));
    return false;
}

void TextFileReader::StartElement(const QXmlStreamReader& xml)
{
    const QStringView name = xml.name();
    const QXmlStreamAttributes attributes = xml.attributes();
    if (name == u"TEXT_FILE")
    {
        m_sVersion = attributes.value(QStringLiteral("fileversion")).toString();
    }
    else if (name == u"CAT")
    {
        m_pCategory = new TEXT_CATEGORY();
        m_lCategories.append(m_pCategory);
        if (attributes.hasAttribute(QStringLiteral("id")))
            m_pCategory->SetId(ReadInt(attributes, QStringLiteral("id")));
    }
    else if (name == u"TXT")
    {
        m_bInsideText = true;
        m_sText.clear();
    }
    else if (name == u"OBJ")
    {
        // An object outside any category has nowhere to go; it and its children are skipped.
        m_pObject = nullptr;
        if (!m_pCategory)
            return;
        m_pObject = new TEXT_OBJECT();
        m_pCategory->m_lObjects.append(m_pObject);
        // The id is copied here, which works because the category's own attributes were read when
        // its element started.
        m_pObject->m_iCategoryId = m_pCategory->m_iId;
        if (attributes.hasAttribute(QStringLiteral("id")))
            m_pObject->m_iId = ReadInt(attributes, QStringLiteral("id"));
        // Exclusions find the first object in file order with an id.
        if (!m_hObjectsById.contains(m_pObject->m_iId))
            m_hObjectsById.insert(m_pObject->m_iId, m_pObject);
        if (attributes.hasAttribute(QStringLiteral("text")))
            m_pObject->SetText(attributes.value(QStringLiteral("text")).toString());
        if (attributes.hasAttribute(QStringLiteral("usage_chance_for_game")))
        {
            // A percentage of 250 is stored as 100, and one of 0 as -1. Without the attribute the
            // object keeps its default.
            m_pObject->m_dUsageChance =
                UsageChance(ReadReal(attributes, QStringLiteral("usage_chance_for_game")));
        }
        if (attributes.hasAttribute(QStringLiteral("only_once_per_x1")))
            m_pObject->m_bOncePerX1 = ReadInt(attributes, QStringLiteral("only_once_per_x1")) != 0;
        if (attributes.hasAttribute(QStringLiteral("only_once_per_x2")))
            m_pObject->m_bOncePerX2 = ReadInt(attributes, QStringLiteral("only_once_per_x2")) != 0;
    }
    else if (name == u"COND")
    {
        if (!m_pObject)
            return;
        TEXT_CONDITION condition;
        if (attributes.hasAttribute(QStringLiteral("id")))
            condition.m_iId = ReadInt(attributes, QStringLiteral("id"));
        if (attributes.hasAttribute(QStringLiteral("value")))
            condition.m_dValue = ReadReal(attributes, QStringLiteral("value"));
        m_pObject->m_lConditions.append(condition);
    }
    else if (name == u"MUTEX1" || name == u"MUTEX2")
    {
        // The exclusion's "value" has no meaning for the choice and is not read.
        if (!m_pObject || !attributes.hasAttribute(QStringLiteral("dont_use_id")))
            return;
        // Resolved at once against the objects read so far, so an id that first appears further
        // down finds nothing and the exclusion is dropped.
        TEXT_OBJECT* excluded = m_hObjectsById.value(ReadInt(attributes, QStringLiteral("dont_use_id")));
        if (!excluded)
            return;
        (name == u"MUTEX1" ? m_pObject->m_lExclusions1 : m_pObject->m_lExclusions2).append(excluded);
    }
}

void TextFileReader::EndElement(const QStringView name)
{
    if (name == u"TXT")
    {
        // Runs after the start of the object, so a non-empty TXT replaces the text attribute,
        // while an empty one leaves it in place.
        if (m_pObject && !m_sText.isEmpty())
            m_pObject->SetText(m_sText);
        m_sText.clear();
        m_bInsideText = false;
    }
    else if (name == u"OBJ")
    {
        // Conditions, exclusions and texts that follow the object's end are then ignored instead
        // of being added to it.
        m_pObject = nullptr;
    }
}
