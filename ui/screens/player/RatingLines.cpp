/*
 * Lists the ratings of skaters and goalies in boxes, each with its name and a function that reads
 * the value from a player. Two small templates turn attribute numbers and member getters into
 * functions of one signature, so that a page can walk through a table without knowing where a
 * value comes from. Text translates the names, and Rating brings a value into the unsigned form
 * that rating rows take.
 */
#include "ui/screens/player/RatingLines.h"

#include "core/people/CPlayer.h"

#include <QCoreApplication>
#include <algorithm>

namespace RatingLinesLocal
{
// The attribute is a template argument, so each one yields a plain function of its own that fits
// into a table.
template <int Attribute> int AttributeValue(const CPlayer& p)
{
    return p.GetAttribute(Attribute);
}

// Does the same for a getter of CPlayer; it has to be const, take nothing and return int, or the
// table entry does not compile.
template <int (CPlayer::*Composite)() const> int CompositeValue(const CPlayer& p)
{
    return (p.*Composite)();
}
} // namespace RatingLinesLocal

using namespace RatingLinesLocal;

namespace RatingLines
{
// Each position has a name with a star and one without. The strings are also the translation keys,
// so even a changed capital, as in "Left wing", needs a new translation entry.
const PositionLine kPositions[6] = {
    {QT_TRANSLATE_NOOP("RatingLines", "Goalie *"), QT_TRANSLATE_NOOP("RatingLines", "Goalie")},
    {QT_TRANSLATE_NOOP("RatingLines", "Left Defense *"), QT_TRANSLATE_NOOP("RatingLines", "Left Defense")},
    {QT_TRANSLATE_NOOP("RatingLines", "Right Defense *"), QT_TRANSLATE_NOOP("RatingLines", "Right Defense")},
    {QT_TRANSLATE_NOOP("RatingLines", "Left Wing *"), QT_TRANSLATE_NOOP("RatingLines", "Left wing")},
    {QT_TRANSLATE_NOOP("RatingLines", "Center *"), QT_TRANSLATE_NOOP("RatingLines", "Center")},
    {QT_TRANSLATE_NOOP("RatingLines", "Right Wing *"), QT_TRANSLATE_NOOP("RatingLines", "Right Wing")},
};

// The index is the box, the same as the first index of kSkaterLines.
const char* const kSkaterHeaders[BoxCount] = {QT_TRANSLATE_NOOP("RatingLines", "OFFENSIVE RATINGS"),
                                              QT_TRANSLATE_NOOP("RatingLines", "DEFENSIVE RATINGS"),
                                              QT_TRANSLATE_NOOP("RatingLines", "OTHER RATINGS")};
// Pairs with kGoalieLines in the same way.
const char* const kGoalieHeaders[BoxCount] = {QT_TRANSLATE_NOOP("RatingLines", "GOALIE RATINGS 1"),
                                              QT_TRANSLATE_NOOP("RatingLines", "GOALIE RATINGS 2"),
                                              QT_TRANSLATE_NOOP("RatingLines", "OTHER RATINGS")};

// Every box has four places. The third box has only three ratings, so its last entry has null for
// both name and reader, and a loop has to test for that before it uses them.
const RatingLine kSkaterLines[BoxCount][kLinesPerBox] = {
    {{QT_TRANSLATE_NOOP("RatingLines", "Skating"), CompositeValue<&CPlayer::GetSkatingComposite>, false,
      false},
     {QT_TRANSLATE_NOOP("RatingLines", "Shooting"), CompositeValue<&CPlayer::GetShootingComposite>, false,
      false},
     {QT_TRANSLATE_NOOP("RatingLines", "Puckhandling"), AttributeValue<CPlayer::AttrPuckhandling>, true,
      true},
     {QT_TRANSLATE_NOOP("RatingLines", "Playmaking"), CompositeValue<&CPlayer::GetPlaymakingComposite>, false,
      true}},
    {{QT_TRANSLATE_NOOP("RatingLines", "Defending"), CompositeValue<&CPlayer::GetDefendingComposite>, false,
      true},
     {QT_TRANSLATE_NOOP("RatingLines", "Faceoffs"), AttributeValue<CPlayer::AttrFaceoffs>, true, true},
     {QT_TRANSLATE_NOOP("RatingLines", "Physicality"), CompositeValue<&CPlayer::GetPhysicalityComposite>,
      false, true},
     {QT_TRANSLATE_NOOP("RatingLines", "Fighting"), AttributeValue<CPlayer::AttrFighting>, true, true}},
    {{QT_TRANSLATE_NOOP("RatingLines", "Conditioning"), CompositeValue<&CPlayer::GetConditioningComposite>,
      false, true},
     {QT_TRANSLATE_NOOP("RatingLines", "Character"), CompositeValue<&CPlayer::GetCharacterComposite>, false,
      true},
     {QT_TRANSLATE_NOOP("RatingLines", "Hockey Sense"), CompositeValue<&CPlayer::GetHockeySenseComposite>,
      false, true},
     {nullptr, nullptr, false, false}},
};

// The boxes hold three, four and two ratings, so empty entries occur in the first box too, at
// [0][3], and at [2][2] and [2][3]. "Skating" reads a single attribute here, while the skater line
// of the same name reads a composite.
const RatingLine kGoalieLines[BoxCount][kLinesPerBox] = {
    {{QT_TRANSLATE_NOOP("RatingLines", "Skating"), AttributeValue<CPlayer::AttrGSkating>, true, true},
     {QT_TRANSLATE_NOOP("RatingLines", "Technique"), CompositeValue<&CPlayer::GetTechniqueComposite>, true,
      true},
     {QT_TRANSLATE_NOOP("RatingLines", "Positioning"),
      CompositeValue<&CPlayer::GetGoaliePositioningComposite>, true, true},
     {nullptr, nullptr, false, false}},
    {{QT_TRANSLATE_NOOP("RatingLines", "Reflexes"), AttributeValue<CPlayer::AttrReflexes>, true, true},
     {QT_TRANSLATE_NOOP("RatingLines", "Rebounds"), AttributeValue<CPlayer::AttrRebound>, true, true},
     {QT_TRANSLATE_NOOP("RatingLines", "High Shots"), CompositeValue<&CPlayer::GetHighShotsComposite>, false,
      true},
     {QT_TRANSLATE_NOOP("RatingLines", "Low Shots"), AttributeValue<CPlayer::AttrLowShots>, true, true}},
    {{QT_TRANSLATE_NOOP("RatingLines", "Conditioning"),
      CompositeValue<&CPlayer::GetGoalieConditioningComposite>, false, true},
     {QT_TRANSLATE_NOOP("RatingLines", "Character"), CompositeValue<&CPlayer::GetGoalieCharacterComposite>,
      false, true},
     {nullptr, nullptr, false, false},
     {nullptr, nullptr, false, false}},
};

// The context has to be the one used in the QT_TRANSLATE_NOOP marks above; under another one the
// lookup would not find them and would return the source text.
QString Text(const char* text)
{
    return QCoreApplication::translate("RatingLines", text);
}

// A negative value becomes 0, as the cast alone would turn -1 into 65535. RatingBarRow::Fill draws
// a true value of 0 as the empty bar.
uint16_t Rating(int value)
{
    return static_cast<uint16_t>(std::max(0, value));
}
} // namespace RatingLines
