#pragma once

#include <QList>
#include <QRect>
#include <QString>

class CMessage;
class QColor;
class CPersonnel;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class QWidget;
class Table;

// The inbox the league, club and manager news screens share: the filter, the
// message list with its read colouring and count, the message pane, read
// marking and deletion. Each screen owns one, fills its list with its own
// query and calls Show(); the screen's slots forward here.
//
// The list adds its rows a batch at a time as it is scrolled, so a refresh
// reads the subjects of the rows in view only, never one text file for every
// message of a long season.
class NewsInbox
{
public:
    enum Kind
    {
        LeagueInbox,
        TeamInbox,
        ManagerInbox
    };
    // The filter codes of the combo's eight entries, in entry order.
    static constexpr int kFilterCodes[8] = {2010, 2011, 2012, 2013, 2014, 2015, 2018, 2020};
    static constexpr int kAllMessages = 2010;
    // Rows the list adds at a time: at least this many, and more than a
    // list of its height shows (a row is never below kMinRowHeight pixels), so
    // that a batch always lets the list scroll on to the next.
    static constexpr int kRowBatch = 40;
    static constexpr int kMinRowHeight = 12;
    // The row colours: the message shown in the pane, a read and an unread one.
    static constexpr int kSelectedRgb[3] = {147, 15, 15};
    static constexpr int kReadRgb[3] = {150, 150, 150};

    static int FilterCodeOfEntry(int entry);
    // A label of the news screens by its object name, placed.
    static QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect,
                             const QString& text = QString());
    // Gives the screen's bars "background_sub" and "bottom_bar_bg" a new
    // colourise effect in the colour, in place of the one they had.
    static void TintBars(QWidget* screen, const QColor& colour);
    static int EntryOfFilterCode(int code);

    NewsInbox(QWidget* screen, Kind kind);

    // The list pane from `listTop` down to `listBottom`, the message pane to
    // the right of it, the four bottom-bar buttons and the hidden player panel.
    // The screen's slots are reached by name.
    void Build(int listTop, int listBottom);

    // The screen's query fills this list before Show().
    QList<CMessage*>& Messages() { return m_lMessages; }
    const QList<CMessage*>& Messages() const { return m_lMessages; }
    // The refresh after the query: automatic selection, the rows, the pane,
    // the count, the player panel and the saved row in view.
    void Show(const CPersonnel* manager);
    // Whether the screen lists the message as a row (the league and manager
    // inboxes leave the news network's reports to its own page).
    bool IsRowShown(const CMessage& message) const;

    // The slots' work; each ends with the screen's refresh.
    void ChooseItem(QTreeWidgetItem* item);
    void ChooseFilterEntry(int entry);
    void ReadAll(const CPersonnel* manager);
    // The league and club screens' deletion: the message's own flag.
    void DeleteSelected();
    void DeleteListed();
    // The screen's refresh (its updateScreen()).
    void Refresh();
    // The manager's links to the messages become read (none without him).
    static void MarkRead(const QList<CMessage*>& messages, const CPersonnel* manager);
    // The messages leave every league and club list; inboxes keep them.
    static void DeleteMessages(const QList<CMessage*>& messages);
    // Adds the next batch of rows; false when every row is in.
    bool FetchMore();
    bool CanFetchMore() const { return m_iFetched < m_lRows.size(); }
    int RowBatch() const;
    // The table shows the row of the saved row index, when there is one.
    void ScrollToRow();
    // The player panel over the message pane; nothing in the game shows it.
    void HidePlayerPanel();

    int m_iSelected = -1;
    int m_iFilter = kAllMessages;
    int m_iRow = 0;

    Table* List() const { return m_pTable; }
    QLabel* NumberLabel() const { return m_pNumber; }
    QLabel* BodyLabel() const { return m_pBody; }
    QComboBox* FilterBox() const { return m_pFilterBox; }
    QPushButton* RespondButton() const { return m_pRespond; }
    int RowCount() const { return m_lRows.size(); }
    QRect ListPane() const { return m_ListPane; }

private:
    void AddRow(CMessage* message);
    void ShowSelected(const CPersonnel* manager);
    void BlankPane();
    QLabel* Value(const char* name) const;

    QWidget* m_pScreen;
    Kind m_eKind;
    QList<CMessage*> m_lMessages;
    // The messages that get a row, in list order, and how many have one yet.
    QList<CMessage*> m_lRows;
    int m_iFetched = 0;
    const CPersonnel* m_pManager = nullptr;
    QRect m_ListPane;
    Table* m_pTable = nullptr;
    QLabel* m_pNumber = nullptr;
    QLabel* m_pBody = nullptr;
    QComboBox* m_pFilterBox = nullptr;
    QPushButton* m_pRespond = nullptr;
    QList<QWidget*> m_lPlayerPanel;
};
