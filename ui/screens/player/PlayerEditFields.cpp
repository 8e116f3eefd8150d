/*
 * Ties the player editor's widgets to the player values behind them, using the widgets' object
 * names as keys. The tables give caption, name and field code for each rating, and ReadField and
 * WriteField turn a code into the matching player member or attribute. ValueOf reduces any
 * supported editor to one comparable value. LoadedValues records those values by name once a page
 * is filled and later compares the widgets with the record, so Remember has to run after the fill
 * and before Changed is asked.
 */
#include "ui/screens/player/PlayerEditFields.h"

#include "core/people/CPlayer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtGlobal>

namespace PlayerEditFields
{
QString YearName(int k)
{
    // Rows count from 1, so the first salary row is "_Year1" while its contract slot is 0.
    return QStringLiteral("_Year%1").arg(k);
}

QString SalaryName(int k, bool minors)
{
    return (minors ? QStringLiteral("_Minor%1") : QStringLiteral("_Major%1")).arg(k);
}

QString RightsName(int league)
{
    // The number is the league's index in the league records, not its row on the page.
    return QStringLiteral("_Rights_%1").arg(league);
}

// The index is the position number that the page passes to the player, so the order must not
// change: entry 0 is the goalie and entry 4 the center.
const std::array<PositionRow, 6> kPositionRows = {{
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "Goalie"), "_PosGoalie"},
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "Left Defender"), "_PosLeftDefender"},
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "Right Defender"), "_PosRightDefender"},
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "Left Wing"), "_PosLeftWing"},
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "Center"), "_PosCenter"},
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "Right Wing"), "_PosRightWing"},
}};

// Leaves the maximum at its default of 20. Each name must start with an underscore, or Remember
// passes the editor over, and must be unique on the page: goalie passing is "_GPassing" because
// "_Passing" is taken, and a lookup by name finds just one widget.
#define ROW(caption, name, field)                                                                            \
    {                                                                                                        \
        QT_TRANSLATE_NOOP("PlayerEditScreen", caption), name, field                                          \
    }
// Potentials run to 1000, so their rows must override the default maximum; with 20 the box would
// cut the stored value.
#define POTENTIAL(caption, name, field)                                                                      \
    {                                                                                                        \
        QT_TRANSLATE_NOOP("PlayerEditScreen", caption), name, field, kPotentialMaximum                       \
    }

// Coachability is a hidden personality value and Ambition a mental one: each
// editor carries the name of the value it edits.
const std::array<AttributePanel, 6> kAttributePanels = {{
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "HIDDEN ATTRIBUTES"),
     0,
     false,
     {{ROW("Injury Proneness", "_InjuryProneness", FieldInjuryProneness),
       ROW("Big Games", "_BigGames", CPlayer::AttrBigGames),
       ROW("Consistency", "_Consistency", CPlayer::AttrConsistency),
       ROW("Adaptability", "_Adaptability", CPlayer::AttrAdaptability),
       ROW("Greed", "_Greed", CPlayer::AttrGreed), ROW("Loyalty", "_Loyalty", CPlayer::AttrLoyalty),
       ROW("Coachability", "_Coachability", CPlayer::AttrCoachability),
       ROW("Sportmanship", "_Sportmanship", CPlayer::AttrSportmanship),
       ROW("Aging", "_Aging", CPlayer::AttrAging),
       ROW("Pass/Shoot Tendency", "_PassShootTendency", CPlayer::AttrPassShootTendency)}}},
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "MENTAL ATTRIBUTES"),
     0,
     true,
     {{ROW("Aggression", "_Aggression", CPlayer::AttrAggression),
       ROW("Bravery", "_Bravery", CPlayer::AttrBravery),
       ROW("Determination", "_Determination", CPlayer::AttrDetermination),
       ROW("Teamplayer", "_Teamplayer", CPlayer::AttrTeamplayer),
       ROW("Leadership", "_Leadership", CPlayer::AttrLeadership),
       ROW("Ambition", "_Ambition", CPlayer::AttrAmbition),
       ROW("Temperament", "_Temperament", CPlayer::AttrTemperament),
       ROW("Mental Toughness", "_MentalToughness", CPlayer::AttrMentalToughness),
       ROW("Goalie Stamina", "_Goalie Stamina", CPlayer::AttrGoalieStamina)}}},
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "PHYSICAL ATTRIBUTES"),
     1,
     false,
     {{ROW("Acceleration", "_Acceleration", CPlayer::AttrAcceleration),
       ROW("Agility", "_Agility", CPlayer::AttrAgility), ROW("Balance", "_Balance", CPlayer::AttrBalance),
       ROW("Speed", "_Speed", CPlayer::AttrSpeed), ROW("Stamina", "_Stamina", CPlayer::AttrStamina),
       ROW("Strength", "_Strength", CPlayer::AttrStrength),
       ROW("Fighting", "_Fighting", CPlayer::AttrFighting)}}},
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "OFFENSIVE ATTRIBUTES"),
     1,
     true,
     {{POTENTIAL("Offensive Potential", "_OffensivePotential", FieldOffensivePotential),
       ROW("Screening", "_Screening", CPlayer::AttrScreening),
       ROW("Getting Open", "_GettingOpen", CPlayer::AttrGettingOpen),
       ROW("Passing", "_Passing", CPlayer::AttrPassing),
       ROW("Puckhandling", "_Puckhandling", CPlayer::AttrPuckhandling),
       ROW("Shooting Accuracy", "_ShootingAccuracy", CPlayer::AttrShootingAccuracy),
       ROW("Shooting Range", "_ShootingRange", CPlayer::AttrShootingRange),
       ROW("Offensive Read", "_Offensive Read", CPlayer::AttrOffensiveRead)}}},
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "DEFENSIVE ATTRIBUTES"),
     2,
     false,
     {{POTENTIAL("Defensive Potential", "_DefensivePotential", FieldDefensivePotential),
       ROW("Checking", "_Checking", CPlayer::AttrChecking), ROW("Hitting", "_Hitting", CPlayer::AttrHitting),
       ROW("Positioning", "_Positioning", CPlayer::AttrPositioning),
       ROW("Pokechecking", "_Pokechecking", CPlayer::AttrPokechecking),
       ROW("Shot Blocking", "_ShotBlocking", CPlayer::AttrShotBlocking),
       ROW("Faceoffs", "_Faceoffs", CPlayer::AttrFaceoffs),
       ROW("Defensive Read", "_DefensiveRead", CPlayer::AttrDefensiveRead)}}},
    {QT_TRANSLATE_NOOP("PlayerEditScreen", "GOALIE ATTRIBUTES"),
     2,
     true,
     {{POTENTIAL("Goalie Potential", "_GoaliePotential", FieldGoaliePotential),
       ROW("Blocker", "_Blocker", CPlayer::AttrBlocker), ROW("Glove", "_Glove", CPlayer::AttrGlove),
       ROW("Passing", "_GPassing", CPlayer::AttrGPassing),
       ROW("Poke Check", "_PokeCheck", CPlayer::AttrGPokecheck),
       ROW("Positioning", "_GPositioning", CPlayer::AttrGPositioning),
       ROW("Rebound", "_Rebound", CPlayer::AttrRebound), ROW("Recovery", "_Recovery", CPlayer::AttrRecovery),
       ROW("Puckhandling", "_GPuckhandling", CPlayer::AttrGPuckhandling),
       ROW("Low Shots", "_LowShots", CPlayer::AttrLowShots),
       ROW("Reflexes", "_Reflexes", CPlayer::AttrReflexes),
       ROW("Skating", "_Skating", CPlayer::AttrGSkating)}}},
}};

