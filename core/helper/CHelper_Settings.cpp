/*
 * Writes one value to the application's QSettings store; an empty key or a value with empty text
 * is skipped, leaving the stored one.
 */
#include "core/helper/CHelper.h"

#include "core/database/PlatformFolders.h"

#include <QSettings>
#include <QVariant>

void CHelper::WriteSettingsValue(const QString& key, const QVariant& value) const
{
    if (key.isEmpty() || value.toString().isEmpty())
        return;
    QSettings store(PlatformFolders::OrganisationName(), PlatformFolders::ApplicationName());
    store.setValue(key, value);
}
