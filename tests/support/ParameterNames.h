#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Names a parameterised case after the text its PrintTo gives, so that ctest
// and a failure read "Cases/RatingBarRowFill.Shows/TrueZeroIsTheEmptyBar"
// rather than ".../1". Anything that may not stand in a test name becomes
// one underscore; an empty text falls back to the case's number.
struct PrintedParamName
{
    template <class Param> std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        const std::string text = ::testing::PrintToString(info.param);
        std::string name;
        for (const char c : text)
        {
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        return name.empty() ? std::to_string(info.index) : name;
    }
};
