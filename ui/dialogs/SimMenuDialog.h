#pragma once

#include <QWidget>

class QPushButton;

// The play menu: a panel below the top bar's play button over a clear layer
// that covers the whole window. Each entry starts the run of simulated days
// with its target; a click beside the panel closes the menu.
class SimMenuDialog : public QWidget
{
    Q_OBJECT
public:
    explicit SimMenuDialog(QWidget* parent);

    // The entries in their order: label and run code.
    struct Entry
    {
        const char* label;
        int code;
    };
    static const Entry kEntries[5];
    QList<QPushButton*> Buttons() const { return m_lButtons; }

signals:
    void progressWorld(int type);
    void ReloadUpperArea();
    void closeDialog();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QList<QPushButton*> m_lButtons;
};
