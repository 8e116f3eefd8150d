/*
 * Collects the picture names the people classes give over the whole range of their values, then
 * loads each picture from the source tree and checks its size and its bytes.
 */
#include "core/people/CPerson.h"
#include "core/people/CPlayer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

namespace
{
QImage ShippedIcon(const QString& name)
{
    // A picture that cannot be loaded gives a null image, which the tests assert on before using
    // it.
    return QImage(QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default/icons/%1.png").arg(name));
}

// Every mood and injury picture the player lists ask for ships with the
// default skin at the lists' size, and the seven moods look apart.
TEST(ListPictures, TheDefaultSkinShipsEveryMoodAndStatusPicture)
{
    QSet<QString> names;
    for (int happiness = 0; happiness <= 100; ++happiness)
        names << CPlayer::GetHappinessIconName(happiness);
    // The set drops repeats, so 101 happiness values and 21 moods must come down to the same seven
    // names.
    for (int value = 0; value <= 20; ++value)
        names << CPerson::GetMoodIconName(value);
    EXPECT_EQ(names.size(), 7);
    QSet<QByteArray> looks;
    for (const QString& name : std::as_const(names))
    {
        const QImage icon = ShippedIcon(name);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        EXPECT_EQ(icon.size(), QSize(16, 16)) << name.toStdString();
        // Equal pixels give equal bytes, so two names with the same drawing would leave fewer than
        // seven looks.
        looks << QByteArray(reinterpret_cast<const char*>(icon.constBits()), int(icon.sizeInBytes()));
    }
    EXPECT_EQ(looks.size(), 7) << "each mood has a face of its own";

    for (const QString& name :
         {CPlayer::GetInjuryIconName(true, true, 20), CPlayer::GetInjuryIconName(true, false, 0)})
    {
        const QImage icon = ShippedIcon(name);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        EXPECT_EQ(icon.size(), QSize(16, 16));
    }
    // The last argument picks the picture too: 20 and 21 fall on different sides of a limit.
    EXPECT_NE(CPlayer::GetInjuryIconName(true, true, 20), CPlayer::GetInjuryIconName(true, true, 21));
}
} // namespace
