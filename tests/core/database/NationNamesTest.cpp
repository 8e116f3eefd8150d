#include "tools/world/ShippedWorldPlaces.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace
{
// The nation names a translation file gives, by their English name.
QHash<QString, QString> TranslatedNations(const char* file)
{
    QHash<QString, QString> names;
    // The build folder's "tests" leads back to the sources.
    const QString sources =
        QFileInfo(QStringLiteral(RIMEHOLT_SOURCE_DIR "/tests")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    QFile ts(sources + QStringLiteral("/data/languages/") + QLatin1String(file));
    if (!ts.open(QIODevice::ReadOnly))
        return names;
    QXmlStreamReader xml(&ts);
    QString context, source;
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && context == QLatin1String("CNation"))
            names.insert(source, xml.readElementText());
    }
    if (xml.hasError())
        names.clear();
    return names;
}
} // namespace

// Every nation of the shipped world reads in German and in French where the
// game shows a nation's name ("The United States" stood in English).
TEST(NationNames, EveryShippedNationIsNamedInGermanAndFrench)
{
    for (const char* file : {"rimeholt_de.ts", "rimeholt_fr.ts"})
    {
        const QHash<QString, QString> names = TranslatedNations(file);
        ASSERT_GT(names.size(), 100) << file;
        QStringList missing;
        for (const ShippedNation& nation : ShippedNations())
            if (names.value(QString::fromUtf8(nation.name)).isEmpty())
                missing << QString::fromUtf8(nation.name);
        EXPECT_TRUE(missing.isEmpty()) << file << ": " << missing.join(QStringLiteral(", ")).toStdString();
    }
}
