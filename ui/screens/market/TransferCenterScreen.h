#pragma once

#include "ui/screens/market/MarketListScreen.h"

#include <QPixmap>
#include <QString>

class CLeague;
class HistoryEntry;
class PlayerTabBar;
class QLabel;
class QPushButton;
class Table;

// FREE AGENTS CENTER: the free agents of the manager's league in pages of a
// hundred, his club's open contract offers, the league's latest signings and
// the club's money for free agency. While days are simulated in the offseason
// it is the page the manager watches, with a small animation and the free
// agent list frozen.
class TransferCenterScreen : public MarketListScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 54;
    static constexpr int kAnimationFrames = 15;
    // At the start of a run the list holds only this many players beyond 30.
    static constexpr int kStartSimLimit = 30;

    TransferCenterScreen(QWidget* parent, bool start_sim = false);
    TransferCenterScreen(const HistoryEntry& entry, QWidget* parent);
    ~TransferCenterScreen() override;

    void SaveHistoryEntry() override;
    QMenu* BuildContextMenu() override;
    QMenu* BuildOffersMenu();

    PlayerTabBar* Tabs() const { return m_pTabs; }
    Table* OffersList() const { return m_pOffers; }
    Table* SigningsList() const { return m_pSignings; }
    QLabel* Animation() const { return m_pAnimation; }
    QPushButton* FilterButton() const { return m_pFilter; }
    // "Press ESC or click to stop sim!", shown while a run is on the centre.
    QPushButton* StopButton() const { return m_pStopButton; }
    int AnimationFrame() const { return m_sAnimFrame; }
    // The picture file of an animation frame: "01.png" to "15.png".
    static QString FrameFileName(int frame);
    // The free agents the centre lists: every player without a club passing
    // the filter, or, at the start of a run, at most 31 the league may sign now.
    static QList<CPlayer*> FreeAgents(const CLeague* league, bool startSim);

signals:
    void openTransferSummaryScreen(bool hist = false);

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerTwoSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerThreeSlot(QTreeWidgetItem* item, int column);
    void openContextMenuOffers();
    void RemoveOfferSlot();
    void UpdateTransferCenter(QString step);
    void UpdateTransferCenterTables();
    void changeTab(int value);
    void StopSim();

private:
    void BuildLayout();
    void FillSignings(const CLeague* league);
    void FillOffers();
    void FillFinances(const CLeague* league);

    int m_iTeamId = -1;
    CTeam* m_pTeam = nullptr;
    uint16_t m_sPage = 0;
    bool m_bTablesOnly = false;
    bool m_bStartSim = false;
    bool m_bKeepSort = false;
    int m_iPlayerRow = 0;
    int m_iSigningRow = 0;
    bool m_bSimControlsPending = true;
    uint16_t m_sAnimFrame = 1;
    QString m_sAnimFolder;
    // The frames, read once at the first step of a run.
    QList<QPixmap> m_Frames;

    PlayerTabBar* m_pTabs = nullptr;
    Table* m_pOffers = nullptr;
    Table* m_pSignings = nullptr;
    QMenu* m_pOffersMenu = nullptr;
    QLabel* m_pAnimation = nullptr;
    QPushButton* m_pStopButton = nullptr;
    QPushButton* m_pFilter = nullptr;
    QPushButton* m_pTabAgents = nullptr;
    QPushButton* m_pTabSummary = nullptr;
};
