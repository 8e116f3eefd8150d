#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/DragText.h"

#include <memory>

class GameNameLine;
class QLineEdit;

// The name of a new game and the state of the world it starts from ("Opening
// Day" or the current one). OK hands both on once the name can be taken; a
// refused name is explained in the dialog, which stays open for another try.
class EnterGameNameDialog : public BaseDialog
{
    Q_OBJECT
public:
    EnterGameNameDialog(QWidget* parent, int width, int height, const QString& title,
                        const QString& displayText, const QString& okButton, const QString& cancelButton,
                        const QString& helpButton, const QString& presetText);
    ~EnterGameNameDialog() override;

    QLineEdit* Field() const { return m_pField; }
    GameNameLine* Refusal() const { return m_pRefusal.get(); }

signals:
    void okReaction(QString dest, QString game, USHORT dbId);

public slots:
    void okReactionSlot() override;

private:
    QLineEdit* m_pField = nullptr;
    std::unique_ptr<GameNameLine> m_pRefusal;
};
