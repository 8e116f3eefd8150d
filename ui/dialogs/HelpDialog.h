#pragma once

#include <QWidget>

class QCheckBox;
class TextEdit;

// The assistant manager's greeting (a negative id) or the help of a screen's
// page (its id), with a picture beside the text and a check box that switches
// the assistant or the page help off.
class HelpDialog : public QWidget
{
    Q_OBJECT
public:
    HelpDialog(QWidget* parent, int id);

    // The rich text shown for the id; empty for a page without help.
    static QString HelpText(int id);
    // Where the 600 x 400 pop-up stands in a window of that size.
    static QPoint Place(int windowWidth, int windowHeight);

    QCheckBox* Switch() const { return m_pSwitch; }

public slots:
    void DisablePageHelpSlot();
    void DisableAssistantGmSlot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_iId = 0;
    QCheckBox* m_pSwitch = nullptr;
};
