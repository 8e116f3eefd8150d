#pragma once

#include "core/database/CSettings.h"
#include "core/helper/CHelper.h"

#include <gtest/gtest.h>

#include <cstdint>


// A helper with its own settings record, so each test chooses the currency and
// the date format it reads.
class HelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSavedSettings = g_pSettings;
        g_pSettings = &m_Settings;
    }
    void TearDown() override { g_pSettings = m_pSavedSettings; }

    CSettings m_Settings;
    CHelper m_Helper;

private:
    CSettings* m_pSavedSettings = nullptr;
};
