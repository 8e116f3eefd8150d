#pragma once

#include "ui/game/TacticsTarget.h"
#include "ui/screens/ScreenBase.h"
#include "ui/widgets/DragText.h"

#include <QList>
#include <QString>
#include <array>
#include <memory>

class BackgroundLabel;
class CPlayer;
class GroupRatingsLine;
class PositionLabel;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class ZoneLabel;

// The page both tactics screens share: the zone assignment map, the six
// tactical choices and the ice-time targets of the selected line, the club-wide
// settings and the players of the line. It works on a tactics target (a club's
// stored tactics or one side's copy in the game being played); the screen
// built on it finds the target, decides whether it may be edited and adds its
// own tabs.
class TacticsPage : public ScreenBase
{
    Q_OBJECT
public:
    // The nine combo boxes, in the order the page keeps them.
    enum Choice
    {
        ChoiceShotPass = 0,
        ChoicePullGoalie,
        ChoicePullGoalieTwo,
        ChoiceShotTargeting,
        ChoicePhysical,
        ChoiceZoneEntry,
        ChoiceCheckingEffort,
        ChoiceRiskTaking,
        ChoiceTempo,
        ChoiceCount
    };
    // The five places of the SELECTED LINE box.
    enum Place
    {
        PlaceLW = 0,
        PlaceC,
        PlaceRW,
        PlaceLD,
        PlaceRD,
        PlaceCount
    };
    static constexpr int kZones = 24;
    static constexpr int kMarkers = 6;
    static constexpr int kExtraAttacker = 5;
    // Seconds left when the goalie comes off, by row of the two pull-goalie boxes.
    static constexpr uint16_t kPullGoalieSeconds[5] = {120, 90, 60, 45, 30};
    static constexpr uint16_t kPullGoalieTwoSeconds[5] = {150, 120, 90, 75, 60};
    // Markers sharing a zone stack in this order, whatever the order they came
    // in; the later ones are made later, so they lie above.
    static constexpr int kStackOrder[kMarkers] = {3, 4, 0, 1, 2, 5};

    // The skin's style number of a zone; zones that look alike share one.
    static int ZoneStyle(int zone);

    // The zone table of a line while the club has the puck (offensive) or not.
    static int ZoneTableOf(int line, bool offensive);
    // Whether a line puts a player in a marker slot (the extra attacker always).
    static bool IsSlotShown(int line, int slot);
    // The unit list and slot behind a marker of a line; false for the extra
    // attacker and for slots the line does not use.
    static bool SlotSource(int line, int slot, CTeam::LineUnit& unit, int& index);
    // The marker slot a place of the SELECTED LINE box shows; -1 when the line hides the place.
    static int PlaceSlot(int line, int place);
    // What a marker of a line shows while its slot holds nobody.
    static QString SlotFallbackText(int line, int slot);

