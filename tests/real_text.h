// A test's number texts, read by the window's reader: a text it rejects
// fails the test that typed it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "number_text.h"
#include "test_support.h"

namespace quindara::testing {

inline Real R(const std::string& text) {
    Real v;
    EXPECT_TRUE(TryTextToReal(T(text), v)) << text;
    return v;
}

}  // namespace quindara::testing
