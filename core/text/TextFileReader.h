#pragma once

#include <QString>

class QByteArray;
class TEXT_CATEGORY;
class TEXT_OBJECT;
class TextEngine;

// Reads the elements of a text-template document into an engine. Lives only
// while a file is being loaded.
class TextFileReader
{
public:
    explicit TextFileReader(TextEngine& engine) : m_Engine(engine) {}

    // Reads until the end of the document or the first XML error; what was read
    // before an error stays, and the error is logged with the source name.
    void Read(const QByteArray& data, const QString& sourceName);

private:
    void StartElement(const class QXmlStreamReader& xml);
    void EndElement(const QStringView name);
    TEXT_OBJECT* FindObjectById(int id) const;

    TextEngine& m_Engine;
    TEXT_CATEGORY* m_pCategory = nullptr;
    TEXT_OBJECT* m_pObject = nullptr;
    QString m_sText;
    bool m_bInsideText = false;
};