    // What tests and the skin reach.
    QComboBox* LineSelector() const { return m_pLineCombo; }
    QComboBox* ChoiceBox(Choice choice) const { return m_aChoices[choice]; }
    QSpinBox* IcetimeBox(bool defence) const { return defence ? m_pIcetimeDefender : m_pIcetimeForwards; }
    const QList<ZoneLabel*>& Zones() const { return m_lZones; }
    PositionLabel* Marker(int slot) const { return m_aMarkers[static_cast<size_t>(slot)]; }
    QLabel* PlaceName(int place) const { return m_aPlaceNames[static_cast<size_t>(place)]; }
    GroupRatingsLine* PlaceRatings(int place) const { return m_aPlaceRatings[static_cast<size_t>(place)]; }
    QLabel* MapNote() const { return m_pMapNote; }
    QRadioButton* DefensiveButton() const { return m_pDefensiveButton; }
    QRadioButton* OffensiveButton() const { return m_pOffensiveButton; }
    BackgroundLabel* LinesBox() const { return m_pLinesBox; }
    BackgroundLabel* TeamBox() const { return m_pTeamBox; }
    BackgroundLabel* SelectedLineBox() const { return m_pSelectedBox; }
    TacticsTarget* Target() const { return m_pTarget.get(); }
    bool IsEditable() const { return m_bEditable; }
    // The map takes drops only for an editable target and a table games read.
    bool IsMapEditable() const;
    uint16_t SelectedLine() const { return m_usSelectedLine; }
    uint16_t ActiveZone() const { return m_usActiveZone; }
    bool IsOffensive() const { return m_bOffensive; }
    uint16_t RegulationTotal() const { return m_usRegulationTotal; }

signals:
    void openLabelLink(QString link);
    void ClosePlayerPopup();

public slots:
    void SelectLineSlot(int val);
    void MovePositionLabel(USHORT pos, USHORT idTo);
    void SelectActiveZone(USHORT id);
    void SetShotPass(int val);
    void SetPhysicalInstructions(int val);
    void SetOffenseZoneEntry(int val);
    void SetPullGoalie(int val);
    void SetPullGoalieTwo(int val);
    void SetShotTargeting(int val);
    void CalculateXY(int i, USHORT num, int& x, int& y);
    void SelectIcetimeForwards();
    void SelectIcetimeDefender();
    void SetOffensiveSettings();
    void SetDefensiveSettings();
    void SetCheckingEffort(int val);
    void SetOffenseRiskTaking(int val);
    void SetTempo(int val);
    // Pointing at a marker shows nothing on these pages.
    void OpenPlayerPopupSlot(int player, bool retired = false);

protected:
    // How the two screens' pages differ.
    struct Layout
    {
        int boxTop = 33;          // the three boxes start below the tab row
        int lineListHeight = 260; // the line selector's open list
        int defencePlaceY = 72;   // the defence places' name lines
        bool inGame = false;      // short tool tips, "Defender" captions
    };

    TacticsPage(QWidget* parent, int screenType);

    // Lays the page out inside the screen's present geometry.
    void BuildPage(const Layout& layout);
    // Fills every control from the target for the selected line; writes nothing.
    void FillPage();
    // A player's name line.
    virtual QString PlaceNameText(const CPlayer& player) const;

    std::unique_ptr<TacticsTarget> m_pTarget;
    bool m_bEditable = false;
    uint16_t m_usRegulationTotal = 60;
    uint16_t m_usSelectedLine = 0;
    uint16_t m_usActiveZone = 0;
    bool m_bOffensive = true;

private:
    QComboBox* MakeChoiceRow(QWidget* box, QLabel* caption, int x, int y, int captionWidth, int boxWidth,
                             const QStringList& items);
    void StoreLineChoice(int firstSetting, Choice choice);
    void ShowChoice(Choice choice, int code);
    // Markers may be dragged and the note shows as the line's table allows.
    void UpdateMapAccess();

    Layout m_Layout;
    BackgroundLabel* m_pLinesBox = nullptr;
    BackgroundLabel* m_pTeamBox = nullptr;
    BackgroundLabel* m_pSelectedBox = nullptr;
    QComboBox* m_pLineCombo = nullptr;
    std::array<QComboBox*, ChoiceCount> m_aChoices = {};
    QSpinBox* m_pIcetimeForwards = nullptr;
    QSpinBox* m_pIcetimeDefender = nullptr;
    QLabel* m_pRink = nullptr;
    QLabel* m_pMapNote = nullptr;
    std::array<QLabel*, PlaceCount> m_aPlaceNames = {};
    std::array<GroupRatingsLine*, PlaceCount> m_aPlaceRatings = {};
    QList<ZoneLabel*> m_lZones;
    std::array<PositionLabel*, kMarkers> m_aMarkers = {};
    QRadioButton* m_pOffensiveButton = nullptr;
    QRadioButton* m_pDefensiveButton = nullptr;
};
