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

// The skin's sheet as the game applies it, its picture paths filled in.
QString DefaultSheet()
{
    const QString skin = QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default");
    QFile qss(skin + QStringLiteral("/default.qss"));
    if (!qss.open(QIODevice::ReadOnly))
        return QString();
    QString sheet = QString::fromUtf8(qss.readAll());
    CSettings::FillSkinPath(sheet, skin);
    return sheet;
}
} // namespace

TEST(SkinSheet, TheDefaultSheetParsesWhole)
{
    const QString sheet = DefaultSheet();
    ASSERT_FALSE(sheet.isEmpty());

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

// A bottom-bar button of the offer and trade pages that cannot be pressed yet
// (SUBMIT OFFER before the player has answered) must not look like one that can.
TEST(SkinSheet, DisabledBottomBarButtonsLookOutOfReach)
{
    const QString sheet = DefaultSheet();
    ASSERT_FALSE(sheet.isEmpty());

    for (const char* name : {"action", "action2"})
    {
        QWidget page;
        page.setStyleSheet(sheet);
        auto* ready = new QPushButton(QStringLiteral("SUBMIT OFFER"), &page);
        auto* waiting = new QPushButton(QStringLiteral("SUBMIT OFFER"), &page);
        for (QPushButton* button : {ready, waiting})
        {
            button->setObjectName(QString::fromLatin1(name));
            button->resize(140, 25);
        }
        waiting->setEnabled(false);
        // A corner pixel inside the border shows the button's face, clear of its text.
        const QColor readyFace = ready->grab().toImage().pixelColor(4, 4);
        const QColor waitingFace = waiting->grab().toImage().pixelColor(4, 4);
        EXPECT_NE(readyFace, waitingFace) << name << " " << readyFace.name().toStdString();
    }
}
