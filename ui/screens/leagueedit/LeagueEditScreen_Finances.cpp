// AWARDS / FINANCES: the league's four typical salaries and its awards, each
// with its name and whether it is handed out at all.
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include "core/league/CLeague.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/leagueedit/LeagueEditForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace LeagueEditScreenFinancesLocal
{
// Lays out a page with four salary boxes and one row per award, loads them from the current league
// and writes edits back. The page is built once around fixed salary boxes, while the award rows
// are thrown away and remade on each fill, because their number depends on the league. Fill and
// save find the widgets by object name, so a fill must come before a save.
constexpr int kLabelWidth = 170;
constexpr int kAwardNameWidth = 180;
constexpr int kAwardsTop = 135;

int PageWidth()
{
    return LeagueScreenFrame::ScreenWidth() / 3 + 30;
}

// The salary rows, top to bottom, with the place of each in the league's
// contract basis (maximum, good, average, minimum).
struct SalaryRow
{
    const char* label;
    const char* name;
    int basis;
};
// QT_TRANSLATE_NOOP only marks the labels for translation; tr() looks them up when the page is
// built, so the context must stay the class name.
const SalaryRow kSalaries[] = {
    {QT_TRANSLATE_NOOP("LeagueEditScreen", "Typical Salary (Star)"), "_ContractBasisMax", 0},
    {QT_TRANSLATE_NOOP("LeagueEditScreen", "Typical Salary (Good)"), "_ContractBasisGood", 1},
    {QT_TRANSLATE_NOOP("LeagueEditScreen", "Typical Salary (Average)"), "_ContractBasisAverage", 2},
    {QT_TRANSLATE_NOOP("LeagueEditScreen", "Typical Salary (Poor)"), "_ContractBasisMin", 3},
};

// The index in the league's award list is the only link between a row and its award: award 0 has
// the boxes aw_le_0 and aw_cb_0.
QString AwardName(int i)
{
    return QStringLiteral("aw_le_%1").arg(i);
}

QString AwardCheck(int i)
{
    return QStringLiteral("aw_cb_%1").arg(i);
}
} // namespace LeagueEditScreenFinancesLocal

void LeagueEditScreen::BuildFinancesPage(QWidget* page)
{
    using namespace LeagueEditScreenFinancesLocal;
    using namespace LeagueEditForm;
    const int w5 = PageWidth();
    BuildSection(page, QRect(2, 3, w5, 130), tr("PLAYER SALARIES"));
    int y = 23;
    for (const SalaryRow& row : kSalaries)
    {
        BuildRowLabel(page, tr(row.label), QRect(2, y, w5, 20));
        BuildMoneyBox(page, row.name, QRect(2 + kLabelWidth, y, w5 - kLabelWidth, 19), 1000, 20000000);
        y += kRowPitch;
    }
    // The section ends 30 pixels above the screen's bottom: at a height of 1080 it is 915 high and
    // runs from 135 to 1050.
    BuildSection(page, QRect(2, kAwardsTop, w5, LeagueScreenFrame::ScreenHeight() - 165), tr("AWARDS"));
}

void LeagueEditScreen::RebuildAwardRows()
{
    using namespace LeagueEditScreenFinancesLocal;
    // The rows follow the awards of the league shown now.
    delete m_pAwardRows;
    QWidget* page = m_apPages[PageFinances];
    const int w5 = PageWidth();
    const int top = kAwardsTop + LeagueEditForm::kRowPitch;
    auto* rows = new QWidget(page);
    rows->setGeometry(2, top, w5, std::max(0, page->height() - top));
    const int count = m_pLeague ? m_pLeague->m_vAwards.size() : 0;
    for (int i = 0; i < count; ++i)
    {
        const CAward& award = m_pLeague->m_vAwards.at(i);
        const int y = LeagueEditForm::kRowPitch * i;
        auto* name = new QLineEdit(rows);
        name->setObjectName(AwardName(i));
        name->setGeometry(0, y, kAwardNameWidth, 20);
        auto* given = new QCheckBox(award.m_sDescription, rows);
        given->setObjectName(AwardCheck(i));
        given->setGeometry(kAwardNameWidth, y, w5 - kAwardNameWidth, 20);
    }
    // Qt keeps a child added to an already visible parent hidden until it is shown.
    rows->show();
    m_pAwardRows = rows;
}

void LeagueEditScreen::FillFinances()
{
    using namespace LeagueEditScreenFinancesLocal;
    for (const SalaryRow& row : kSalaries)
    {
        auto* box = findChild<QSpinBox*>(QLatin1String(row.name));
        box->setValue(m_pLeague->m_aiContractBasis[row.basis]);
        // Remembered after setValue, so the baseline is what the box shows: a stored 500 appears
        // as 1000, the box's minimum, and does not count as an edit.
        Remember(box);
    }
    RebuildAwardRows();
    for (int i = 0; i < m_pLeague->m_vAwards.size(); ++i)
    {
        const CAward& award = m_pLeague->m_vAwards.at(i);
        auto* name = findChild<QLineEdit*>(AwardName(i));
        name->setText(award.m_sName);
        Remember(name);
        auto* given = findChild<QCheckBox*>(AwardCheck(i));
        given->setChecked(award.m_bAutoDecide);
        Remember(given);
    }
}

// Expects the award list in the same order as at the last fill, since rows are matched by index.
// Unchanged boxes leave the stored values alone, even those outside a box's range.
void LeagueEditScreen::SaveFinances()
{
    using namespace LeagueEditScreenFinancesLocal;
    for (const SalaryRow& row : kSalaries)
        if (IsChanged(QLatin1String(row.name)))
            m_pLeague->m_aiContractBasis[row.basis] = findChild<QSpinBox*>(QLatin1String(row.name))->value();
    for (int i = 0; i < m_pLeague->m_vAwards.size(); ++i)
    {
        CAward& award = m_pLeague->m_vAwards[i];
        if (IsChanged(AwardName(i)))
            award.m_sName = findChild<QLineEdit*>(AwardName(i))->text();
        if (IsChanged(AwardCheck(i)))
            award.m_bAutoDecide = findChild<QCheckBox*>(AwardCheck(i))->isChecked();
    }
}
