// A staff member's picture: his own from the game's staff pictures folder,
// looked up once, or the display helper's placeholder shared by everyone else.

#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"

QImage CPersonnel::GetPicture()
{
    if (!m_pPicture.isNull())
        return m_pPicture;
    if (m_iPictureState == 0)
    {
        m_iPictureState = 2;
        if (g_pDatabase && g_pDatabase->StaffPicturesFolder())
        {
            m_pPicture = FindPicture(*g_pDatabase->StaffPicturesFolder());
            if (!m_pPicture.isNull())
            {
                m_iPictureState = 1;
                return m_pPicture;
            }
        }
    }
    // Everyone without a picture of his own shares the game's staff placeholder.
    return g_pHelper ? g_pHelper->GetDefaultStaffPicture() : QImage();
}
