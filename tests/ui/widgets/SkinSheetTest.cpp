#include "core/database/CSettings.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

// The default skin's style sheet is one file that every screen adds rules to:
// one rule left open makes Qt drop the whole sheet, and the game shows
// unstyled screens.
namespace
{
QStringList g_Warnings;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_Warnings << message;
}
} // namespace

TEST(SkinSheet, TheDefaultSheetParsesWhole)
{
    const QString skin = QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default");
    QFile qss(skin + QStringLiteral("/default.qss"));
    ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
    QString sheet = QString::fromUtf8(qss.readAll());
    CSettings::FillSkinPath(sheet, skin);

    QWidget box;
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(QStringLiteral("Standings"), &box));
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &box));

    g_Warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    box.setStyleSheet(sheet);
    box.ensurePolished();
    for (QWidget* child : box.findChildren<QWidget*>())
        child->ensurePolished();
    qInstallMessageHandler(previous);

    for (const QString& warning : g_Warnings)
        EXPECT_FALSE(warning.contains(QStringLiteral("Could not parse"))) << warning.toStdString();
}
