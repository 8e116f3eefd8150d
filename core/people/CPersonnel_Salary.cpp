// What a staff member asks for, whom he would work for, the words of his
// profile and his picture.
#include "core/people/CPersonnel.h"

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnelSupport.h"

#include <QDir>
#include <QFile>
#include <array>

using namespace PersonnelSupport;

namespace
{
// Scouts and assistant coaches are paid by bands of reputation (10 points a band).
int BandAmount(int reputation, const std::array<int, 10>& bands)
{
    // Clamped at both ends: 47 picks index 4, and 100 or more the last band.
    return bands[static_cast<size_t>(std::clamp(reputation / 10, 0, 9))];
}

// The demand is 90 to 109 times the band's amount: a scout of reputation 47 has 250 and asks for
// 22500 to 27250. If that is under share * low, a second draw works on this floor instead. A floor
// of 50000 gives 45000 to 54500, so the result may end slightly below it.
int BandDemand(int reputation, const std::array<int, 10>& bands, double share, double low)
{
    int demand = static_cast<int>(20 * g_Random.NextReal() + 90) * BandAmount(reputation, bands);
    if (share * low > demand)
        demand = static_cast<int>(20 * g_Random.NextReal() + 90) * (static_cast<int>(share * low) / 100);
    return demand;
}

// The href has no quotes, so target must not contain a space. The text goes in as it is, so the
// caller has to escape it.
QString StyledLink(const QString& target, const QString& size, const QString& text)
{
    return QStringLiteral("<a href=") + target +
           QStringLiteral(
               " style=\"color: %1;font-family: Rimeholt Headline; font-size: %2;text-decoration:none\">")
               .arg(QStringLiteral("#FFFFFF"), size) +
           text + QStringLiteral("</a>");
}

// The value is the index into the list, and one outside it gives an empty text. The words arrive
// untranslated, marked under "CPersonnel".
QString Word(int value, std::initializer_list<const char*> words)
{
    if (value < 0 || value >= static_cast<int>(words.size()))
        return QString();
    return PersonnelText::tr(*(words.begin() + value));
}
} // namespace

// Each call draws anew, so two calls for the same league can differ; a caller who needs a steady
// figure has to keep it.
int CPersonnel::GetSalaryDemand(const CLeague* league) const
{
    if (!LogIfNull(league, "CPersonnel::GetSalaryDemand", "League"))
        return 0;
    double low = 0, base = 0;
    if (league->m_iStaffSalaryRef > 0)
    {
        low = league->m_iStaffSalaryBase * (0.4 * g_Random.NextReal() + 0.7);
        base = league->m_iStaffSalaryRef;
    }
    else
    {
        // Without a salary reference, both figures come from a twentieth of the average budget:
        // 40000000 gives a base of 2000000 and a low of 1000000 to 1400000.
        const int average = league->GetAverageTeamBudget();
        low = (average / 20) * (0.2 * g_Random.NextReal() + 0.5);
        base = average / 20.0;
    }
    int demand = 0;
    switch (m_iRole)
    {
    case RoleManagerCoach:
    case RoleGeneralManager:
    case RoleHeadCoach:
    {
        // Reputation 90 in a league of value 1 asks for base, 45 for half of it, and a lower
        // league value raises the demand. The test for a value above 0 prevents a division by
        // zero; low is the least he asks for.
        const double value = league->GetLeagueValue();
        demand = value > 0 ? static_cast<int>(m_iReputation / (value * 90) * base) : static_cast<int>(low);
        if (low > demand)
            demand = static_cast<int>(low);
        break;
    }
    case RoleScout:
        // A scout's floor is 5 percent of low, an assistant coach's 10 percent.
        demand = BandDemand(m_iReputation, {50, 75, 100, 150, 250, 300, 450, 600, 750, 1000}, 0.05, low);
        break;
    case RoleAssistantCoach:
        demand = BandDemand(m_iReputation, {100, 150, 200, 300, 500, 750, 1000, 1500, 2000, 2500}, 0.1, low);
        break;
    default:
        return RoundMoneyUp(0);
    }
    return RoundMoneyUp(demand);
}

bool CPersonnel::WouldJoinLeague(const CLeague* league) const
{
    if (!LogIfNull(league, "CPersonnel::WouldJoinLeague", "League"))
        return false;
    const double v = league->GetLeagueValue();
    const int r = m_iReputation;
    if (v > 0.9)
        return true;
    // The less a league is worth, the lower his reputation must be for him to go there: at 0.7 a
    // reputation of 45 joins and 60 does not. Exactly 0.9 still falls under the limit of 75.
    return (v > 0.75 && r < 75) || (v > 0.6 && r < 50) || (v > 0.5 && r < 40) || (v > 0.4 && r < 35) ||
           (v <= 0.4 && r < 20);
}