#undef ROW
#undef POTENTIAL

int ReadField(const CPlayer& player, int field)
{
    // The special codes are negative and attributes start at 0, so one int can name either without
    // overlap.
    switch (field)
    {
    case FieldInjuryProneness:
        return player.m_iInjuryProneness;
    case FieldOffensivePotential:
        return player.m_iOffensivePotential;
    case FieldDefensivePotential:
        return player.m_iDefensivePotential;
    case FieldGoaliePotential:
        return player.m_iGoaliePotential;
    default:
        // A code outside the attribute range reads as 0, which can't be told from an attribute
        // that really is 0.
        return field >= 0 && field < CPlayer::AttrCount ? player.GetAttribute(field) : 0;
    }
}

void WriteField(CPlayer& player, int field, int value)
{
    switch (field)
    {
    case FieldInjuryProneness:
        // The value is in tenths, the same unit ValueOf returns for the decimal box: 7.5 on the
        // page arrives here as 75.
        player.m_iInjuryProneness = static_cast<uint16_t>(value);
        break;
    case FieldOffensivePotential:
        player.m_iOffensivePotential = value;
        break;
    case FieldDefensivePotential:
        player.m_iDefensivePotential = value;
        break;
    case FieldGoaliePotential:
        player.m_iGoaliePotential = value;
        break;
    default:
        // Unknown codes are ignored without a sign to the caller. The cast keeps 16 bits, so
        // values have to be within 0 to 65535; the attribute boxes stop at 20.
        if (field >= 0 && field < CPlayer::AttrCount)
            player.SetAttribute(field, static_cast<uint16_t>(value));
        break;
    }
}

// A null widget is allowed: each qobject_cast then gives null and the result is an invalid value.
QVariant ValueOf(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    // Converts the shown decimal back to stored tenths. Rounding matters because a decimal such as
    // 7.3 has no exact binary form, and truncating the product could lose a tenth.
    if (const auto* box = qobject_cast<const QDoubleSpinBox*>(widget))
        return qRound(box->value() * 10.0);
    if (const auto* box = qobject_cast<const QSpinBox*>(widget))
        return box->value();
    if (const auto* check = qobject_cast<const QCheckBox*>(widget))
        return check->isChecked();
    // Returns the entry's data rather than its index, because the lists are sorted by text and an
    // index says nothing about the record. The explicit test keeps "no entry" apart from an entry
    // whose data is -1.
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentIndex() < 0 ? QVariant() : combo->currentData();
    return QVariant();
}
} // namespace PlayerEditFields

void PlayerEditFields::LoadedValues::Remember(const QWidget& page)
{
    // Drops the values of the player shown before, so a comparison can't run against them.
    m_Values.clear();
    // The search goes through all levels below the page, so editors on sub-pages are included.
    // Labels and buttons with such names are stored with an invalid value and therefore do not
    // count as changed.
    for (QWidget* widget : page.findChildren<QWidget*>())
        if (widget->objectName().startsWith(QLatin1Char('_')))
            m_Values.insert(widget->objectName(), ValueOf(widget));
}

QVariant PlayerEditFields::LoadedValues::Current(const QWidget& page, const QString& name)
{
    // A name without a widget yields null, which ValueOf turns into an invalid value.
    return ValueOf(page.findChild<QWidget*>(name));
}

bool PlayerEditFields::LoadedValues::Changed(const QWidget& page, const QString& name) const
{
    // A list that had no entry and now has one counts as changed, since a valid value differs from
    // an invalid one. The reverse does not count, and neither does a missing widget. A name that
    // was not remembered compares as invalid, so any valid value there is a change.
    const QVariant now = Current(page, name);
    return now.isValid() && now != m_Values.value(name);
}
