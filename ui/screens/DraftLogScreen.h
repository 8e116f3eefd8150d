#pragma once

#include "ui/screens/DraftRef.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"

#include <cstdint>

class CDraft;
class CLeague;
class HistoryEntry;
class PlayerTable;
class QComboBox;
class QLabel;
class QTreeWidgetItem;

// The draft log: every player, active or retired, taken in one draft in one
// season, with the draft information, skater statistics or goalie statistics
// columns of the player list. It changes no record; a click opens the
// player's page (the retired player's page for a retired one).
class DraftLogScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 49;

    using Ref = DraftRef;

    // The log of the draft it is opened for.
    DraftLogScreen(QWidget* parent, DraftRef draft);
    DraftLogScreen(const HistoryEntry& entry, QWidget* parent);
    ~DraftLogScreen() override;

    void SaveHistoryEntry() override;
    QVariant ShownRef() const override
    {
        return QVariant::fromValue(DraftRef{m_iDraftId, int(m_usLeagueId)});
    }

    PlayerTable* List() const { return m_pList; }
    QComboBox* SeasonBox() const { return m_pSeasonBox; }
    QComboBox* SetBox() const { return m_pSetBox; }
    uint16_t Season() const { return m_usSeason; }

signals:
    void openContractOfferScreen(int playerId);
    void openPlayerInfoScreen(PlayerRef player);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void TableContentSlot(int number);
    void TableSetSlot(int number);

private:
    void BuildPage();
    // The seasons of the league, each with the year its draft records carry,
    // and the entry of m_usSeason chosen.
    void FillSeasonBox();

    int m_iDraftId = -1;
    uint16_t m_usLeagueId = 0;
    int m_iRow = 0;
    uint16_t m_usSeason = 0;
    uint16_t m_usColumnSet = 0;

    CLeague* m_pLeague = nullptr;
    CDraft* m_pDraft = nullptr;
    PlayerTable* m_pList = nullptr;
    QComboBox* m_pSeasonBox = nullptr;
    QComboBox* m_pSetBox = nullptr;
    QLabel* m_pNumberLabel = nullptr;
};
