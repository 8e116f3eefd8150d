#pragma once

#include <QComboBox>
#include <functional>
#include <utility>

// A selector of the league editor's structure list. It is made with its title
// entry only and takes its other entries the first time its list opens, so a
// league with many clubs rebuilds its list without filling hundreds of
// selectors nobody opens. The title stays the current entry.
class StructureSelector : public QComboBox
{
public:
    using Filler = std::function<void(QComboBox*)>;

    StructureSelector(QWidget* parent, Filler filler) : QComboBox(parent), m_Filler(std::move(filler)) {}

    // Adds the entries now, once.
    void EnsureFilled()
    {
        if (!m_Filler)
            return;
        const Filler filler = std::move(m_Filler);
        m_Filler = nullptr;
        filler(this);
    }

    void showPopup() override
    {
        EnsureFilled();
        QComboBox::showPopup();
    }

private:
    Filler m_Filler;
};