QString CPersonnel::GetConfidenceText() const
{
    // The limits are exclusive and tested upwards, so 45 is already "Average" and 90 "Very High".
    const int c = m_iConfidence;
    if (c < 10)
        return PersonnelText::tr("Very Low");
    if (c < 25)
        return PersonnelText::tr("Low");
    if (c < 45)
        return PersonnelText::tr("Below Average");
    if (c < 65)
        return PersonnelText::tr("Average");
    if (c < 80)
        return PersonnelText::tr("Above Average");
    if (c < 90)
        return PersonnelText::tr("High");
    return PersonnelText::tr("Very High");
}

QString CPersonnel::GetPatienceText(bool financial) const
{
    const int value = financial ? m_iFinancialPatience : m_iPatience;
    // Two points make a word, and 18 or more share the last one: 7 / 2 gives 3, "Below Average".
    return Word(std::min(value / 2, 9),
                {QT_TRANSLATE_NOOP("CPersonnel", "Not At All"), QT_TRANSLATE_NOOP("CPersonnel", "Very Low"),
                 QT_TRANSLATE_NOOP("CPersonnel", "Low"), QT_TRANSLATE_NOOP("CPersonnel", "Below Average"),
                 QT_TRANSLATE_NOOP("CPersonnel", "Average"), QT_TRANSLATE_NOOP("CPersonnel", "Above Average"),
                 QT_TRANSLATE_NOOP("CPersonnel", "High"), QT_TRANSLATE_NOOP("CPersonnel", "Very High"),
                 QT_TRANSLATE_NOOP("CPersonnel", "Desperate"),
                 QT_TRANSLATE_NOOP("CPersonnel", "Excessively")});
}

QString CPersonnel::GetTacticAdjustmentText() const
{
    // Save writes the bare number, so reordering these words would change what existing saves say.
    // The same holds for the two lists below.
    return Word(m_iTacticAdjustment,
                {QT_TRANSLATE_NOOP("CPersonnel", "Very Defensive"),
                 QT_TRANSLATE_NOOP("CPersonnel", "Defensive"), QT_TRANSLATE_NOOP("CPersonnel", "Standard"),
                 QT_TRANSLATE_NOOP("CPersonnel", "Offensive"),
                 QT_TRANSLATE_NOOP("CPersonnel", "Very Offensive")});
}

QString CPersonnel::GetTrainingAdjustmentText() const
{
    return Word(m_iTrainingAdjustment,
                {QT_TRANSLATE_NOOP("CPersonnel", "Very Easy"), QT_TRANSLATE_NOOP("CPersonnel", "Easy"),
                 QT_TRANSLATE_NOOP("CPersonnel", "Standard"), QT_TRANSLATE_NOOP("CPersonnel", "Hard"),
                 QT_TRANSLATE_NOOP("CPersonnel", "Very Hard")});
}

QString CPersonnel::GetPlayerPreferenceText() const
{
    return Word(m_iPlayerPreference, {QT_TRANSLATE_NOOP("CPersonnel", "Neutral"),
                                      QT_TRANSLATE_NOOP("CPersonnel", "Physical Strong"),
                                      QT_TRANSLATE_NOOP("CPersonnel", "Mental Strong"),
                                      QT_TRANSLATE_NOOP("CPersonnel", "Technical Strong"),
                                      QT_TRANSLATE_NOOP("CPersonnel", "Physical-Offensive"),
                                      QT_TRANSLATE_NOOP("CPersonnel", "Physical-Defensive"),
                                      QT_TRANSLATE_NOOP("CPersonnel", "Mental-Offensive"),
                                      QT_TRANSLATE_NOOP("CPersonnel", "Mental-Defensive")});
}

QString CPersonnel::GetNameHeader() const
{
    // The arg call with several texts fills all places in one pass, so a "%1" inside a name is
    // left alone.
    const QString name =
        GetNickName().isEmpty()
            ? QStringLiteral("%1 %2").arg(GetFirstName(), GetLastName())
            : QStringLiteral("%1 \"%2\" %3").arg(GetFirstName(), GetNickName(), GetLastName());
    // The name is escaped here because StyledLink does not do it.
    return StyledLink(QStringLiteral("personal#") + QString::number(m_iId), QStringLiteral("38px"),
                      name.toHtmlEscaped());
}

bool CPersonnel::KeepPicture(const QImage& picture)
{
    if (picture.isNull() || !g_pDatabase || !g_pDatabase->StaffPicturesFolder())
        return false;
    const QDir& folder = *g_pDatabase->StaffPicturesFolder();
    const QString path = folder.filePath(GetPictureFileName(QStringLiteral(".png")));
    // The look-up tries ".jpg" first: an older picture of the same name must
    // not hide this one.
    QFile::remove(folder.filePath(GetPictureFileName(QStringLiteral(".jpg"))));
    if (!QDir().mkpath(folder.absolutePath()) || !picture.save(path, "PNG"))
    {
        LogLine(QStringLiteral("CPersonnel::KeepPicture - %1 could not be written").arg(path));
        return false;
    }
    // Reached only once the file is written; after a failure the picture held in memory stays as
    // it was.
    m_pPicture = picture;
    m_iPictureState = 1;
    return true;
}
