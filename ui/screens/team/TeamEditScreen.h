#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/player/PlayerEditFields.h"

#include "ui/screens/ScreenBase.h"

#include <QColor>
#include <QHash>
#include <QVariant>
#include <array>
#include <cstdint>

class CDraft;
class CLeague;
class CTeam;
class HistoryEntry;
class QCompleter;
class QLabel;
class Table;

// The commissioner's editor of the selected club: its names, home, colours,
// arena and the owners of its draft picks. Edits stay in the widgets (and the
// picked colours) until SAVE CHANGES; the save writes back what the user
// changed.
class TeamEditScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 21;
    // The three colours of a club, in the order of their rows.
    enum ColourSlot : uint16_t
    {
        ColourPrimary = 0,
        ColourSecondary = 1,
        ColourText = 2
    };
    // The pick rows cover this many seasons from the first whose draft is
    // still to come.
    static constexpr int kPickSeasons = 3;

    // The editor of the club it is opened for; the club the top bar chooses
    // opens an editor of its own.
    using Ref = ClubRef;
    TeamEditScreen(QWidget* parent, ClubRef club);
    // Restored from the history, the editor shows the club of its entry.
    TeamEditScreen(const HistoryEntry& entry, QWidget* parent);
    ~TeamEditScreen() override;

    // [team index]
    void SaveHistoryEntry() override;

    int GetTeamId() const { return m_iTeamId; }
    QVariant ShownRef() const override { return QVariant::fromValue(ClubRef{m_iTeamId}); }
    QColor GetPendingColour(int slot) const { return m_aPendingColours.at(slot); }
    Table* GetDraftTable(bool second) const { return second ? m_pSecondDraftTable : m_pFirstDraftTable; }

    // The first season of the draft's pick rows: its year, or the next one
    // once its day has passed or the draft of today has been held.
    static int FirstPickSeason(const CDraft& draft);

signals:
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void BackSlotClicked();
    void NextSlotClicked();
    void openColorPickerDialog(QColor color);

public slots:
    void updateScreen() override;
    void updateArena();
    void saveSlot();
    void setArena(int val);
    void setPrimaryColor();
    void setSecondaryColor();
    void setThirdColor();
    void colorSelected(QColor color);

private:
    void BuildPage();
    void BuildDetails();
    void BuildArena();
    void FillDraftTable(Table* table, const CDraft* draft, bool second);
    void SaveDraftOwners(const CDraft* draft, bool second);
    void PickColour(uint16_t slot);
    void PaintSwatch(int slot, const QColor& colour);
    void RememberLoadedValues();
    bool Changed(const QString& name) const;
    QVariant Current(const QString& name) const;

    int m_iTeamId = -1;
    int m_iPendingArena = -1;
    CTeam* m_pTeam = nullptr;
    CLeague* m_pLeague = nullptr;
    CDraft* m_pFirstDraft = nullptr;
    CDraft* m_pSecondDraft = nullptr;
    QCompleter* m_pCityCompleter = nullptr;
    Table* m_pFirstDraftTable = nullptr;
    Table* m_pSecondDraftTable = nullptr;
    std::array<QLabel*, 3> m_apSwatches = {};
    uint16_t m_iPendingColourSlot = ColourPrimary;
    std::array<QColor, 3> m_aPendingColours;
    QLabel* m_pSubBar = nullptr;
    QLabel* m_pBottomBar = nullptr;
    // What the last refresh put into each named editor.
    PlayerEditFields::LoadedValues m_Loaded;
};
