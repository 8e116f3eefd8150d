#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <array>

class CPlayer;
class QWidget;

// The editors of the player editor by object name, and the player values
// behind them: the page builds, fills and saves each one from these tables.
namespace PlayerEditFields
{
constexpr const char* kFirstName = "_FirstName";
constexpr const char* kLastName = "_LastName";
constexpr const char* kNickName = "_NickName";
constexpr const char* kCity = "_City";
constexpr const char* kNationOne = "_NationOneCombo";
constexpr const char* kNationTwo = "_NationTwoCombo";
constexpr const char* kHeight = "_Height";
constexpr const char* kWeight = "_Weight";
constexpr const char* kRightHander = "_RightHander";
constexpr const char* kContentment = "_Contentment";
constexpr const char* kReputation = "_Reputation";
constexpr const char* kTermination = "_TerminationClause";
constexpr const char* kNoTrade = "_NTC";
constexpr const char* kNoMovement = "_NMC";

constexpr int kContractRows = 14;
// The boxes cover what the records can hold, so showing a value never cuts it.
constexpr int kSalaryMaximum = 999999999;
constexpr int kBodyMaximum = 65535;
constexpr int kNaturalRating = 20;
constexpr int kAttributeMaximum = 20;
constexpr int kPotentialMaximum = 1000;
constexpr int kInjuryPronenessMaximum = 200;

// "_Year%1", "_Major%1" or "_Minor%1" of row k (from 1), "_Rights_%1" of a league.
QString YearName(int k);
QString SalaryName(int k, bool minors);
QString RightsName(int league);

struct PositionRow
{
    const char* caption;
    const char* name;
};
extern const std::array<PositionRow, 6> kPositionRows;

// A rating value of the attributes page: an attribute (0 and up, as
// CPlayer::Attribute) or one of these.
enum Field : int
{
    FieldInjuryProneness = -1,
    FieldOffensivePotential = -2,
    FieldDefensivePotential = -3,
    FieldGoaliePotential = -4,
};
struct AttributeRow
{
    const char* caption = nullptr;
    const char* name = nullptr;
    int field = 0;
    int maximum = kAttributeMaximum;
};
struct AttributePanel
{
    const char* title;
    int column;
    bool lower;
    std::array<AttributeRow, 12> rows; // ends at the first row without a name
};
extern const std::array<AttributePanel, 6> kAttributePanels;

int ReadField(const CPlayer& player, int field);
void WriteField(CPlayer& player, int field, int value);

// What an editor holds, in one comparable form; a list without a current
// entry holds nothing (an invalid value).
QVariant ValueOf(const QWidget* widget);

// What an editor page's fields (objects named "_...") held when the page was
// filled, so that a save writes back only what the user changed.
class LoadedValues
{
public:
    void Remember(const QWidget& page);
    QVariant Loaded(const QString& name) const { return m_Values.value(name); }
    static QVariant Current(const QWidget& page, const QString& name);
    // The field holds a value, and another than it was filled with.
    bool Changed(const QWidget& page, const QString& name) const;

private:
    QHash<QString, QVariant> m_Values;
};
} // namespace PlayerEditFields
