#pragma once

#include "core/transactions/NewsAnswers.h"

#include "ui/screens/PlayerRef.h"
#include "ui/screens/TradeOfferRef.h"
#include "ui/screens/manager/ManagerScreenFrame.h"
#include "ui/screens/news/NewsInbox.h"

class CMessage;
class CMessageLink;
class CPersonnel;
class CTeam;
class CTradeOffer;
class HistoryEntry;
class QAction;
class QButtonGroup;
class QComboBox;
class QDate;
class QMenu;
class QTreeWidgetItem;

// The manager's own inbox: the messages linked to him, his news
// subscriptions, and the answers to the messages that wait for his decision
// (trade and transfer proposals, offer sheets, compensation, job offers,
// scouting reports, contract talks).
class ManagerNewsScreen : public ManagerTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 10;

    // The answers of the respond menu, carried as each action's data.
    enum Answer
    {
        AnswerComplete = 0,
        AnswerReject = 1,
        AnswerDiscuss = 2,
        AnswerMatch = 4,
        AnswerDontMatch = 5,
        AnswerNegotiateJob = 6,
        AnswerRejectJob = 7,
        AnswerNegotiateContract = 8,
        AnswerNewAssignment = 9,
        AnswerPayCompensation = 10,
        AnswerWithdrawOffer = 11,
    };

    ManagerNewsScreen(QWidget* parent, int message);
    ManagerNewsScreen(const HistoryEntry& entry, QWidget* parent);
    ~ManagerNewsScreen() override;

    void SaveHistoryEntry() override;
    NewsInbox& Inbox() { return m_Inbox; }
    // Empties the respond menu and fills it for the selected message; the
    // refresh calls it, tests trigger its actions.
    QMenu* BuildRespondMenu();
    QMenu* RespondMenu() const { return m_pMenu; }
    int MenuOffset() const { return m_iMenuOffset; }
    // Tests look at the menu as it would be shown without running it.
    void SetMenuShown(bool shown) { m_bShowMenu = shown; }

signals:
    void openContractOfferScreen(int playerId);
    void openTradeOfferScreen(TradeOfferRef offer);
    void openDoneDialog(int reason);
    void updateOfficeScreen();
    void openHelpDialog(int page);
    void openAddScoutJobDialog(int scout);

public slots:
    void updateScreen() override;
    void reloadNewsScreen() { updateScreen(); }
    void changeNewsItem(QTreeWidgetItem* item, int column);
    void newsFilterSlot(int iNumber);
    void readAllMessages();
    void deleteAllMessages();
    void deleteMessage();
    void showInfoLabel(int player);
    void closeScreen();
    void respondToMessage(QAction* action);
    void openRespondMenu();
    void subscriptionsFilterSlot(int level);
    void changeSubsciptions(int id);
    // "Post on Microblog": links the manager's microblog account in the
    // browser (once) and asks for the status to post.
    void startMicroblog();

private:
    void BuildLayout();
    void BuildSubscriptions(int top);
    void BuildMicroblog(int top);
    void ShowSubscriptions(const CPersonnel* manager);
    // The answers the message's request offers the manager through its link.
    void FillRespondMenu(const CMessage& message, const CMessageLink& link);
    // The answer ends the message's wait.
    void CloseAnswer(bool refresh);
    // The engine's answer to the message, its refusal shown; true when given.
    bool GiveAnswer(const CMessage& message, NewsAnswers::Answer answer);

    // The inbox shows the manager's own news, whatever club is in view; the
    // entry keeps its first value for the entries already laid out.
    int m_iClubSlot;
    int m_iManagerId;
    int m_iMenuOffset = 0;
    bool m_bShowMenu = true;
    QMenu* m_pMenu = nullptr;
    QButtonGroup* m_pBoxes = nullptr;
    QComboBox* m_pLevelBox = nullptr;
    NewsInbox m_Inbox;
};
