#pragma once

#include "ui/screens/ScreenBase.h"

class QTableWidget;

// Who made the game and where its data comes from: three lists under a title
// bar, with BACK to the start screen. Nothing of it goes into the history.
class CreditsScreen : public ScreenBase
{
    Q_OBJECT
public:
    explicit CreditsScreen(QWidget* parent);

    void SaveHistoryEntry() override {}

    QTableWidget* MakersList() const { return m_pMakers; }
    QTableWidget* NoticeList() const { return m_pNotices; }
    QTableWidget* ResearchList() const { return m_pResearch; }

signals:
    void openStartScreen();

public slots:
    void updateScreen() override;

private:
    void BuildLayout();

    QTableWidget* m_pMakers = nullptr;
    QTableWidget* m_pNotices = nullptr;
    QTableWidget* m_pResearch = nullptr;
};
