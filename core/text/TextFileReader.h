#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QByteArray;
class QXmlStreamReader;
class TEXT_CATEGORY;
class TEXT_OBJECT;

// Reads the elements of a text-template document into categories of its own.
// Lives only while a file is being loaded; the engine takes the categories
// only from a document read to its end, so a damaged file never leaves half a
// set of sentences behind.
class TextFileReader
{
public:
    TextFileReader() = default;
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // Reads the whole document. False, with the error logged under the source
    // name, when the document is empty or not well-formed XML.
    bool Read(const QByteArray& data, const QString& sourceName);

    // The categories read, in file order; the caller owns them from then on.
    QList<TEXT_CATEGORY*> TakeCategories();
    const QString& Version() const { return m_sVersion; }

private:
    void StartElement(const QXmlStreamReader& xml);
    void EndElement(const QStringView name);

    QList<TEXT_CATEGORY*> m_lCategories; // owned until taken
    QString m_sVersion;
    // The first object read with each id: exclusions name objects by id, and a
    // file holds tens of thousands of them.
    QHash<int, TEXT_OBJECT*> m_hObjectsById;
    TEXT_CATEGORY* m_pCategory = nullptr;
    TEXT_OBJECT* m_pObject = nullptr;
    QString m_sText;
    bool m_bInsideText = false;
};
