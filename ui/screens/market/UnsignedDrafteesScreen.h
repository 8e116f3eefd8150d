#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/market/MarketListScreen.h"

class HistoryEntry;

// UNSIGNED DRAFTEES: the players whose rights in the club's league the club
// holds but who play under no contract of it, with every market list action.
class UnsignedDrafteesScreen : public MarketListScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 48;

    using Ref = ClubRef;

    // The club's unsigned draftees.
    UnsignedDrafteesScreen(QWidget* parent, ClubRef club, int listKind = -1);
    UnsignedDrafteesScreen(const HistoryEntry& entry, QWidget* parent);
    ~UnsignedDrafteesScreen() override;

    void SaveHistoryEntry() override;
    QVariant ShownRef() const override { return QVariant::fromValue(ClubRef{m_iTeamId}); }
    // The club's unsigned rights players, in player-list order.
    static QList<CPlayer*> Draftees(const CTeam* club);

signals:
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

private:
    void BuildForm();

    int m_iTeamId = -1;
    int m_iListKind = -1;
    int m_iPlayerRow = 0;
    int m_iSpareOne = -1;
    uint16_t m_usSpare = 0;
    int m_iSpareTwo = 0;
};
