#pragma once

#include <QComboBox>

// The position filter box above player lists. With all filters it offers ten
// (all, goalies, skaters, defence, offence and the five skater positions), else
// the six positions; m_iFilter holds the code of the filter chosen last, the
// index of its item in the ten-filter set.
class PlayerFilter : public QComboBox
{
    Q_OBJECT
public:
    explicit PlayerFilter(QWidget* parent = nullptr);

    bool m_bAllFilters = true;
    int m_iFilter = 0;

    void FillItems(bool allFilters);
    // Chooses the item of the index and takes its code.
    void SetFilter(int index);
};
